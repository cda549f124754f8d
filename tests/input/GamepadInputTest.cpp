/*
 * Feeds lists of pad event codes through the input layer and checks both results: the calls logged
 * by the fakes and the pending controls of the player's creature. A test picks the mode first,
 * since it decides whether a code drives the menu, the creature or just a dialogue. Later tests
 * cover the lock shared with other devices and the choice of the pad to poll.
 */
#include "input/GamepadInput.h"

#include "input/GamepadEvent.h"
#include "tests/input/InputFixture.h"

#include <gtest/gtest.h>

namespace Vermora::UserInput::Testing
{
namespace
{
using namespace GamepadEvent;
using namespace Virevoru;
using Codes = std::vector<int32_t>;

// One frame's poll of the first pad.
void Poll(InputFixture& fixture, Codes codes)
{
    // The list is queued before the update, because a pad with an empty queue hands out nothing;
    // the first pad must be connected for the list to be taken.
    fixture.pads[0]->polls.push_back(std::move(codes));
    fixture.input.Update(0.0f);
}

struct MenuCase
{
    int32_t code;
    Log calls;
};

// Sticks move the selection without touching a dialogue, while the other left, right, up and down
// codes do both. A and X act in two steps, Press on the way down and Activate on release; Start
// and Back act on release alone.
const MenuCase MenuCases[] = {
    {LtPressed, {"menu Left", "core DialogueKey false false"}},
    {LbPressed, {"menu Left", "core DialogueKey false false"}},
    {LeftStickLeft, {"menu Left"}},
    {RightStickLeft, {"menu Left"}},
    {PadLeft, {"menu Left", "core DialogueKey false false"}},
    {RtPressed, {"menu Right", "core DialogueKey false false"}},
    {RbPressed, {"menu Right", "core DialogueKey false false"}},
    {LeftStickRight, {"menu Right"}},
    {RightStickRight, {"menu Right"}},
    {PadRight, {"menu Right", "core DialogueKey false false"}},
    {LeftStickUp, {"menu Up"}},
    {RightStickUp, {"menu Up"}},
    {PadUp, {"menu Up", "core DialogueKey false false"}},
    {LeftStickDown, {"menu Down"}},
    {RightStickDown, {"menu Down"}},
    {PadDown, {"menu Down", "core DialogueKey false false"}},
    {StartReleased, {"menu Back", "core DialogueKey true false"}},
    {BackReleased, {"menu Back", "core DialogueKey true false"}},
    {BReleased, {"menu Back"}},
    {YReleased, {"menu Back"}},
    {AReleased, {"menu Activate"}},
    {XReleased, {"menu Activate"}},
    {APressed, {"menu Press", "core DialogueKey false true"}},
    {XPressed, {"menu Press", "core DialogueKey false true"}},
    {BPressed, {"core DialogueKey false true"}},
    {YPressed, {"core DialogueKey false true"}},
    {LeftStickXCentre, {}},
    {StartPressed, {}},
    {LtReleased, {}},
};

TEST(GamepadInput, MenuPagesFollowThePad)
{
    for (int mode : {ModeMainMenu, ModeEditorMenu, ModeGameMenu})
    {
        for (const MenuCase& c : MenuCases)
        {
            InputFixture fixture;
            fixture.core.Switch(mode);
            // What the mode switch itself logs is thrown away, so the comparison sees the poll
            // alone.
            fixture.TakeLog();
            Poll(fixture, {c.code});
            EXPECT_EQ(fixture.TakeLog(), c.calls) << "mode " << mode << " code " << c.code;
        }
    }
}

TEST(GamepadInput, StartAndBackInPlayAreTheMenuAndBackKeysAndSkipDialogues)
{
    InputFixture fixture;
    fixture.core.Switch(ModeGame);
    fixture.TakeLog();
    // Codes of one poll are handled in order, and the key call comes before the dialogue skip it
    // brings.
    Poll(fixture, {StartReleased, BackReleased, APressed});
    EXPECT_EQ(fixture.TakeLog(), (Log{"core MenuKey", "core DialogueKey true false", "core Back",
                                      "core DialogueKey true false", "core DialogueKey false true"}));
}

TEST(GamepadInput, OtherModesOnlyAdvanceDialogues)
{
    InputFixture fixture;
    fixture.core.Switch(ModeCredits);
    fixture.TakeLog();
    Poll(fixture, {APressed, AReleased, LeftStickLeft});
    EXPECT_EQ(fixture.TakeLog(), (Log{"core DialogueKey false true"}));
    EXPECT_EQ(fixture.creature->Pending(), "00000");
}

TEST(GamepadInput, ButtonsApplyTheirSettingsActions)
{
    InputFixture fixture;
    fixture.settings.player1Gamepad.a = 5;
    fixture.settings.player1Gamepad.b = 6; // the menu key is the mouse's alone
    fixture.settings.player1Gamepad.x = 2;
    fixture.core.Switch(ModeGame);
    Poll(fixture, {RtPressed, RbPressed, APressed, BPressed, XPressed});
    // Controls read from 1 on the left, so 10011 means that 1, 4 and 5 are held after the five
    // presses.
    EXPECT_EQ(fixture.creature->Pending(), "10011");
    EXPECT_EQ(fixture.indicator.GetLastUsed(), InputDeviceIndicator::Gamepad);
    Poll(fixture, {RtReleased, RbReleased, AReleased});
    EXPECT_EQ(fixture.creature->Pending(), "00000");
}

TEST(GamepadInput, TheWormTurnsByTheLeftStickAndTheDPad)
{
    InputFixture fixture;
    fixture.creature->MakeWorm();
    fixture.core.Switch(ModeGame);
    Poll(fixture, {LeftStickLeft});
    EXPECT_EQ(fixture.creature->Pending(), "01000");
    EXPECT_EQ(fixture.indicator.GetCurrent(), InputDeviceIndicator::Gamepad);
    // Right arrives with no centre code in between, so it has to clear left itself.
    Poll(fixture, {PadRight});
    EXPECT_EQ(fixture.creature->Pending(), "00100");
    Poll(fixture, {LeftStickUp, RightStickLeft, StartPressed});
    EXPECT_EQ(fixture.creature->Pending(), "00100") << "no forward stick, right stick off";

    // The setting is changed in mid-play and counts from the next poll.
    fixture.settings.player1Gamepad.isRightStickEnabled = true;
    Poll(fixture, {RightStickLeft});
    EXPECT_EQ(fixture.creature->Pending(), "01000");
}

TEST(GamepadInput, TheCentreClearsBothTurnsEvenTheKeyboards)
{
    InputFixture fixture;
    fixture.creature->MakeWorm();
    fixture.core.Switch(ModeGame);
    // This turn is set on the creature directly, as another device would, so no pad code stands
    // behind it.
    fixture.creature->SetPendingInput(2, true);
    fixture.Tick();
    Poll(fixture, {LeftStickLeft});
    EXPECT_EQ(fixture.creature->Pending(), "01000");
    Poll(fixture, {LeftStickXCentre});
    EXPECT_EQ(fixture.creature->Pending(), "00000");
}

TEST(GamepadInput, AnotherCreatureAlsoGoesForwardAndBackByTheSticks)
{
    InputFixture fixture;
    fixture.core.Switch(ModeGame);
    // The right stick works here without its setting, unlike for the worm.
    Poll(fixture, {RightStickUp, RightStickLeft});
    EXPECT_EQ(fixture.creature->Pending(), "11000");
    fixture.Tick();
    Poll(fixture, {PadDown, RightStickRight});
    EXPECT_EQ(fixture.creature->Pending(), "00110");
    fixture.Tick();
    // The stick's centre ends control 4, which the d-pad set, and leaves the turn in control 3
    // alone: 00110 becomes 00100.
    Poll(fixture, {LeftStickYCentre});
    EXPECT_EQ(fixture.creature->Pending(), "00100");
}

TEST(GamepadInput, UnderAnotherDevicesLockOnlyReleasesPass)
{
    InputFixture fixture;
    fixture.core.Switch(ModeGame);
    Poll(fixture, {APressed, LeftStickLeft});
    EXPECT_EQ(fixture.creature->Pending(), "01010");
    // Two seconds outlast any lock from the pad's takeover, which would refuse the keyboard.
    fixture.indicator.Update(2.0f);
    ASSERT_TRUE(fixture.indicator.SetDevice(InputDeviceIndicator::Keyboard));

    // Of 01010 only control 4 goes, with A's release; the stick's centre does not pass as a
    // release, so left stays held.
    Poll(fixture, {BPressed, LeftStickXCentre, AReleased});
    EXPECT_EQ(fixture.creature->Pending(), "01000") << "A released under the lock leaves no control held";
    EXPECT_EQ(fixture.indicator.GetCurrent(), InputDeviceIndicator::Keyboard);
}

TEST(GamepadInput, NothingIsPolledUntilARefreshFindsAPad)
{
    InputFixture fixture;
    FakePad& pad = *fixture.pads[0];
    EXPECT_EQ(fixture.indicator.GetDefaultDevice(), InputDeviceIndicator::Gamepad);
    pad.connected = false;
    fixture.input.RefreshDefaultDevice();
    EXPECT_EQ(fixture.indicator.GetDefaultDevice(), InputDeviceIndicator::Keyboard);
    fixture.input.Update(0.0f);
    fixture.input.Vibrate(1.0f, 1.0f);
    EXPECT_EQ(pad.pollCount, 0);
    EXPECT_TRUE(pad.vibrations.empty());

    pad.connected = true;
    fixture.input.Update(0.0f);
    EXPECT_EQ(pad.pollCount, 0) << "seen at the next refresh";
    fixture.input.RefreshDefaultDevice();
    fixture.input.Update(0.0f);
    EXPECT_EQ(pad.pollCount, 1);
}

TEST(GamepadInput, OnlyTheFirstConnectedPadIsPolledAndVibrates)
{
    InputFixture fixture(2);
    // The first pad drops out after start-up and no refresh follows, so the choice between pads is
    // made at the call itself.
    fixture.pads[0]->connected = false;
    fixture.input.Update(0.0f);
    fixture.input.Vibrate(0.25f, 0.5f);
    EXPECT_EQ(fixture.pads[0]->pollCount, 0);
    EXPECT_EQ(fixture.pads[1]->pollCount, 1);
    EXPECT_TRUE(fixture.pads[0]->vibrations.empty());
    EXPECT_EQ(fixture.pads[1]->vibrations, (std::vector<std::pair<float, float>>{{0.25f, 0.5f}}));
}
} // namespace
} // namespace Vermora::UserInput::Testing
