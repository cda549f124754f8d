/*
 * Checks how UserSettings is written to XML and read back. The tests save settings or place
 * hand-made text in the folder, load it into a fresh object and compare the fields, so that a
 * value the file does not supply shows up as its default. Together they fix the file's exact
 * layout, its rounding, the ranges and codes accepted on reading, the rules for map records and
 * the error raised for an unusable file.
 */
#include "account/UserSettings.h"

#include "common/Exception.h"
#include "common/GameFiles.h"
#include "tests/game/support/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Vermora
{
namespace
{
// Binary mode keeps carriage returns and line feeds as they lie on disk, which the byte-for-byte
// comparison needs. A file that cannot be opened gives an empty string.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

class UserSettingsTest : public ::testing::Test
{
protected:
    // Loads the text as a settings file over fresh defaults.
    UserSettings Loaded(const std::string& text)
    {
        // Replaces the Settings.xml of an earlier call or save in the same test.
        folder.Write("Settings.xml", text);
        UserSettings settings;
        settings.Load(files, "Settings.xml");
        return settings;
    }

    // Members are built in this order and destroyed in reverse, so the folder is there for as long
    // as the files object is.
    Testing::DataFolder folder;
    GameFiles files{"", "Vermora.dat"};
};

// What Save writes for untouched defaults, compared as one string: order, four-space indents and
// the final newline all count. Fractions carry two decimals. An empty text is an open and a close
// tag, while the empty map list is a single self-closed tag. A new setting or a changed default
// has to be entered here too.
const char* const DefaultFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<user login="">
    <common-preferences>
        <red-blood>true</red-blood>
        <language>eng</language>
        <external-language></external-language>
    </common-preferences>
    <video-preferences>
        <windowed>true</windowed>
        <vsync>true</vsync>
    </video-preferences>
    <audio-preferences>
        <have-music>true</have-music>
        <music-vol>1.00</music-vol>
        <have-effects>true</have-effects>
        <effects-vol>1.00</effects-vol>
        <master-vol>0.50</master-vol>
    </audio-preferences>
    <mouse-preferences>
        <sensibility>1.00</sensibility>
        <is-first-player>true</is-first-player>
        <is-second-player>false</is-second-player>
        <is-sharp-turns>false</is-sharp-turns>
        <left-button>1</left-button>
        <double-left-button>5</double-left-button>
        <middle-button>0</middle-button>
        <right-button>4</right-button>
        <double-right-button>0</double-right-button>
    </mouse-preferences>
    <player-1-keyboard-preferences>
        <is-enabled>true</is-enabled>
        <key-1-a>98</key-1-a>
        <key-2-a>97</key-2-a>
        <key-3-a>99</key-3-a>
        <key-4-a>100</key-4-a>
        <key-5-a>239</key-5-a>
        <key-1-b>87</key-1-b>
        <key-2-b>65</key-2-b>
        <key-3-b>68</key-3-b>
        <key-4-b>83</key-4-b>
        <key-5-b>0</key-5-b>
        <key-1-c>238</key-1-c>
        <key-2-c>0</key-2-c>
        <key-3-c>0</key-3-c>
        <key-4-c>237</key-4-c>
        <key-5-c>0</key-5-c>
    </player-1-keyboard-preferences>
    <player-2-keyboard-preferences>
        <is-enabled>true</is-enabled>
        <key-1-a>96</key-1-a>
        <key-2-a>29</key-2-a>
        <key-3-a>102</key-3-a>
        <key-4-a>103</key-4-a>
        <key-5-a>176</key-5-a>
        <key-1-b>184</key-1-b>
        <key-2-b>180</key-2-b>
        <key-3-b>182</key-3-b>
        <key-4-b>181</key-4-b>
        <key-5-b>13</key-5-b>
        <key-1-c>0</key-1-c>
        <key-2-c>0</key-2-c>
        <key-3-c>0</key-3-c>
        <key-4-c>0</key-4-c>
        <key-5-c>0</key-5-c>
    </player-2-keyboard-preferences>
    <player-1-gamepad-preferences>
        <index>0</index>
        <sensibility>0.50</sensibility>
        <is-right-stick-enabled>false</is-right-stick-enabled>
        <is-vibration-on>true</is-vibration-on>
        <vibration-volume>0.50</vibration-volume>
        <lt>5</lt>
        <rt>1</rt>
        <lb>1</lb>
        <rb>4</rb>
        <a>4</a>
        <b>1</b>
        <x>4</x>
        <y>1</y>
    </player-1-gamepad-preferences>
    <player-2-gamepad-preferences>
        <index>1</index>
        <sensibility>0.50</sensibility>
        <is-right-stick-enabled>false</is-right-stick-enabled>
        <is-vibration-on>true</is-vibration-on>
        <vibration-volume>0.50</vibration-volume>
        <lt>5</lt>
        <rt>1</rt>
        <lb>1</lb>
        <rb>4</rb>
        <a>4</a>
        <b>1</b>
        <x>4</x>
        <y>1</y>
    </player-2-gamepad-preferences>
    <statistics-summary>
        <run-count>0</run-count>
        <play-time>0</play-time>
        <game-play>0</game-play>
        <game-win>0</game-win>
        <game-def>0</game-def>
        <tale-grow>0</tale-grow>
        <tale-eat>0</tale-eat>
        <worm-kill>0</worm-kill>
        <death>0</death>
        <aphids-kill>0</aphids-kill>
    </statistics-summary>
    <statistics-by-maps/>
</user>
)";
} // namespace

