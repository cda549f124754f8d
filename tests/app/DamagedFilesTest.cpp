#include "tests/app/support/GameFolder.h"
#include "tests/app/support/GamePlay.h"
#include "tests/app/support/GameSession.h"
#include "tests/app/support/ProgramProcess.h"
#include "tests/support/display/PrivateDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

// The real program in a game folder a careless player or a damaged install left behind: it keeps its
// window where it can and writes the reason to "Log.txt"; where it cannot go on, it says why and exits
// with a failure.
namespace
{
using namespace Vermora::Testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

const std::string ShotFolder = VERMORA_BINARY_DIR "/whole-game";

class DamagedFiles : public testing::Test
{
protected:
    void Write(const std::string& name, const std::string& text) const
    {
        fs::path path = folder.GetRoot() / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    TestSupport::PrivateDisplay display;
    GameFolder folder{VERMORA_BINARY_DIR};
};

// A returning player's settings naming a language the game lacks, with values no menu offers and a name
// that is no UTF-8; a menu level and a first level edited into files the game cannot use. The game starts in
// the default language over the archive's menu level; the editor refuses the first level with a message
// and leaves the player in the main menu; the settings are saved back within their ranges.
TEST_F(DamagedFiles, ThePlayersFilesAreLoggedAndRefusedAndTheGameGoesOn)
{
    Write("Settings.xml", "<user login=\"Tester\xC3\"><common-preferences><language>xyz</language>"
                          "</common-preferences><audio-preferences><master-vol>1e40</master-vol>"
                          "<music-vol>-1</music-vol></audio-preferences><player-1-gamepad-preferences>"
                          "<index>2147483647</index></player-1-gamepad-preferences></user>");
    Write("Levels/demo.xml", "<map width=\"10\" height=\"8\">\n<front-objects>\n"
                             "<object kind=\"fly\" x=\"1e999\"/></front-objects></map>");
    Write("Levels/level1.xml", "<map width=\"10\" height=");

    auto game = std::make_unique<GameSession>(folder, ShotFolder, "damaged");
    ASSERT_TRUE(ReachMainMenu(*game));
    std::string log = game->LogOfThisRun();
    EXPECT_NE(log.find("The settings name no known language 'xyz', 'eng' is used"), std::string::npos) << log;
    EXPECT_NE(log.find("The level 'Levels/demo.xml' is refused: Error loading of box 'Levels/demo.xml': the 'x' of "
                       "<object> on line 3 is not a plain decimal number"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("The archive's copy of 'Levels/demo.xml' is used"), std::string::npos) << log;

    // The editor's page, its first level: refused, and the main menu over the menu level again.
    size_t menuLevels = CountInLog(*game, "Loading box 'Levels/demo.xml'");
    ChooseItem(*game, 3);
    Settle(300ms);
    ChooseItem(*game, 0);
    ASSERT_TRUE(game->WaitForLog("The level 'Levels/level1.xml' is refused: ", StateWait));
    ASSERT_TRUE(game->WaitForLog("Message shown: 'Level not loaded'", StateWait));
    EXPECT_TRUE(WaitForCount(*game, "Loading box 'Levels/demo.xml'", menuLevels + 2)) << "the saved copy, then the archive's";
    EXPECT_NE(game->LogOfThisRun().find("Error parsing of file 'Levels/level1.xml'"), std::string::npos);
    Settle(1500ms);
    Screenshot refused = game->ShootAs("level-refused");
    EXPECT_TRUE(IsDrawn(refused));
    // The message, white in the large font, below the menu's items.
    EXPECT_GT(refused.ShareWhiterThan({312, 450, 400, 40}, 230), 0.02);
    EXPECT_EQ(game->LogOfThisRun().find("'Music/eggmans.mp3'"), std::string::npos) << "no editor";

    std::optional<ProgramEnd> end = game->Quit(StateWait);
    ASSERT_TRUE(end);
    EXPECT_TRUE(end->exited && end->code == 0) << (end->exited ? "exit " : "signal ") << end->code;
    game.reset();
    std::string settings = folder.Read("Settings.xml");
    EXPECT_NE(settings.find("<user login=\"Tester\xEF\xBF\xBD\">"), std::string::npos) << settings;
    EXPECT_NE(settings.find("<language>eng</language>"), std::string::npos) << settings;
    EXPECT_NE(settings.find("<master-vol>0.50</master-vol>"), std::string::npos) << settings;
    EXPECT_NE(settings.find("<music-vol>0.00</music-vol>"), std::string::npos) << settings;
    EXPECT_NE(settings.find("<index>3</index>"), std::string::npos) << settings;
}

// Half an archive: the reason, with its causes, is the log's last line and stderr's, and the exit says failure.
TEST_F(DamagedFiles, ATruncatedArchiveEndsTheProgramWithItsWholeReason)
{
    fs::path archive = folder.GetRoot() / "Vermora.dat";
    std::string whole = ReadAll(fs::canonical(archive));
    fs::remove(archive);
    std::ofstream(archive, std::ios::binary) << whole.substr(0, whole.size() / 2);
    fs::path errors = folder.GetRoot() / "stderr.txt";

    ProgramProcess program(folder, fs::temp_directory_path(), {"--opengl"}, {}, errors);
    std::optional<ProgramEnd> end = program.WaitForEnd(StateWait);
    ASSERT_TRUE(end) << "the program still runs";
    EXPECT_TRUE(end->exited && end->code != 0) << (end->exited ? "exit " : "signal ") << end->code;
    std::string log = folder.Read("Log.txt");
    const std::string reason = "Fatal error: Can't load blob file system BECAUSE ";
    EXPECT_NE(log.find(reason), std::string::npos) << log;
    EXPECT_NE(ReadAll(errors).find(reason), std::string::npos) << ReadAll(errors);
}
} // namespace
