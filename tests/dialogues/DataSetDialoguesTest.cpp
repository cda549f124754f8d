/*
 * Checks the dialogues and level scripts of the data set against the real reader and engine, in
 * each language. The first test plays the dialogues to their end, with key presses where the
 * player has them and without where not. The second reads the steps without playing them and
 * follows which hints each dialogue shows and hides. Both work from the data folder, load the
 * languages before anything that depends on them, and lend the level scripts fake services that
 * must be withdrawn before the test's locals go.
 */
#include "account/UserSettings.h"
#include "common/GameFiles.h"
#include "common/TaskQueue.h"
#include "core/Languages.h"
#include "core/LevelSet.h"
#include "dialogues/DialogueEngine.h"
#include "dialogues/DialogueReader.h"
#include "dialogues/IDialogueRenderer.h"
#include "game/LevelScript.h"
#include "tests/game/support/FakeScriptServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace Vermora::Dialogues
{
namespace
{
// Changes the process's working directory for the life of the object. It must be declared before
// the files opened by relative path; the destructor puts the old directory back even when an
// ASSERT leaves the test early.
class InDataFolder
{
public:
    InDataFolder() : previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(VERMORA_SOURCE_DIR "/data");
    }
    ~InDataFolder() { std::filesystem::current_path(previous); }

private:
    // Initialised before the constructor's body changes the directory, so it holds the place to
    // return to.
    std::filesystem::path previous;
};

// One object is the renderer and both of its hints, so each getter returns the object itself and
// the hint steps have no effect.
class SilentHints : public IDialogueRenderer, public ITutorialHint, public IWriggleHint
{
public:
    ITutorialHint& GetTutorialView() override { return *this; }
    IWriggleHint& GetWriggleHelper() override { return *this; }
    void Show(int32_t) override {}
    void SetDeviceSelection(bool) override {}
    void Show() override {}
    void StartRating() override {}
    void SetShown(bool) override {}
};

// Plays the dialogue to its end in frames of 0.1 s, pressing a key every frame when allowed;
// false when it is still playing after ten minutes.
bool PlaysToItsEnd(DialogueEngine& engine, const std::string& name, bool withKeys)
{
    // Runs in the foreground and without overlap. The name must exist, as Run throws for an
    // unknown one.
    engine.Run(name, true, false);
    // 6000 frames of 0.1 s make 600 s. The limit turns a dialogue stuck at a wait into a failed
    // check instead of an endless loop.
    for (int frame = 0; frame < 6000 && engine.IsActive(); ++frame)
    {
        // The key comes before the update, so a wait that opens the dialogue is already passed in
        // the first frame.
        if (withKeys)
            engine.Advance();
        engine.Update(0.1f);
    }
    return !engine.IsActive();
}

// The names one level needs later, copied out because its script is gone by the time the languages
// are played.
struct LevelDialogues
{
    std::string key;
    std::string base;
    std::string briefing;
    std::string starting;
};
} // namespace

