#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Vermora::Art
{
// Inclusive code point ranges.
using CodeRanges = std::vector<std::pair<uint32_t, uint32_t>>;

// A bitmap font to bake: the face file, its pixel size and the characters it holds.
struct FontSpec
{
    std::string name;
    std::string faceFile;
    int pixels = 0;
    CodeRanges ranges;
};

// The thirteen fonts of a language folder (both languages hold Latin and Cyrillic).
std::vector<FontSpec> GameFonts();

// Renders the font into a page texture and writes "<folder>/<name>.fnt" and "<folder>/<name>.png".
// Characters the face lacks are left out. Raises std::runtime_error.
void BakeFont(const FontSpec& spec, const std::filesystem::path& folder);

// Writes the case table: the capitals and their lower-case letters, position by position.
void WriteCaseTable(const std::filesystem::path& path);
} // namespace Vermora::Art
