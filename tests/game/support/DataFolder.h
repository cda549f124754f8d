#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Vermora::Testing
{

// A fresh folder made the working directory, which the game file service reads as the game
// folder; the previous directory comes back and the folder goes when the object dies.
class DataFolder
{
public:
    DataFolder() : previous(std::filesystem::current_path())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vermora-data-XXXXXX").string();
        root = mkdtemp(pattern.data());
        std::filesystem::current_path(root);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder()
    {
        std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // Writes the file under the folder, making its folders.
    void Write(const std::string& name, const std::string& text) const
    {
        std::filesystem::path path = root / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    const std::filesystem::path& GetRoot() const { return root; }

private:
    std::filesystem::path previous;
    std::filesystem::path root;
};

} // namespace Vermora::Testing
