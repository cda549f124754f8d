#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Vermora::Testing
{
// A member of a data archive by its name, and its text as the game reads it.
struct ArchiveText
{
    std::string name;
    std::string text;
};

// Writes a data archive at target: the shipped archive's members as stored, except those named in `changed`,
// which are packed from their texts as the packer does (a name the shipped archive lacks is added).
void WriteArchiveWith(const std::filesystem::path& shipped, const std::filesystem::path& target,
                      const std::vector<ArchiveText>& changed);
} // namespace Vermora::Testing
