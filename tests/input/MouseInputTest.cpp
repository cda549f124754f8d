/*
 * Sends mouse motion, buttons and cursor positions through the fixture and checks the controls
 * left pending, or the calls logged. In play, motion gathers as counts until a threshold turns the
 * creature, and input.Update later lets the turn go. With the cursor shown, events go to the
 * renderer's handlers and steering stops. Motion steers only when the mouse is the current device,
 * so PlayFixture arranges that before most tests.
 */
#include "input/MouseInput.h"

#include "engine/input/Event.h"
#include "tests/input/InputFixture.h"

#include <gtest/gtest.h>

namespace Vermora::UserInput::Testing
{
namespace
{
using Corvane::Input::Event;
using namespace Virevoru;

constexpr int32_t Left = 0;
constexpr int32_t Right = 1;

// In play with the mouse already the current device.
struct PlayFixture : InputFixture
{
    PlayFixture()
    {
        core.Switch(ModeGame);
        // The keyboard is current after start-up: the mouse takes over through its window.
        indicator.SetDevice(InputDeviceIndicator::Mouse);
        for (int i = 0; i < 81; ++i)
            indicator.SetDevice(InputDeviceIndicator::Mouse);
        // The 2.0 step is the wait that outlasts the switch lock in the keyboard tests, so turns
        // are not held back when a test begins.
        indicator.Update(1.0f);
        indicator.Update(2.0f);
        TakeLog();
    }
};

struct ThresholdCase
{
    // The threshold is 5 divided by the square of this, rounded down: 1 gives 5, 2 gives 1.25 and
    // so 1, and 1/6 gives 5 x 36 = 180.
    float sensibility;
    float motion; // to the right, each counted twice
    // Counts add up across motions the same way: 44 motions of 2.0 make 176 and fall short of 180,
    // and the 45th reaches it.
    int motions;
    bool turns;
};

// A zero sensitivity is taken as the slider's lowest step, 1/6: threshold 180, not infinite.
const ThresholdCase ThresholdCases[] = {
    {1.0f, 2.0f, 1, false}, // 4 counts, threshold 5
    {1.0f, 2.5f, 1, true},  // 5 counts reach it
    {2.0f, 0.5f, 1, true},  // threshold floor(1.25) = 1
    {2.0f, 0.4f, 1, false}, // 0.8 counts
    {0.0f, 2.0f, 44, false}, {0.0f, 2.0f, 45, true},
};

TEST(MouseInput, SmallMotionsDoNotTurnBelowTheThreshold)
{
    for (const ThresholdCase& c : ThresholdCases)
    {
        PlayFixture fixture;
        fixture.settings.mouse.sensibility = c.sensibility;
        for (int i = 0; i < c.motions; ++i)
            fixture.Motion(c.motion);
        EXPECT_EQ(fixture.creature->Pending(), c.turns ? "00100" : "00000")
            << "sensibility " << c.sensibility << " motions " << c.motions << " x " << c.motion;
    }
}

TEST(MouseInput, SteeringTurnsBothWaysAndReleasesAfterTheHoldTime)
{
    PlayFixture fixture;
    // Counted twice, this makes 6 and passes the threshold of 5.
    fixture.Motion(-3.0f);
    EXPECT_EQ(fixture.creature->Pending(), "01000");
    EXPECT_EQ(fixture.indicator.GetLastUsed(), InputDeviceIndicator::Mouse);
    // A motion back the other way starts from nothing and counts once.
    fixture.Motion(4.0f);
    EXPECT_EQ(fixture.creature->Pending(), "01000");
    // Each reversal drops the gathered counts. This one counts 4 and changes nothing; the next
    // counts 5, reaches the threshold and replaces the left turn with a right one.
    fixture.Motion(-4.0f);
    fixture.Motion(5.0f);
    EXPECT_EQ(fixture.creature->Pending(), "00100");

    fixture.input.Update(0.05f);
    EXPECT_EQ(fixture.creature->Pending(), "00100");
    // The turn outlives 0.05 but not 0.07 in total, so the hold time ends between the two.
    fixture.input.Update(0.02f);
    EXPECT_EQ(fixture.creature->Pending(), "00000");
}

TEST(MouseInput, TheLeftButtonHeldTurnsAtOnceAndPushesForward)
{
    PlayFixture fixture;
    fixture.Mouse(Event::ButtonDown, Left);
    // Only 1 count, which would not turn without the button held.
    fixture.Motion(-0.5f);
    EXPECT_EQ(fixture.creature->Pending(), "11000");
}

TEST(MouseInput, NoSteeringWhileTheCursorIsShownOrOutsidePlay)
{
    PlayFixture fixture;
    fixture.core.Switch(ModeGameMenu);
    EXPECT_EQ(fixture.TakeLog(), (Log{"window Release"}));
    // Far above the threshold, so a zero result means the motion was ignored and not merely too
    // small.
    fixture.Motion(10.0f);
    EXPECT_EQ(fixture.creature->Pending(), "00000");

    fixture.core.Switch(ModeGame);
    fixture.settings.mouse.isFirstPlayer = false;
    fixture.Motion(10.0f);
    EXPECT_EQ(fixture.creature->Pending(), "00000");
}

TEST(MouseInput, SharpTurnsNeedMoreThan120CountsInOneWindow)
{
    PlayFixture fixture;
    fixture.settings.mouse.isSharpTurns = true;
    fixture.creature->MakeWorm();
    fixture.Motion(-60.0f);
    fixture.Motion(-60.0f);
    fixture.input.Update(0.1f);
    // A probe too small for the normal threshold: it can turn only if the window just closed
    // started a sharp turn.
    fixture.Motion(-0.1f);
    EXPECT_EQ(fixture.creature->Pending(), "00000") << "120 counts are no sharp turn";

    fixture.Motion(-121.0f);
    fixture.input.Update(0.1f);
    // The turn timer released the turn; a sharp turn steers without a threshold and pushes forward.
    fixture.Motion(-0.1f);
    EXPECT_EQ(fixture.creature->Pending(), "11000");

    fixture.input.Update(0.1f);
    // The window before this held only 0.1, so normal steering is back: 10 counts turn left, and
    // the forward digit stays 0.
    fixture.Motion(-5.0f);
    EXPECT_EQ(fixture.creature->Pending(), "01000") << "a quiet window ends the sharp turn";
}

TEST(MouseInput, ADoubleClickTogglesItsControl)
{
    PlayFixture fixture;
    // The value is the control's number, so the fourth digit flips with each double click and
    // stays set between them.
    fixture.settings.mouse.doubleRightButton = 4;
    fixture.Mouse(Event::DoubleClick, Right);
    EXPECT_EQ(fixture.creature->Pending(), "00010");
    fixture.Tick();
    fixture.Mouse(Event::DoubleClick, Right);
    EXPECT_EQ(fixture.creature->Pending(), "00000");
}

TEST(MouseInput, ButtonsApplyTheirActionsOnPressAndRelease)
{
    PlayFixture fixture;
    fixture.Mouse(Event::ButtonDown, Left);
    fixture.Mouse(Event::ButtonDown, Right);
    EXPECT_EQ(fixture.creature->Pending(), "10010");
    fixture.Mouse(Event::ButtonUp, Left);
    // Releasing the left button sends the same dialogue key as Enter, and clears only its own
    // control while the right one stays held.
    EXPECT_EQ(fixture.TakeLog(), (Log{"core DialogueKey false true"}));
    EXPECT_EQ(fixture.creature->Pending(), "00010");
}

TEST(MouseInput, TheMenuKeyFiresOncePerClickOnTheRelease)
{
    PlayFixture fixture;
    // Here 6 selects the menu key and not a control.
    fixture.settings.mouse.middleButton = 6;
    fixture.Mouse(Event::ButtonDown, 2);
    EXPECT_TRUE(fixture.TakeLog().empty());
    fixture.Mouse(Event::ButtonUp, 2);
    EXPECT_EQ(fixture.TakeLog(), (Log{"core DialogueKey false true", "core MenuKey"}));
}

TEST(MouseInput, TheCursorGoesToTheRenderersHandlersWhileShown)
{
    InputFixture fixture;
    fixture.core.Switch(ModeMainMenu);
    fixture.renderer.handles = true;
    fixture.TakeLog();
    fixture.Cursor(10, 20);
    fixture.Mouse(Event::ButtonDown, Left);
    // The window's Selection flag follows whether the renderer handled the event, so it must now
    // turn false. The button calls reuse the last cursor position, 10,20.
    fixture.renderer.handles = false;
    fixture.Mouse(Event::ButtonUp, Right);
    EXPECT_EQ(fixture.TakeLog(),
              (Log{"renderer Move 10,20", "window Selection true", "renderer Down 10,20 true", "window Selection true",
                   "renderer Up 10,20 false", "window Selection false", "core DialogueKey false true"}));
    EXPECT_EQ(fixture.creature->Pending(), "00000") << "no button actions outside play";
}

TEST(MouseInput, TheCursorIsCapturedInPlayOnly)
{
    InputFixture fixture;
    fixture.core.Switch(ModeStart);
    fixture.core.Switch(ModeMainMenu);
    fixture.core.Switch(ModeGame);
    fixture.core.Switch(ModeGameMenu);
    // The window is called only when the cursor's state changes: start and main menu both show it,
    // so they share one Release.
    EXPECT_EQ(fixture.TakeLog(), (Log{"window Release", "window Capture", "window Release"}));
}
} // namespace
} // namespace Vermora::UserInput::Testing
