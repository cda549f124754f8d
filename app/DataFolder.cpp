/*
 * Finds a folder the program can write to by trying it. ChooseDataFolder creates, fills, closes
 * and removes a probe file in the game folder; only if that fails does it turn to the user's
 * folders, which come from the environment or the password database.
 */
#include "app/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace Vermora
{
namespace
{
constexpr std::string_view ProbeText = "Do you love worms as much as I do?";

// Unset and empty variables give the same result, so an empty HOME also leads to the password
// database.
std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool IsAbsolute(const std::string& path)
{
    return !path.empty() && path[0] == '/';
}

// A new file of the probe's name; one that is already there belongs to the user and stays as it is, so
// the probe then takes a name of its own.
int CreateProbe(const std::string& folder, std::string& path)
{
    path = folder + "write_access_test.txt";
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // Only a name already taken is worth a second try; another error, such as EACCES, means the
    // folder cannot be written.
    if (fd >= 0 || errno != EEXIST)
        return fd;
    std::string pattern = folder + "write_access_test_XXXXXX.txt";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // The 4 is the length of ".txt", the part kept after the X's. The call writes the final name
    // into the buffer, which must be writable and end in a zero.
    fd = mkstemps(name.data(), 4);
    // The caller removes the file by this path, so it must be the name really created.
    path = name.data();
    return fd;
}

bool CanWriteIn(const std::string& folder)
{
    std::string path;
    int fd = CreateProbe(folder, path);
    if (fd < 0)
        return false;
    // All 34 bytes must arrive; a short write, as on a full disk, counts as no access.
    bool written = write(fd, ProbeText.data(), ProbeText.size()) == ssize_t(ProbeText.size());
    // close stands first so that it runs even after a failed write; some file systems report write
    // errors only here.
    written = close(fd) == 0 && written;
    unlink(path.c_str());
    return written;
}

// "Vermora" under the user's data folder; empty when no user folder is known.
std::string UserDataFolder(const UserFolders& user)
{
    std::string base;
    if (IsAbsolute(user.xdgDataHome))
        base = user.xdgDataHome;
    else if (IsAbsolute(user.home) && user.home != "/")
        base = user.home + "/.local/share";
    else
        return "";
    // "/data//" becomes "/data", so the result has a single separator.
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base + "/Vermora";
}
} // namespace

UserFolders UserFoldersFromEnvironment()
{
    UserFolders user{Environment("XDG_DATA_HOME"), Environment("HOME")};
    if (user.home.empty())
    {
        passwd entry{};
        passwd* found = nullptr;
        std::vector<char> buffer(16384);
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
            found->pw_dir != nullptr)
            user.home = found->pw_dir;
    }
    return user;
}

std::string GameFolderOfProgram()
{
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return "";
    std::string folder = program.parent_path().string();
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

DataFolderChoice ChooseDataFolder(const std::string& gameFolder, const UserFolders& user)
{
    // An empty folder makes the probe's path relative, which tests the working directory.
    if (CanWriteIn(gameFolder))
        return {gameFolder, ""};
    std::string folder = UserDataFolder(user);
    if (folder.empty())
        return {gameFolder, ""};
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    folder += "/";
    return {folder, "There is no access to game's folder, all writed to " + folder};
}
} // namespace Vermora
