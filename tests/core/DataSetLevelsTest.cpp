/*
 * Runs the real levels of the data set through the level list, the localized texts, the scripts
 * and the box editor. Each test reads Levels/levels.xml and walks the levels it lists, so a new
 * level is covered without a change here. The script services and the current language are shared
 * by the whole process, so the tests set them up before a script runs and put them back at the
 * end.
 */
#include "common/GameFiles.h"
#include "core/Languages.h"
#include "core/LevelSet.h"
#include "core/LocalizedConstants.h"
#include "game/editor/BoxEditor.h"
#include "game/GameEngine.h"
#include "game/LevelScript.h"
#include "tests/game/support/DataFolder.h"
#include "tests/game/support/ErrorOf.h"
#include "tests/game/support/FakeScriptServices.h"
#include "tests/game/support/InDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Vermora
{

namespace
{

// The names of data/RequiredFiles.txt, which the data-set test loads one by one.
std::vector<std::string> RequiredNames()
{
    // Blank lines and lines starting with '#' are skipped. If the list can't be opened the result
    // is empty, and each name looked up in it then fails.
    std::ifstream list(VERMORA_SOURCE_DIR "/data/RequiredFiles.txt");
    std::vector<std::string> names;
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line.front() != '#')
            names.push_back(line);
    return names;
}

std::string ReadFile(const std::filesystem::path& path)
{
    // Binary mode keeps the line endings as they are, so the comparison is byte for byte.
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

// Every file a level of the list opens is on the required list, so a missing one fails the
// data-set test with its name.
TEST(DataSetLevels, EveryLevelFileIsRequired)
{
    Testing::InDataFolder inData;
    GameFiles files("", "Vermora.dat");
    LoadLanguages("Texts/languages.xml", files);
    LevelSet levels;
    levels.Load(files, "Levels/levels.xml");
    std::vector<std::string> required = RequiredNames();
    auto expectRequired = [&](const std::string& name, const std::string& key) {
        EXPECT_TRUE(std::find(required.begin(), required.end(), name) != required.end()) << name << " of " << key;
    };
    // Without this an empty list would pass, as the loop below would check nothing.
    ASSERT_FALSE(levels.GetLevels().empty());
    for (const LevelInfo& level : levels.GetLevels())
    {
        expectRequired(level.mapPath, level.key);
        expectRequired(level.scriptPath, level.key);
        // The three text sets exist once per language: the base "Levels/x/lvl_info" with the code
        // "rus" gives "Levels/x/lvl_info_rus.xml".
        for (uint32_t language = 0; language < LanguageCount(); ++language)
            for (const std::string& base : {level.infoBase, level.constantsBase, level.dialoguesBase})
                expectRequired(base + "_" + LanguageCode(language) + ".xml", level.key);
    }
}

// Every level of the list: its texts load in every language and its script runs its callbacks
// with the texts it asks for.
TEST(DataSetLevels, ScriptsRunWithTheirTexts)
{
    Testing::InDataFolder inData;
    GameFiles files("", "Vermora.dat");
    LoadLanguages("Texts/languages.xml", files);
    EXPECT_EQ(LanguageIndex("rus"), 0u) << "dialogue cards need rus";
    EXPECT_EQ(LanguageIndex("eng"), 1u);
    LevelSet levels;
    levels.Load(files, "Levels/levels.xml");
    LocalizedConstants constants(files);
    for (const char* base : {"Texts/Preload/preload", "Texts/Menu/menu", "Texts/GUI/gui", "Texts/Editor/editor"})
        constants.LoadCommon(base);
    // The info sets of the whole list go in as common texts, so they outlast the ClearLevel calls
    // below.
    for (const LevelInfo& level : levels.GetLevels())
        constants.LoadCommon(level.infoBase);

    Game::Testing::FakeEngineScriptService engine;
    Game::Testing::FakeOtherScriptService other;
    // Takes pointers to locals of this test, hence the reset to {} before they go out of scope.
    Game::LevelScript::SetServices({&engine, &other, &files, &constants});
    for (const LevelInfo& level : levels.GetLevels())
    {
        // Drops the texts of the previous level; otherwise they could answer for a key that this
        // level lacks.
        constants.ClearLevel();
        constants.LoadLevel(level.constantsBase);
        for (uint32_t language = 0; language < LanguageCount(); ++language)
        {
            // LoadLevel has read the texts of each language already, so switching the language is
            // enough to test the next one.
            SetCurrentLanguage(language);
            EXPECT_NE(constants.Get(level.titleKey), "") << level.key;
            EXPECT_NE(constants.Get(level.descriptionKey), "") << level.key;
            Game::LevelScript script;
            // ErrorOf hands back the message of a thrown error, or "" if there was none, so one
            // broken script doesn't end the walk through the other levels.
            std::string error = Testing::ErrorOf(
                [&]
                {
                    script.Load(level.scriptPath);
                    script.CallInit();
                    script.CallProcessTick();
                    script.CallWatchEvent("eaten", 2, "Player1", 3, "rival");
                    script.CallProgressInfo();
                });
            EXPECT_EQ(error, "") << level.key << " in " << LanguageCode(language);
            EXPECT_NE(script.GetMusic(), "") << level.key;
        }
    }
    Game::LevelScript::SetServices({});
    SetCurrentLanguage(0);
}

// Every level of the list that has a map: saved by the editor, read back and saved again, the
// two files are the same.
TEST(DataSetLevels, MapsSurviveSaveReloadSave)
{
    Testing::DataFolder folder;
    // Works on a copy, because Save writes to the map's own path and would change the source tree.
    // Without the recursive option, copy takes the files directly in Levels but no subfolders.
    std::filesystem::copy(VERMORA_SOURCE_DIR "/data/Levels", folder.GetRoot() / "Levels");
    GameFiles files("", "Vermora.dat");
    LevelSet levels;
    levels.Load(files, "Levels/levels.xml");
    Game::GameEngine engine(&files);
    engine.SetEditing(true);
    Game::Testing::FakeOtherScriptService other;
    Game::Testing::FakeConstants constants;
    Game::LevelScript::SetServices({&engine, &other, &files, &constants});
    int walked = 0;
    for (const LevelInfo& level : levels.GetLevels())
    {
        if (!files.Exists(level.mapPath))
            continue;
        ++walked;
        std::string error = Testing::ErrorOf(
            [&]
            {
                engine.LoadBox(level.mapPath);
                // An ASSERT leaves only this lambda; the loop goes on with the next level.
                ASSERT_TRUE(engine.GetBoxEditor().Save());
                // The reference is the editor's own first output, not the shipped map, whose
                // layout may differ from what the editor writes.
                std::string first = ReadFile(folder.GetRoot() / level.mapPath);
                engine.LoadBox(level.mapPath);
                ASSERT_TRUE(engine.GetBoxEditor().Save());
                EXPECT_EQ(ReadFile(folder.GetRoot() / level.mapPath), first) << level.key;
            });
        EXPECT_EQ(error, "") << level.key;
    }
    // Guards against a walk in which each level was skipped for want of a map.
    EXPECT_GE(walked, 1) << "level1 has a map";
    Game::LevelScript::SetServices({});
}

} // namespace Vermora
