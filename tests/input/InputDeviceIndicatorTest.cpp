/*
 * Checks how control passes between keyboard, gamepad and mouse. With no lock running, keyboard
 * and gamepad take over at once and then lock the others out, while the mouse must first ask often
 * enough within a window of one second. Time moves only through Update, so the tests can place a
 * request exactly before or after a limit.
 */
#include "input/InputDeviceIndicator.h"

#include <gtest/gtest.h>

namespace Vermora
{
namespace
{
using Device = InputDeviceIndicator::Device;

// The state input start-up leaves: keyboard current and default.
InputDeviceIndicator Started()
{
    InputDeviceIndicator indicator;
    EXPECT_TRUE(indicator.SetDevice(Device::Keyboard));
    EXPECT_FALSE(indicator.IsLocked()) << "the first device takes over without a lock";
    return indicator;
}

// Mouse requests: the first opens the window, the rest are counted.
void MouseRequests(InputDeviceIndicator& indicator, int count)
{
    for (int i = 0; i < count; ++i)
        EXPECT_FALSE(indicator.SetDevice(Device::Mouse));
}
} // namespace

TEST(InputDeviceIndicator, ASwitchLocksOutEveryOtherDeviceForTwoSeconds)
{
    InputDeviceIndicator indicator = Started();
    // Asking again for the current device sets no lock, or the gamepad would be refused next.
    EXPECT_TRUE(indicator.SetDevice(Device::Keyboard));
    EXPECT_TRUE(indicator.SetDevice(Device::Gamepad));
    EXPECT_EQ(indicator.GetCurrent(), Device::Gamepad);
    EXPECT_TRUE(indicator.IsLocked());
    EXPECT_FALSE(indicator.SetDevice(Device::Keyboard)) << "the device that held control before";
    EXPECT_TRUE(indicator.SetDevice(Device::Gamepad)) << "the current device is always granted";
    // 200 requests would be far over the mouse's limit if they counted.
    MouseRequests(indicator, 200);

    indicator.Update(1.5f);
    EXPECT_FALSE(indicator.SetDevice(Device::Keyboard));
    EXPECT_EQ(indicator.GetCurrent(), Device::Gamepad) << "mouse requests under the lock are not counted";
    // 1.5 and 0.5 make exactly two seconds, and the lock ends at that point, not after it.
    indicator.Update(0.5f);
    EXPECT_FALSE(indicator.IsLocked());
    EXPECT_TRUE(indicator.SetDevice(Device::Keyboard));
    EXPECT_TRUE(indicator.IsLocked());
}

TEST(InputDeviceIndicator, TheMouseNeedsMoreThanEightyRequestsInItsWindow)
{
    struct Case
    {
        int requests; // including the one that opens the window
        bool takesOver;
    };
    // The opening request does not count: 81 requests leave 80, which is not more than 80, and 82
    // leave 81.
    for (Case c : {Case{81, false}, Case{82, true}, Case{500, true}})
    {
        InputDeviceIndicator indicator = Started();
        MouseRequests(indicator, c.requests);
        indicator.Update(0.75f);
        EXPECT_EQ(indicator.GetCurrent(), Device::Keyboard) << "not before the window ends";
        indicator.Update(0.25f);
        EXPECT_EQ(indicator.GetCurrent(), c.takesOver ? Device::Mouse : Device::Keyboard) << c.requests;
        EXPECT_EQ(indicator.IsLocked(), c.takesOver);
    }
}

TEST(InputDeviceIndicator, ANewMouseWindowStartsTheCountAgain)
{
    InputDeviceIndicator indicator = Started();
    // Two windows of 60 would pass 80 together, so a count carried over would let the mouse in.
    MouseRequests(indicator, 60);
    indicator.Update(1.0f);
    MouseRequests(indicator, 60);
    indicator.Update(1.0f);
    EXPECT_EQ(indicator.GetCurrent(), Device::Keyboard);
}

TEST(InputDeviceIndicator, TheMouseTakesANoneDeviceAtOnce)
{
    // Started is skipped here, as the fresh indicator must still have no device.
    InputDeviceIndicator indicator;
    EXPECT_TRUE(indicator.SetDevice(Device::Mouse));
    EXPECT_FALSE(indicator.IsLocked());
    EXPECT_FALSE(indicator.SetDevice(Device::None)) << "none is not a device to switch to";
    EXPECT_FALSE(indicator.SetDevice(7));
    EXPECT_EQ(indicator.GetCurrent(), Device::Mouse);
}

TEST(InputDeviceIndicator, TimersStandStillWithoutUpdates)
{
    // Outside play the Core does not update the indicator: the lock simply waits.
    InputDeviceIndicator indicator = Started();
    indicator.SetDevice(Device::Gamepad);
    indicator.Update(1.0f);
    EXPECT_FALSE(indicator.SetDevice(Device::Keyboard));
    indicator.Update(1.0f);
    EXPECT_TRUE(indicator.SetDevice(Device::Keyboard));
}
} // namespace Vermora
