/*
 * Plays through menu choices with the flow harness and checks the modes, levels, login and volumes
 * that result. A choice that changes mode often takes effect only after a fade, so the tests run
 * frames until the mode is reached before they go on. A harness given a name can run straight to
 * the main menu, while one without starts at the launch menu. Back depends on where it is pressed:
 * inside a menu it goes up a page, at a root it does what that mode defines.
 */
#include "core/Core.h"

#include "core/MenuValues.h"
#include "menus/MenuItem.h"
#include "tests/core/support/FlowHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vermora::Virevoru::Testing
{
namespace
{
// Gives an empty string when no level is current, so a comparison fails plainly instead of reading
// through a null pointer.
std::string CurrentLevelKey(const FlowHarness& flow)
{
    const LevelInfo* level = flow.levels.GetCurrentLevel();
    return level ? level->key : std::string();
}
} // namespace

TEST(CoreMenuActions, BackAtTheRoots)
{
    FlowHarness flow("Bob");
    ASSERT_TRUE(flow.RunToMainMenu());
    // At the main menu's root back opens the exit page, and on that page it returns, so pressing
    // it twice changes nothing.
    flow.menu.Back();
    EXPECT_TRUE(flow.menu.IsCurrentPage("ExitMenu"));
    flow.menu.Back();
    EXPECT_TRUE(flow.menu.IsCurrentPage("MainMenu"));

    flow.Choose("PlayMenu");
    flow.Choose("SingleLevel3");
    ASSERT_TRUE(flow.RunUntil([&] { return flow.core.GetMode() == ModeLevelIntro; }));
    EXPECT_EQ(CurrentLevelKey(flow), "level3") << "the third single level";
    // Skip without confirm closes the briefing, which leads on into play.
    flow.core.OnDialogueKey(true, false);
    ASSERT_TRUE(flow.RunUntil([&] { return flow.core.GetMode() == ModeGame; }));

    flow.core.OnBack();
    ASSERT_TRUE(flow.RunUntil([&] { return flow.core.GetMode() == ModeGameMenu; }));
    EXPECT_TRUE(flow.engine.IsPaused());
    // The fade into the menu has to be over before the next key is sent.
    flow.WaitUncovered();
    flow.core.OnMenuKey();
    EXPECT_EQ(flow.core.GetMode(), ModeGame) << "back at the game menu's root resumes";
    EXPECT_FALSE(flow.engine.IsPaused());
}

TEST(CoreMenuActions, ChangingThePlayer)
{
    FlowHarness flow("Bob");
    ASSERT_TRUE(flow.RunToMainMenu());
    flow.Choose("UserLogin");
    EXPECT_EQ(flow.core.GetMode(), ModeWelcome);
    // The welcome page is opened by a frame after the mode switch, not by the switch itself.
    flow.Frame();
    ASSERT_TRUE(flow.menu.IsCurrentPage("WelcomeMenu"));
    EXPECT_EQ(flow.menu.GetValues("LoginItem"), std::vector<std::string>{"Bob"});

    flow.menu.SetValues("LoginItem", {"   "});
    flow.Choose("LoginItem");
    EXPECT_EQ(flow.core.GetMode(), ModeWelcome) << "a blank name does nothing";
    EXPECT_EQ(flow.settings.login, "Bob");
    EXPECT_FALSE(flow.dialogues.IsActive());

    flow.menu.SetValues("LoginItem", {" Eve  "});
    // The same valid name is tried twice, first behind the cover and then without it, which shows
    // that the fader alone held it back.
    flow.fader.Cover();
    flow.Choose("LoginItem");
    EXPECT_EQ(flow.core.GetMode(), ModeWelcome) << "nothing runs while the fader covers";

    flow.fader.Uncover();
    flow.WaitUncovered();
    flow.Choose("LoginItem");
    EXPECT_EQ(flow.core.GetMode(), ModeMainMenu);
    EXPECT_EQ(flow.settings.login, "Eve") << "kept without the spaces around it";
    EXPECT_TRUE(flow.dialogues.IsActive()) << "change-user greets the new player";
}

// Back from the editor goes through a fade to its menu, while back at that menu's root returns to
// editing at once. Leaving without saving loads the demo level again and ends the editing state.
TEST(CoreMenuActions, EditorAndBack)
{
    FlowHarness flow("Bob");
    ASSERT_TRUE(flow.RunToMainMenu());
    flow.Choose("LevelsToEditMenu");
    flow.Choose("EditorLevel2");
    ASSERT_TRUE(flow.RunUntil([&] { return flow.core.GetMode() == ModeEditor; }));
    EXPECT_EQ(CurrentLevelKey(flow), "level2");
    EXPECT_TRUE(flow.engine.IsEditing());

    flow.WaitUncovered();
    flow.core.OnBack();
    ASSERT_TRUE(flow.RunUntil([&] { return flow.core.GetMode() == ModeEditorMenu; }));
    flow.menu.Back();
    EXPECT_EQ(flow.core.GetMode(), ModeEditor) << "back at the editor menu's root resumes editing";

    flow.core.OnBack();
    ASSERT_TRUE(flow.RunUntil([&] { return flow.core.GetMode() == ModeEditorMenu; }));
    flow.Choose("ExitWithoutSaveItem");
    ASSERT_TRUE(flow.RunUntil([&] { return flow.core.GetMode() == ModeMainMenu; }));
    EXPECT_EQ(CurrentLevelKey(flow), "demo");
    EXPECT_FALSE(flow.engine.IsEditing());
}

// Each change of the launch volume plays the music for 3 s: in at 2 a second, out in the last
// second at 1.1 a second, silent otherwise.
TEST(CoreMenuActions, LaunchVolumePreview)
{
    FlowHarness flow;
    flow.Frame();
    ASSERT_EQ(flow.core.GetMode(), ModeLaunch);
    flow.WaitUncovered();
    // Ends only because the launch page holds this item; on a page without it the loop would not
    // stop.
    while (flow.menu.CurrentItem()->id != "VolumeItem")
        flow.menu.Down();
    EXPECT_EQ(flow.settings.audio.musicVol, 0.0f);

    flow.menu.Right();
    EXPECT_EQ(flow.settings.audio.masterVol, VolumeOfIndex(7));
    for (int frame = 0; frame < 4; ++frame)
        flow.Frame(0.1f);
    // Four frames of 0.1 s at 2 a second give 0.8.
    EXPECT_NEAR(flow.settings.audio.musicVol, 0.8f, 1e-5);
    for (int frame = 0; frame < 19; ++frame)
        flow.Frame(0.1f);
    // 23 frames have passed, 2.3 s in all. The fade out began at 2 s, so three steps of 0.11 leave
    // 0.67.
    EXPECT_NEAR(flow.settings.audio.musicVol, 1.0f - 0.11f * 3, 1e-4) << "three steps into the last second";

    flow.menu.Right();
    flow.Frame(0.1f);
    flow.Frame(0.1f);
    // The volume climbs from the 0.67 it had, not from 0: two steps of 0.2 would give 1.07, which
    // is held at 1.
    EXPECT_NEAR(flow.settings.audio.musicVol, 1.0f, 1e-5) << "a new change restarts the preview";
    // With the two frames above this makes 3.3 s, past the end of the preview.
    for (int frame = 0; frame < 31; ++frame)
        flow.Frame(0.1f);
    EXPECT_EQ(flow.settings.audio.musicVol, 0.0f);

    flow.Choose("GoItem");
    ASSERT_TRUE(flow.RunUntil([&] { return flow.core.GetMode() == ModeLoading; }));
    EXPECT_EQ(flow.settings.audio.musicVol, 1.0f);
}

} // namespace Vermora::Virevoru::Testing
