#pragma once

#include <filesystem>
#include <string>

namespace Vermora::Testing
{
// A fresh game folder holding a copy of the built program with the data archive beside it, as a player's
// installation has them. The program keeps its data folder ("Log.txt", "Settings.xml") there too.
class GameFolder
{
public:
    // buildFolder: the build tree that holds app/Vermora and Vermora.dat.
    explicit GameFolder(const std::filesystem::path& buildFolder);
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;
    ~GameFolder();

    const std::filesystem::path& GetRoot() const { return root; }
    std::filesystem::path GetProgram() const { return root / "Vermora"; }
    // Where leak suppressions for the program's sanitizer build are written.
    std::filesystem::path GetSuppressions() const { return root / "leaks.supp"; }
    // A file of the game folder, whole; empty when it does not exist.
    std::string Read(const std::string& name) const;

private:
    std::filesystem::path root;
};
} // namespace Vermora::Testing
