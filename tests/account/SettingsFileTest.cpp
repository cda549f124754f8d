/*
 * Exercises ReadOrCreateSettings and UserSettings::Save against real files in a test folder. A
 * missing file is created, a good one is read and left alone, and a broken one is moved aside so
 * that defaults can take its place. A save goes through a temporary file, so a failure there must
 * leave the previous settings as they were.
 */
#include "account/SettingsFile.h"

#include "account/UserSettings.h"
#include "common/GameFiles.h"
#include "tests/game/support/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Vermora
{
namespace
{
namespace fs = std::filesystem;

std::string ReadText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

class SettingsFileTest : public ::testing::Test
{
protected:
    fs::path Path(const char* name) const { return folder.GetRoot() / name; }

    Testing::DataFolder folder;
    GameFiles files{"", "Vermora.dat"};
};
} // namespace

TEST_F(SettingsFileTest, AMissingFileIsWrittenWithTheDefaults)
{
    UserSettings settings;
    ReadOrCreateSettings(settings, files, "Profile/Settings.xml");
    EXPECT_NE(ReadText(Path("Profile/Settings.xml")).find("<language>eng</language>"), std::string::npos);
}

TEST_F(SettingsFileTest, AGoodFileIsRead)
{
    folder.Write("Settings.xml", "<user login=\"Worm\"/>");
    UserSettings settings;
    ReadOrCreateSettings(settings, files, "Settings.xml");
    EXPECT_EQ(settings.login, "Worm");
    EXPECT_EQ(ReadText(Path("Settings.xml")), "<user login=\"Worm\"/>") << "reading writes nothing";
}

TEST_F(SettingsFileTest, ADamagedFileIsKeptAsideAndTheDefaultsStart)
{
    // The text stops inside a tag name, so it cannot parse, although the login before the cut is
    // readable; the test expects that login to be dropped as well.
    const std::string truncated = "<?xml version=\"1.0\"?>\n<user login=\"Worm\">\n    <common-prefer";
    folder.Write("Settings.xml", truncated);
    UserSettings settings;
    ReadOrCreateSettings(settings, files, "Settings.xml");
    EXPECT_EQ(settings.login, "");
    EXPECT_EQ(ReadText(Path("Settings.xml.damaged")), truncated);

    // A second, plain Load would raise if no usable file stood under the original name, so this
    // proves that defaults were written there.
    UserSettings next;
    next.Load(files, "Settings.xml");
    EXPECT_EQ(next.common.language, "eng") << "the next start reads the defaults";
}

TEST_F(SettingsFileTest, AFailedSaveKeepsTheOldFileAndSaysSo)
{
    UserSettings settings;
    settings.login = "Old";
    ASSERT_TRUE(settings.Save(files, "Settings.xml"));
    // Taken after a good save, as the baseline that the failed one must not touch.
    std::string old = ReadText(Path("Settings.xml"));

    // The temporary file cannot be made: a folder stands in its place.
    fs::create_directory(Path("Settings.xml.tmp"));
    settings.login = "New";
    EXPECT_FALSE(settings.Save(files, "Settings.xml"));
    EXPECT_EQ(ReadText(Path("Settings.xml")), old);
}
} // namespace Vermora