TEST_F(UserSettingsTest, DefaultsAreWrittenInTheFileOrder)
{
    UserSettings settings;
    // Given a value so that it would show up as a difference from the expected text if Save ever
    // wrote it.
    settings.steamName = "never saved";
    ASSERT_TRUE(settings.Save(files, "Settings.xml"));
    EXPECT_EQ(ReadText(folder.GetRoot() / "Settings.xml"), DefaultFile);
}

// Changes a sample of values in each group away from the defaults, since a field that Save or Load
// forgot would otherwise still compare equal.
TEST_F(UserSettingsTest, EveryValueComesBack)
{
    UserSettings saved;
    saved.login = "Червяк";
    saved.common = {"rus", "eng", false};
    saved.video = {false, false};
    // 5/12 is 0.41666..., which the two-decimal format writes as 0.42; the other volumes fit two
    // decimals and come back unchanged.
    saved.audio = {false, 5.0f / 12, false, 0.25f, 1.0f};
    // The values are given in member order. The first button code, 6, and the last, 4, are checked
    // below, so a shift among the five codes would be noticed at either end.
    saved.mouse = {2.0f, false, true, true, 6, 0, 1, 5, 4};
    saved.player2Keyboard.isEnabled = false;
    // Controls are numbered from 1, and the three codes are the a, b and c keys of that control,
    // here key-5-a, key-5-b and key-5-c.
    saved.player2Keyboard.Control(5) = {65, 66, 67};
    saved.player1Gamepad.index = -1;
    saved.player1Gamepad.isRightStickEnabled = true;
    saved.player1Gamepad.y = 5;
    // Above 2147483647, the largest signed 32-bit number, so a reader that went through a signed
    // int could not return it.
    saved.summary.playTime = 4000000000u;
    // The counters beside the play time are signed, and a negative one is kept, not clamped to
    // zero.
    saved.summary.aphidsKill = -3;
    saved.mapStatistics["level-1"] = {1, 2, 3, 4.5f, 0.25f, 1.5f};
    ASSERT_TRUE(saved.Save(files, "Settings.xml"));

    UserSettings read;
    read.Load(files, "Settings.xml");
    EXPECT_EQ(read.login, "Червяк");
    EXPECT_EQ(read.steamName, "");
    EXPECT_EQ(read.common.language, "rus");
    EXPECT_EQ(read.common.externalLanguage, "eng");
    EXPECT_FALSE(read.common.redBlood);
    EXPECT_FALSE(read.video.windowed);
    EXPECT_FALSE(read.video.vsync);
    EXPECT_FLOAT_EQ(read.audio.musicVol, 0.42f) << "two decimals";
    EXPECT_FLOAT_EQ(read.audio.effectsVol, 0.25f);
    EXPECT_FALSE(read.audio.haveEffects);
    EXPECT_EQ(read.mouse.leftButton, 6);
    EXPECT_EQ(read.mouse.doubleRightButton, 4);
    EXPECT_TRUE(read.mouse.isSharpTurns);
    EXPECT_FALSE(read.player2Keyboard.isEnabled);
    EXPECT_EQ(read.player2Keyboard.Control(5), (UserAccount::KeyboardPreferences::ControlKeys{65, 66, 67}));
    // Only the second player's keys were changed, so the first player's must still equal a freshly
    // built set; the two groups share element names and must not be mixed up.
    EXPECT_EQ(read.player1Keyboard.keys, UserAccount::Player1KeyboardPreferences().keys);
    EXPECT_EQ(read.player1Gamepad.index, -1);
    EXPECT_TRUE(read.player1Gamepad.isRightStickEnabled);
    EXPECT_EQ(read.player1Gamepad.y, 5);
    EXPECT_EQ(read.player2Gamepad.index, 1);
    EXPECT_EQ(read.summary.playTime, 4000000000u) << "unsigned in full";
    EXPECT_EQ(read.summary.aphidsKill, -3);
    ASSERT_EQ(read.mapStatistics.size(), 1u);
    const MapStatistics& level = read.mapStatistics.at("level-1");
    EXPECT_EQ(level.gamePlay, 1);
    EXPECT_EQ(level.gameDef, 3);
    EXPECT_FLOAT_EQ(level.maxTime, 4.5f);
    EXPECT_FLOAT_EQ(level.avrTime, 1.5f);
}

