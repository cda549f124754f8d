/*
 * Checks how ChooseDataFolder picks the folder for written files. It keeps the game folder when a
 * probe file can be made there, and otherwise moves to a "Vermora" folder under the user's data
 * folders, creating it and returning a line for the log. If neither works, the game folder is
 * returned after all. Folder names end in a slash.
 */
#include "app/DataFolder.h"

#include "tests/game/support/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
using Vermora::ChooseDataFolder;
using Vermora::UserFolders;
namespace fs = std::filesystem;

std::string ReadText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

size_t CountEntries(const fs::path& folder)
{
    // Counts the direct entries only, which is enough to show a probe file left behind.
    return size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(DataFolder, AWritableGameFolderIsTheDataFolderAndTheProbeLeavesNothing)
{
    Vermora::Testing::DataFolder game;
    auto choice = ChooseDataFolder("", UserFolders{});
    EXPECT_EQ(choice.folder, "");
    EXPECT_EQ(choice.logLine, "");
    EXPECT_EQ(CountEntries(game.GetRoot()), 0u);

    std::string named = game.GetRoot().string() + "/";
    EXPECT_EQ(ChooseDataFolder(named, UserFolders{}).folder, named);
    EXPECT_EQ(CountEntries(game.GetRoot()), 0u);
}

// A player's file already has the probe's name. The probe must neither overwrite nor delete it,
// and the count of 1 shows that nothing was added beside it.
TEST(DataFolder, AUserFileOfTheProbesNameIsKept)
{
    Vermora::Testing::DataFolder game;
    game.Write("write_access_test.txt", "my notes");
    auto choice = ChooseDataFolder("", UserFolders{});
    EXPECT_EQ(choice.folder, "");
    EXPECT_EQ(ReadText(game.GetRoot() / "write_access_test.txt"), "my notes");
    EXPECT_EQ(CountEntries(game.GetRoot()), 1u);
}

TEST(DataFolder, AnUnwritableGameFolderFallsBackToTheUsersDataFolder)
{
    Vermora::Testing::DataFolder user;
    std::string root = user.GetRoot().string();
    // A game folder that cannot take the probe, whoever runs the test.
    std::string unwritable = root + "/missing/";

    struct Case
    {
        UserFolders user;
        std::string expected;
    };
    // An absolute first folder wins, with or without a closing slash, and then needs no home. A
    // relative or empty one is passed over, and ".local/share" below the home is used.
    const Case cases[] = {
        {{root + "/xdg", root + "/home"}, root + "/xdg/Vermora/"},
        {{root + "/xdg/", ""}, root + "/xdg/Vermora/"},
        {{"relative/xdg", root + "/home"}, root + "/home/.local/share/Vermora/"},
        {{"", root + "/home2"}, root + "/home2/.local/share/Vermora/"},
    };
    for (const Case& test : cases)
    {
        auto choice = ChooseDataFolder(unwritable, test.user);
        EXPECT_EQ(choice.folder, test.expected);
        // The choice has to create the folder as well as name it; for ".local/share/Vermora/" that
        // means several levels at once.
        EXPECT_TRUE(fs::is_directory(test.expected)) << test.expected;
        EXPECT_EQ(choice.logLine, "There is no access to game's folder, all writed to " + test.expected);
    }
}

TEST(DataFolder, WithoutAUserFolderNothingIsMadeAtTheRoot)
{
    // No entry here is usable: both empty, a home that is the root itself, or relative names. The
    // game folder comes back with no log line, since nothing was moved.
    for (const UserFolders& user : {UserFolders{"", ""}, UserFolders{"", "/"}, UserFolders{"xdg", "home"}})
    {
        auto choice = ChooseDataFolder("/nonexistent-vermora-game/", user);
        EXPECT_EQ(choice.folder, "/nonexistent-vermora-game/");
        EXPECT_EQ(choice.logLine, "");
    }
    // These are the paths that plain joining would give for an empty or root home.
    EXPECT_FALSE(fs::exists("/Vermora"));
    EXPECT_FALSE(fs::exists("/.local/share/Vermora"));
}

TEST(DataFolder, TheGameFolderIsTheProgramsOwn)
{
    std::string folder = Vermora::GameFolderOfProgram();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    // The name is appended directly, which relies on the closing slash checked above.
    EXPECT_TRUE(fs::exists(folder + "tests_app")) << folder;
}
} // namespace