// Every dialogue file of the data set goes through the real reader in every language; the titles
// the game runs exist, and those that play where no key can advance them end by themselves.
TEST(DataSetDialogues, EveryDialogueLoadsAndEnds)
{
    InDataFolder inData;
    GameFiles files("", "Vermora.dat");
    LoadLanguages("Texts/languages.xml", files);
    LevelSet levels;
    levels.Load(files, "Levels/levels.xml");

    Game::Testing::FakeEngineScriptService world;
    Game::Testing::FakeOtherScriptService other;
    // Level scripts reach the world and the files through these shared pointers, so they have to
    // be set before the first Load. The texts are not supplied here.
    Game::LevelScript::SetServices({&world, &other, &files, nullptr});
    std::vector<LevelDialogues> levelDialogues;
    for (const LevelInfo& level : levels.GetLevels())
    {
        Game::LevelScript script;
        script.Load(level.scriptPath);
        levelDialogues.push_back({level.key, level.dialoguesBase, script.GetBriefingDialog(), script.GetStartingDialog()});
    }
    // Withdrawn as soon as the names are collected. An ASSERT further down returns from the test
    // at once, and the pointers to these locals must not outlive it.
    Game::LevelScript::SetServices({});

    UserSettings settings;
    settings.login = "Tester";
    SilentHints hints;
    DialogueEngine engine(files);
    engine.Init(hints, settings);
    Common::TaskQueue tasks;
    engine.QueueLoadingTasks(tasks);
    // RunFront gives false once the queue is empty, so this loop does all the loading in place.
    while (tasks.RunFront())
    {
    }

    for (uint32_t language = 0; language < LanguageCount(); ++language)
    {
        SetCurrentLanguage(language);
        const std::string code = LanguageCode(language);
        // ASSERT rather than EXPECT, since playing a missing dialogue would throw and hide which
        // name and language were at fault.
        for (const char* name : {"welcome", "change-user", "credits"})
            ASSERT_TRUE(engine.HasDialogue(name)) << name << " in " << code;
        EXPECT_TRUE(PlaysToItsEnd(engine, "welcome", true)) << code;
        EXPECT_TRUE(PlaysToItsEnd(engine, "change-user", false)) << "plays over the main menu, in " << code;
        EXPECT_TRUE(PlaysToItsEnd(engine, "credits", false)) << "plays over the credits, in " << code;

        for (const LevelDialogues& level : levelDialogues)
        {
            // Drops the previous level's set first, so a name missing in this level cannot be
            // found in the one before.
            engine.ClearLevelDialogues();
            engine.LoadLevelDialogues(level.base);
            if (level.key == "demo")
            {
                // Passes when the demo names no starting dialogue, and also when the name it gives
                // belongs to no loaded dialogue.
                EXPECT_FALSE(!level.starting.empty() && engine.HasDialogue(level.starting))
                    << "a starting dialogue of the demo would close the credits";
                continue;
            }
            ASSERT_TRUE(engine.HasDialogue(level.briefing)) << level.key << " in " << code;
            ASSERT_TRUE(engine.HasDialogue(level.starting)) << level.key << " in " << code;
            EXPECT_TRUE(PlaysToItsEnd(engine, level.briefing, true)) << level.key << " in " << code;
            EXPECT_TRUE(PlaysToItsEnd(engine, level.starting, false)) << "plays in the background of play, "
                                                                       << level.key << " in " << code;
        }
    }
    // The current language is shared by the whole process, so the first one is restored for the
    // tests that follow.
    SetCurrentLanguage(0);
}
// The tutorial and the wriggle hint are updated and drawn only in play, so their steps belong in the
// starting dialogues (which run in play), never in the briefings (which run before it). Over the levels
// every lesson is taught, each in a level where its control works, and every shown hint is hidden again.
TEST(DataSetDialogues, EveryLessonIsTaughtInPlay)
{
    InDataFolder inData;
    GameFiles files("", "Vermora.dat");
    LoadLanguages("Texts/languages.xml", files);
    LevelSet levels;
    levels.Load(files, "Levels/levels.xml");
    Game::Testing::FakeEngineScriptService world;
    Game::Testing::FakeOtherScriptService other;
    Game::LevelScript::SetServices({&world, &other, &files, nullptr});

    // The two hide steps are not lessons and are left out; they are followed separately below.
    const std::set<int32_t> lessons = {ShowControls,  SelectDevice,   ShowSelectedDevice, ShowMoving, ShowSharpMoving,
                                       ShowJumping,   ShowSimpleTurns, ShowEggLaying,     ShowStopping, ShowAdrenaline,
                                       ShowAutowriggle, ShowWriggle,  ShowWriggleRating};
    for (uint32_t language = 0; language < LanguageCount(); ++language)
    {
        const std::string code = LanguageCode(language);
        // Collected anew for each language, so a lesson missing in one translation is not covered
        // by another.
        std::set<int32_t> taught;
        for (const LevelInfo& level : levels.GetLevels())
        {
            Game::LevelScript script;
            script.Load(level.scriptPath);
            DialogueSet set;
            // The language is part of the file name, as in "_rus.xml", so the current language
            // need not change here.
            ReadDialogueFile(files, level.dialoguesBase + "_" + code + ".xml", set);
            // A control the level turns off must not be taught there.
            const std::map<int32_t, bool> works = {{ShowJumping, script.IsJumpingEnabled()},
                                                   {ShowEggLaying, script.IsEggLayingEnabled()},
                                                   {ShowAdrenaline, script.IsAdrenalineEnabled()}};
            for (const auto& [title, steps] : set)
            {
                // Both flags start anew with each dialogue, so a dialogue has to hide what it
                // showed and cannot leave that to another.
                bool controlsShown = false, wriggleShown = false;
                for (const Step& step : *steps)
                {
                    // Relies on the hint opcodes being numbered in one block, from ShowControls to
                    // HideWriggle. An opcode added inside the block is treated as a hint by this
                    // test.
                    const bool hint = step.opcode >= ShowControls && step.opcode <= HideWriggle;
                    if (!hint)
                        continue;
                    EXPECT_EQ(title, script.GetStartingDialog()) << "a hint outside play, in " << code;
                    if (lessons.contains(step.opcode))
                        taught.insert(step.opcode);
                    if (auto control = works.find(step.opcode); control != works.end())
                    {
                        EXPECT_TRUE(control->second) << title << " teaches a control it turns off, " << step.opcode;
                    }
                    // The hide steps must be tested first: HideWriggle ends the block, so the
                    // later comparison with ShowWriggle would take it for a step that shows the
                    // hint.
                    if (step.opcode == HideControls)
                        controlsShown = false;
                    else if (step.opcode == HideWriggle)
                        wriggleShown = false;
                    else if (step.opcode >= ShowWriggle)
                        wriggleShown = true;
                    else
                        controlsShown = true;
                }
                EXPECT_FALSE(controlsShown) << title << " leaves the tutorial shown, in " << code;
                EXPECT_FALSE(wriggleShown) << title << " leaves the wriggle hint shown, in " << code;
            }
        }
        // Only members of lessons are ever inserted, so the sets differ only when a lesson is
        // taught nowhere in this language.
        EXPECT_EQ(taught, lessons) << "in " << code;
    }
    Game::LevelScript::SetServices({});
}

} // namespace Vermora::Dialogues