// Loads a sparse file to show that each value is looked up on its own: one that is present
// replaces the default, and one that is absent leaves it. Values may be attributes or child
// elements, even within one group, as the audio line does.
TEST_F(UserSettingsTest, WhatTheFileLacksStays)
{
    UserSettings settings = Loaded(R"(<user>
        <video-preferences windowed="false"/>
        <audio-preferences have-music="True" have-effects="TRUE"><master-vol>0.75</master-vol></audio-preferences>
        <mouse-preferences><sensibility>1.5</sensibility></mouse-preferences>
        <player-1-gamepad-preferences><lt>0</lt><lb>4</lb></player-1-gamepad-preferences>
        <player-2-keyboard-preferences><is-enabled>yes</is-enabled><key-3-c>1</key-3-c></player-2-keyboard-preferences>
    </user>)");
    EXPECT_EQ(settings.login, "");
    EXPECT_EQ(settings.common.language, "eng");
    EXPECT_FALSE(settings.video.windowed) << "a value given as an attribute";
    EXPECT_TRUE(settings.video.vsync);
    EXPECT_TRUE(settings.audio.haveMusic);
    // An unrecognised word is not treated as absent: it reads as false and replaces the default of
    // true. The "yes" given for is-enabled goes the same way.
    EXPECT_FALSE(settings.audio.haveEffects) << "only true, True and 1 are true";
    EXPECT_FLOAT_EQ(settings.audio.masterVol, 0.75f);
    EXPECT_FLOAT_EQ(settings.audio.musicVol, 1.0f);
    EXPECT_FLOAT_EQ(settings.mouse.sensibility, 1.5f);
    EXPECT_EQ(settings.mouse.leftButton, 1);
    // Zero is a real choice here and replaces the default of 5; it must not be taken for a missing
    // value.
    EXPECT_EQ(settings.player1Gamepad.lt, 0);
    EXPECT_EQ(settings.player1Gamepad.rt, 1) << "absent between two present values";
    EXPECT_EQ(settings.player1Gamepad.lb, 4);
    EXPECT_EQ(settings.player1Gamepad.index, 0);
    EXPECT_FALSE(settings.player2Keyboard.isEnabled);
    // Only key-3-c was in the file, so the control mixes the defaults 102 and 182 with the 1 that
    // was read.
    EXPECT_EQ(settings.player2Keyboard.Control(3), (UserAccount::KeyboardPreferences::ControlKeys{102, 182, 1}));
    EXPECT_TRUE(settings.mapStatistics.empty());

    // Saving does not remember how a value was given: windowed came in as an attribute and goes
    // out in the one fixed layout.
    ASSERT_TRUE(settings.Save(files, "Settings.xml"));
    EXPECT_NE(ReadText(folder.GetRoot() / "Settings.xml").find("<windowed>false</windowed>"), std::string::npos)
        << "written back as a child element";
}

