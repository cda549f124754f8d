/*
 * Checks which pad is polled when a Steam controller and an XInput pad are both present. The Steam
 * one comes first and only prints its actions; once it is gone, refreshing the default device lets
 * the XInput pad steer.
 */
#include "input/SteamGamepad.h"

#include "input/Gamepads.h"
#include "tests/input/InputFixture.h"

#include <SteamShimTesting.h>
#include <XInputShimTesting.h>
#include <gtest/gtest.h>

namespace Vermora::UserInput::Testing
{
namespace
{
namespace Steam = SteamShim::Testing;

// A Steam client with one controller, for the test's length.
struct SteamClient
{
    SteamClient()
    {
        Steam::Client client;
        client.controllers = {7};
        Steam::StartClient(client);
        SteamAPI_Init();
    }
    // Runs even when an assertion leaves the test early, so no later test finds the client
    // running.
    ~SteamClient() { Steam::StopClient(); }
};

TEST(SteamGamepad, WithoutSteamOnlyTheXInputPadIsMade)
{
    EXPECT_EQ(MakeGamepads().size(), 1u);
}

TEST(SteamGamepad, AConnectedSteamControllerIsPolledInsteadAndOnlyPrintsItsActions)
{
    SteamClient steam;
    XInputShim::Testing::VirtualPad pad;
    ASSERT_TRUE(pad.IsPlugged());
    pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    {
        // The inner scope destroys the fixture while the client still runs, so the shutdown call
        // can be counted after it.
        InputFixture fixture(MakeGamepads());
        EXPECT_EQ(Steam::GetCalls().controllerInit, 1);
        fixture.core.Switch(Virevoru::ModeGame);

        Steam::GetClient().digitalActions["turn_left"] = true;
        Steam::GetClient().digitalActions["sharp_turns"] = true;
        testing::internal::CaptureStdout();
        fixture.input.Update(0.0f);
        // Nothing changed since the last poll, so this one prints nothing; only changes are
        // printed.
        fixture.input.Update(0.0f);
        Steam::GetClient().digitalActions["turn_left"] = false;
        fixture.input.Update(0.0f);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "TurnLeft ON\nSharpTurns ON\nTurnLeft OFF\n");
        EXPECT_EQ(fixture.creature->Pending(), "00000") << "the XInput pad is not polled";
        EXPECT_EQ(Steam::GetCalls().controllerRunFrame, 3);

        Steam::GetClient().controllers.clear();
        fixture.input.RefreshDefaultDevice();
        // A has been held since before the fixture existed, and still counts at this pad's first
        // poll.
        fixture.input.Update(0.0f);
        EXPECT_EQ(fixture.creature->Pending(), "00010") << "A's default action, from the XInput pad";
    }
    EXPECT_EQ(Steam::GetCalls().controllerShutdown, 1);
}
} // namespace
} // namespace Vermora::UserInput::Testing
