/*
 * Drives the settings items of the menu and checks the binding in both directions. Change sets an
 * item's index and fires its callback, which stores the value in flow.settings and, for sound,
 * video and language, also reaches the faked engine, window or renderer. The other way round, a
 * menu Tick writes the stored values back into the items. Each test gets its own FlowHarness,
 * which SetUp must bring to the main menu before an item can be found.
 */
#include "core/Core.h"

#include "input/KeyName.h"
#include "menus/MenuItem.h"
#include "tests/core/support/FlowHarness.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <string>
#include <vector>

namespace Vermora::Virevoru::Testing
{
namespace
{
using Keys = std::array<int32_t, 3>;

// The settings pages of a later run's main menu, every item bound.
class CoreSettingsBindings : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(flow.RunToMainMenu()); }

    // The player set the item's index; the menu calls its change callback.
    void Change(const std::string& id, int32_t index)
    {
        flow.menu.SetIndex(id, index);
        flow.menu.FindItem(id)->OnActivate();
    }

    // Copies the three key slots of control 1, the control that KeyboardForwardItemP1 edits. The
    // player is counted from 0 here, while the item names count from 1.
    Keys Forward(int player) const
    {
        const auto& keys = flow.settings.Keyboard(player).Control(1);
        return {keys[0], keys[1], keys[2]};
    }

    FlowHarness flow{"Bob"};
};
} // namespace

TEST_F(CoreSettingsBindings, SoundSlidersStoreAndApply)
{
    Change("MasterVolumeItem", 6);
    EXPECT_EQ(std::bit_cast<uint32_t>(flow.settings.audio.masterVol), 0x3F000000u);
    // The sample call is second to last because the same change makes one more engine call after
    // it. The stored 0.5 arrives as 5000.
    EXPECT_EQ(flow.soundEngine.calls.end()[-2], "sample 5000");
    Change("MusicOnItem", 1);
    EXPECT_FALSE(flow.settings.audio.haveMusic);
    EXPECT_EQ(flow.soundEngine.calls.back(), "stream 0");
    // SetIndex alone fires no callback, so the settings still hold the volume of index 6 and the
    // Tick overwrites the 3.
    flow.menu.SetIndex("MasterVolumeItem", 3);
    flow.menu.Tick();
    EXPECT_EQ(flow.menu.GetIndex("MasterVolumeItem"), 6) << "the refresh shows the stored value";
}

TEST_F(CoreSettingsBindings, MouseAndGamepadItems)
{
    Change("MouseRightButtonItem", 3);
    EXPECT_EQ(flow.settings.mouse.rightButton, 6) << "the fourth value is the menu key";
    Change("MouseSenseItem", 6);
    EXPECT_EQ(flow.settings.mouse.sensibility, 1.0f);

    flow.settings.Gamepad(0).a = 6;
    flow.settings.Gamepad(0).index = 1;
    // The mode item stands one above the stored pad index: index 1 shows as 2, and choosing item 0
    // stores -1.
    flow.menu.Tick();
    EXPECT_EQ(flow.menu.GetIndex("GamepadAButtonItemP1"), -1) << "a pad has no menu key to show";
    EXPECT_EQ(flow.menu.GetIndex("GamepadModeItemP1"), 2);
    Change("GamepadModeItemP1", 0);
    EXPECT_EQ(flow.settings.Gamepad(0).index, -1);
    EXPECT_EQ(flow.settings.Gamepad(1).index, 1) << "player 2's pad stays";
}

TEST_F(CoreSettingsBindings, VideoItems)
{
    Change("VideomodeItem", 0);
    EXPECT_FALSE(flow.settings.video.windowed);
    // Comparing the whole vector also proves that the change made exactly one call.
    EXPECT_EQ(flow.window.fullScreen, std::vector<bool>{true});
    Change("VsyncItem", 1);
    EXPECT_FALSE(flow.settings.video.vsync);
    EXPECT_EQ(flow.drawEngine.presenter->intervals, std::vector<int32_t>{0});
}

TEST_F(CoreSettingsBindings, CapturedKeyTakesTheFirstSlotEverywhere)
{
    Keys before = Forward(0);
    // Puts the key that is about to be captured into the second slot of another control of the
    // other player, to show that the search for duplicates covers both keyboards.
    flow.settings.Keyboard(1).Control(3)[1] = 65;
    Change("KeyboardForwardItemP1", 65);
    EXPECT_EQ(Forward(0), (Keys{65, before[0], before[1]})) << "the old third key falls out";
    EXPECT_EQ(flow.settings.Keyboard(1).Control(3)[1], 0) << "the key leaves player 2";
    EXPECT_EQ(flow.menu.GetValues("KeyboardForwardItemP1"),
              (std::vector<std::string>{KeyName(65), KeyName(uint32_t(before[0])), KeyName(uint32_t(before[1]))}));

    // The key is first cleared wherever it stands, then put in front: {65, b0, b1} becomes {0, b0,
    // b1}, and the shift gives {65, 0, b0}. The gap is not closed, so b1 is lost.
    Change("KeyboardForwardItemP1", 65);
    EXPECT_EQ(Forward(0), (Keys{65, 0, before[0]})) << "the same key again";

    flow.menu.Tick();
    EXPECT_EQ(flow.menu.GetValues("KeyboardRightItemP2")[1], KeyName(0));
}

TEST_F(CoreSettingsBindings, ResetsTouchOnlyTheirBlock)
{
    // Both players get the same keys, so a reset that reached the wrong keyboard would show in
    // Forward(0).
    flow.settings.Keyboard(0).Control(1) = {1, 2, 3};
    flow.settings.Keyboard(1).Control(1) = {1, 2, 3};
    flow.menu.FindItem("KeyboardSetDefaultsP2")->OnActivate();
    EXPECT_EQ(Forward(0), (Keys{1, 2, 3}));
    EXPECT_NE(Forward(1), (Keys{1, 2, 3}));

    flow.settings.mouse.sensibility = 2.0f;
    flow.settings.mouse.leftButton = 0;
    flow.menu.FindItem("MouseDefaultsItem")->OnActivate();
    EXPECT_EQ(flow.settings.mouse.leftButton, 1);
    EXPECT_EQ(flow.settings.mouse.sensibility, 2.0f);
    EXPECT_EQ(flow.menu.GetIndex("MouseLeftButtonItem"), 0) << "the reset refreshes the items";

    flow.settings.Gamepad(1).lt = 0;
    flow.settings.Gamepad(1).sensibility = 1.5f;
    flow.menu.FindItem("GamepadDefaultsItemP2")->OnActivate();
    EXPECT_EQ(flow.settings.Gamepad(1).lt, 5);
    EXPECT_EQ(flow.settings.Gamepad(1).sensibility, 1.5f);
}

TEST_F(CoreSettingsBindings, LanguageChangeReloadsFontsAndTheDialogue)
{
    // Counted from here, so that reloads made on the way to the main menu do not matter.
    int reloads = flow.renderer.fontReloads;
    Change("LanguageItem", 0);
    EXPECT_EQ(flow.settings.common.language, "rus");
    EXPECT_EQ(flow.renderer.fontReloads, reloads + 1);
    Change("RedBloodOnItem", 1);
    EXPECT_FALSE(flow.settings.common.redBlood);
    EXPECT_EQ(flow.settings.common.language, "rus") << "one callback serves both items";
}

} // namespace Vermora::Virevoru::Testing
