/*
 * Drives the core's key handlers directly and looks at what they leave in the dialogues, fader,
 * engine, editor and sound engine. Back and menu keys mostly do not switch modes themselves: they
 * set a fader target, and a later Update makes the switch once the fade has arrived. The glass
 * leads to a menu, the cover to the next level. Tests therefore check the targets first and clear
 * whatever an earlier step left behind.
 */
#include "core/Core.h"

#include "game/editor/BoxEditor.h"
#include "tests/core/support/CoreFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vermora::Virevoru::Testing
{
namespace
{
using Log = std::vector<std::string>;

// One press: the mode, the state of the dialogue, which of the two keys was hit, and the calls the
// dialogues should receive.
struct DialogueKeyCase
{
    int mode;
    bool active, background, modal;
    bool skip, confirm;
    Log expected;
    const char* what;
};

// In play a dialogue takes keys when it is in the foreground or its step is modal; in the briefing
// even a background one does. Credits react to skip alone, and the main menu to neither key.
const DialogueKeyCase DialogueKeyCases[] = {
    {ModeWelcome, true, false, false, false, true, {"Advance"}, "welcome advances"},
    {ModeWelcome, false, false, false, false, true, {}, "nothing without a dialogue"},
    {ModeCredits, true, false, false, true, false, {"Close"}, "credits close on skip"},
    {ModeCredits, true, false, false, false, true, {}, "credits ignore confirm"},
    {ModeLevelIntro, true, true, false, true, false, {"Close"}, "the briefing closes on skip"},
    {ModeLevelIntro, true, true, false, false, true, {"Advance"}, "the briefing advances"},
    {ModeGame, true, false, false, false, true, {"Advance"}, "a foreground dialogue advances"},
    {ModeGame, true, true, false, true, false, {}, "a background one does not"},
    {ModeGame, true, true, true, false, true, {"Advance"}, "unless its step is modal"},
    {ModeGame, true, false, false, false, false, {}, "neither skip nor confirm"},
    {ModeMainMenu, true, false, false, true, true, {}, "main menu dialogues run alone"},
};

class CoreKeys : public CoreFixture
{
protected:
    // Clears the log and both targets after the switch, because entering a mode may touch them and
    // only the key press is to be measured.
    void Enter(int mode)
    {
        core.SetMode(mode);
        dialogues.log.clear();
        fader.glass.target = false;
        fader.cover.target = false;
    }
};
} // namespace

TEST_F(CoreKeys, DialogueKeyTable)
{
    for (const DialogueKeyCase& c : DialogueKeyCases)
    {
        Enter(c.mode);
        dialogues.active = c.active;
        dialogues.background = c.background;
        dialogues.modal = c.modal;
        core.OnDialogueKey(c.skip, c.confirm);
        EXPECT_EQ(dialogues.log, c.expected) << c.what;
    }
}

TEST_F(CoreKeys, BackAndMenuKeysInPlay)
{
    LoadLevel("level1");
    core.EnterGame();
    ASSERT_EQ(core.GetMode(), ModeGame);

    dialogues.modal = true;
    core.OnBack();
    core.OnMenuKey();
    EXPECT_FALSE(engine.IsPaused()) << "a modal step swallows both keys";
    EXPECT_FALSE(fader.glass.target);

    dialogues.modal = false;
    core.OnMenuKey();
    EXPECT_TRUE(engine.IsPaused()) << "before the end the menu key is back";
    EXPECT_TRUE(fader.glass.target);
    EXPECT_FALSE(fader.cover.target);

    // The first press paused the engine and raised the glass, so both are put back; otherwise the
    // checks after the second press would pass or fail on old state.
    engine.SetPaused(false);
    fader.glass.target = false;
    renderer.won = true;
    dialogues.log.clear();
    core.OnMenuKey();
    EXPECT_TRUE(engine.IsPaused());
    EXPECT_TRUE(fader.cover.target) << "after a win it covers toward the next level";
    EXPECT_FALSE(fader.glass.target);
    EXPECT_EQ(dialogues.log, Log{"Close"});
}

TEST_F(CoreKeys, BackInTheOtherModes)
{
    Enter(ModeWelcome);
    // A name of blanks only counts as no name, so back cannot leave the page with it.
    settings.login = " \t";
    core.OnBack();
    EXPECT_EQ(core.GetMode(), ModeWelcome) << "a blank name keeps the welcome page";

    // In these modes the core's back handler starts no fade and changes no mode.
    for (int mode : {ModeMainMenu, ModeCredits, ModeLevelIntro, ModeGameMenu, ModeEditorMenu})
    {
        Enter(mode);
        core.OnBack();
        EXPECT_EQ(core.GetMode(), mode);
        EXPECT_FALSE(fader.glass.target) << mode;
        EXPECT_FALSE(fader.cover.target) << mode;
    }

    Game::BoxEditor& editor = engine.GetBoxEditor();
    Enter(ModeEditor);
    editor.SetDragMode(Game::DragInert);
    // Setting the drag mode queues an event of its own. It is taken out here so that the event
    // read after OnBack is the one that OnBack caused.
    editor.PopEvent();
    core.OnBack();
    EXPECT_EQ(editor.GetDragMode(), Game::DragNone) << "back ends the renaming";
    EXPECT_EQ(editor.PopEvent(), Game::EditorDragModeChanged);
    EXPECT_FALSE(fader.glass.target);
    editor.SetDragMode(Game::DragResize);
    core.OnBack();
    EXPECT_TRUE(fader.glass.target) << "other drag states leave for the editor menu";
    EXPECT_EQ(editor.GetDragMode(), Game::DragResize);
    menu.Load("Menus/Settings.xml");
    menu.Load("Menus/EditorMenu.xml");
    // Puts the glass fully up by hand instead of running frames, so an Update with no elapsed time
    // is enough to complete the switch.
    fader.glass.level = 1;
    core.Update(0);
    EXPECT_EQ(core.GetMode(), ModeEditorMenu) << "the editor menu follows once the glass is up";
}

// Each level is the master volume times its own, on a scale of 10000: 0.5 * 1.0 gives 5000 for
// samples and 0.5 * 0.25 gives 1250 for streams.
TEST_F(CoreKeys, ApplyVolumes)
{
    settings.audio.masterVol = 0.5f;
    settings.audio.effectsVol = 1.0f;
    settings.audio.musicVol = 0.25f;
    settings.audio.haveMusic = true;
    soundEngine.calls.clear();
    core.ApplyVolumes();
    EXPECT_EQ(soundEngine.calls, (Log{"sample 5000", "stream 1250"}));

    settings.audio.haveMusic = false;
    soundEngine.calls.clear();
    core.ApplyVolumes();
    // With music off the streams first get their usual level and then 0, so the order matters: the
    // silence has to come last.
    EXPECT_EQ(soundEngine.calls, (Log{"sample 5000", "stream 1250", "stream 0"})) << "music off silences streams";

    soundEngine.disabled = true;
    soundEngine.calls.clear();
    core.ApplyVolumes();
    EXPECT_TRUE(soundEngine.calls.empty()) << "a sound engine that did not start is left alone";
}

// Handlers run in the order they were added, and each finishes one switch before the next begins.
// The event carries the new mode and the one before it: 5 after 0, then 10 after 5.
TEST_F(CoreKeys, ModeSwitchesInOrderWithTheirMusic)
{
    Log heard;
    core.AddModeSwitchHandler(
        [&](ModeSwitch s) { heard.push_back("first " + std::to_string(s.mode) + "<" + std::to_string(s.previous)); });
    core.AddModeSwitchHandler([&](ModeSwitch s) { heard.push_back("second " + std::to_string(s.mode)); });
    core.SetMode(ModeCredits);
    core.SetMode(ModeGameMenu);
    EXPECT_EQ(heard, (Log{"first 5<0", "second 5", "first 10<5", "second 10"}));
    EXPECT_EQ(music.played, Log{"eda"}) << "the game menu leaves the music alone";
}

} // namespace Vermora::Virevoru::Testing
