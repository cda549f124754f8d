#pragma once

#include <string>

namespace Vermora
{
// The folders the fallback data folder may go under; empty when unknown.
struct UserFolders
{
    std::string xdgDataHome;
    std::string home;
};

// $XDG_DATA_HOME and $HOME, the home folder of the password database when $HOME is unset.
UserFolders UserFoldersFromEnvironment();

// The folder the program lies in, ending with "/": the game folder with "Vermora.dat".
std::string GameFolderOfProgram();

struct DataFolderChoice
{
    // Empty: the game folder itself; otherwise it ends with "/".
    std::string folder;
    // The line start-up logs once the log is open; empty when the game folder is writable.
    std::string logLine;
};

// The game folder ("" for the working directory, else ending with "/") when a probe file can be written
// there, else "Vermora" under the user's data folder, made when missing. No user file is ever touched by
// the probe, and without a known user folder nothing is made at the file system's root.
DataFolderChoice ChooseDataFolder(const std::string& gameFolder, const UserFolders& user);
} // namespace Vermora
