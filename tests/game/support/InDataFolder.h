#pragma once

#include <filesystem>

namespace Vermora::Testing
{

// The source tree's data folder as the game folder for the object's lifetime.
class InDataFolder
{
public:
    InDataFolder() : previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(VERMORA_SOURCE_DIR "/data");
    }
    InDataFolder(const InDataFolder&) = delete;
    InDataFolder& operator=(const InDataFolder&) = delete;
    ~InDataFolder() { std::filesystem::current_path(previous); }

private:
    std::filesystem::path previous;
};

} // namespace Vermora::Testing