// Each value stays within what its settings item offers; one that is no finite number, or a code no item
// offers, is absent. A name that is no UTF-8 is read with U+FFFD in place of each malformed sequence.
TEST_F(UserSettingsTest, ValuesOutsideWhatTheMenusOfferAreClampedOrAbsent)
{
    // The literal is split because a raw string would keep \xC3 as four plain characters. The c
    // starts a new piece since a hex escape takes every hex digit that follows, and c is one. The
    // byte C3 opens a two-byte UTF-8 sequence that the c cannot complete.
    UserSettings settings = Loaded(R"(<user login="ab)" "\xC3" R"(c">
        <audio-preferences><master-vol>1e40</master-vol><music-vol>-0.5</music-vol><effects-vol>7</effects-vol>
        </audio-preferences>
        <mouse-preferences><sensibility>1e39</sensibility><left-button>2</left-button><right-button>6</right-button>
        </mouse-preferences>
        <player-1-gamepad-preferences><index>2147483647</index><sensibility>-1e39</sensibility>
            <vibration-volume>3</vibration-volume><lt>6</lt><rt>5</rt></player-1-gamepad-preferences>
        <player-2-gamepad-preferences><index>-2147483648</index></player-2-gamepad-preferences>
    </user>)");
    EXPECT_EQ(settings.login, "ab\xEF\xBF\xBD" "c");
    // 1e40 is beyond the float range of about 3.4e38 and becomes infinity, so the default of 0.5
    // stays. Finite values are clamped instead: -0.5 becomes 0 and 7 becomes 1. Exact comparison
    // works because these results have exact float forms.
    EXPECT_EQ(settings.audio.masterVol, 0.5f) << "infinity is no value";
    EXPECT_EQ(settings.audio.musicVol, 0.0f);
    EXPECT_EQ(settings.audio.effectsVol, 1.0f);
    EXPECT_EQ(settings.mouse.sensibility, 1.0f);
    EXPECT_EQ(settings.mouse.leftButton, 1) << "no item offers action 2";
    EXPECT_EQ(settings.mouse.rightButton, 6);
    // The index is limited to -1 through 3: the largest int ends at 3 here, and the smallest ends
    // at -1 for the second gamepad.
    EXPECT_EQ(settings.player1Gamepad.index, 3);
    EXPECT_EQ(settings.player1Gamepad.sensibility, 0.5f);
    EXPECT_EQ(settings.player1Gamepad.vibrationVolume, 2.0f);
    // The accepted codes depend on the device: 6 was taken for the mouse's right button above, but
    // here it counts as absent and the default of 5 stays.
    EXPECT_EQ(settings.player1Gamepad.lt, 5) << "no gamepad item offers action 6";
    EXPECT_EQ(settings.player1Gamepad.rt, 5);
    EXPECT_EQ(settings.player2Gamepad.index, -1);
}

// Every text a player can type comes back as it was: carriage returns, line feeds, white space alone.
TEST_F(UserSettingsTest, TextsComeBackExactly)
{
    // Each text is tried in three places: the login attribute, the content of an element and the
    // filename attribute that keys a map record. XML line-end handling folds a raw "\r\n" into
    // "\n", and a text of blanks alone is easily dropped as layout, so both need care on writing
    // and reading.
    for (const std::string text : {"a\rb", "x\r\ny\r", "   ", " \t ", "\r ", " lead and trail "})
    {
        UserSettings saved;
        saved.login = text;
        saved.common.externalLanguage = text;
        saved.mapStatistics[text] = MapStatistics();
        ASSERT_TRUE(saved.Save(files, "Settings.xml"));
        UserSettings read;
        read.Load(files, "Settings.xml");
        EXPECT_EQ(read.login, text);
        EXPECT_EQ(read.common.externalLanguage, text);
        EXPECT_EQ(read.mapStatistics.count(text), 1u);
    }
}

// Pins down which children become records. The note ahead of the first map-stat is skipped, but
// from that map-stat on the element's name no longer matters, so "other" counts. Five children
// thus give three records, keyed "", "a" and "b".
TEST_F(UserSettingsTest, MapRecordsFromTheFirstMapStatOn)
{
    UserSettings settings = Loaded(R"(<user login="Worm"><statistics-by-maps>
        <note filename="before">ignored</note>
        <map-stat filename="b"><game-win>1</game-win></map-stat>
        <map-stat><game-play>7</game-play></map-stat>
        <other filename="a" game-def="2"/>
        <map-stat filename="b"><game-win>5</game-win></map-stat>
    </statistics-by-maps></user>)");
    // The login shows that the rest of the file is still read when the map list holds odd entries.
    EXPECT_EQ(settings.login, "Worm");
    ASSERT_EQ(settings.mapStatistics.size(), 3u);
    EXPECT_FALSE(settings.mapStatistics.contains("before"));
    EXPECT_EQ(settings.mapStatistics.at("").gamePlay, 7) << "no filename: the empty key";
    EXPECT_EQ(settings.mapStatistics.at("a").gameDef, 2) << "any name after the first map-stat";
    EXPECT_EQ(settings.mapStatistics.at("b").gameWin, 5) << "the later namesake wins";

    ASSERT_TRUE(settings.Save(files, "Settings.xml"));
    std::string text = ReadText(folder.GetRoot() / "Settings.xml");
    // These are offsets into the saved text, so comparing them compares the order of the records.
    // In the input b came first and a later, so the order must come from the keys and not from the
    // file.
    size_t empty = text.find("<map-stat filename=\"\">");
    size_t a = text.find("<map-stat filename=\"a\">");
    size_t b = text.find("<map-stat filename=\"b\">");
    EXPECT_TRUE(empty < a && a < b) << "ascending key order";
    EXPECT_EQ(text.find("<map-stat filename=\"b\">", b + 1), std::string::npos) << "one record per key";
}

// Four ways to have no usable root: an empty file, tags left open, another root name and text that
// is no XML. Load must raise for each one instead of quietly keeping the defaults;
// ReadOrCreateSettings is the caller that recovers.
TEST_F(UserSettingsTest, AFileWithoutTheRootRaisesWithItsPath)
{
    for (const char* text : {"", "<user><video-preferences>", "<settings/>", "not xml"})
    {
        folder.Write("Settings.xml", text);
        UserSettings settings;
        try
        {
            settings.Load(files, "Settings.xml");
            // Reached only when Load returned normally. The failure is recorded without leaving
            // the loop, so the remaining texts are still tried.
            ADD_FAILURE() << "no error for: " << text;
        }
        catch (const Common::Exception& error)
        {
            // The message has to end with the name as it was passed to Load, in single quotes, so
            // that the reader of a log can tell which file is meant.
            EXPECT_TRUE(std::string(error.what()).ends_with(" 'Settings.xml'")) << error.what();
        }
    }
}
} // namespace Vermora
