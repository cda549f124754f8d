/*
 * Checks what the ScriptService answers to scripts from the state of the renderer, the player
 * name, the dialogues and the input devices. The tests change that state directly between calls
 * and expect the next answer to follow it.
 */
#include "core/ScriptService.h"

#include "input/InputDeviceIndicator.h"
#include "tests/core/support/FakeDialogues.h"
#include "tests/core/support/FakePresentation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vermora::Virevoru::Testing
{
namespace
{
class ScriptServiceTest : public ::testing::Test
{
protected:
    // Declared before the service, which is built from these members and must not outlive them.
    std::string name = "Ann";
    FakeRenderer renderer;
    FakeDialogues dialogues;
    InputDeviceIndicator devices;
    ScriptService service{renderer, name, dialogues, devices};
};
} // namespace

TEST_F(ScriptServiceTest, PlayerNameIsReadOnEveryCall)
{
    std::string text;
    service.GetPlayerName(text);
    EXPECT_EQ(text, "Ann");
    name = "Bob";
    service.GetPlayerName(text);
    EXPECT_EQ(text, "Bob");
}

TEST_F(ScriptServiceTest, ControlDevices)
{
    // A marker value: if the service wrote nothing, the text would still be there.
    std::string device = "unchanged";
    devices.SetDefaultDevice(InputDeviceIndicator::Gamepad);
    service.GetControlDevice(device);
    EXPECT_EQ(device, "gamepad") << "automatic names the default device";
    service.GetDefaultDevice(device);
    EXPECT_EQ(device, "gamepad");
    devices.SetDefaultDevice(InputDeviceIndicator::Keyboard);
    service.GetDefaultDevice(device);
    EXPECT_EQ(device, "keyboard");

    // From here on a device is chosen explicitly, so the answer no longer comes from the automatic
    // choice.
    ASSERT_TRUE(devices.SetDevice(InputDeviceIndicator::Keyboard));
    service.GetControlDevice(device);
    EXPECT_EQ(device, "keyboard");
}

TEST_F(ScriptServiceTest, WriggleRatingRoundsUpWhileRating)
{
    // A fraction rounds up, 3.2 to 4, while a whole 3.0 stays 3. The value is ignored until the
    // rating flag is set.
    renderer.wriggle.ratingValue = 3.2f;
    EXPECT_EQ(service.GetPlayerWriggleRating(), 0) << "no rating while the hint does not rate";
    renderer.wriggle.rating = true;
    EXPECT_EQ(service.GetPlayerWriggleRating(), 4);
    renderer.wriggle.ratingValue = 3.0f;
    EXPECT_EQ(service.GetPlayerWriggleRating(), 3);

    renderer.wriggle.shown = true;
    service.HideWriggleHelper();
    EXPECT_FALSE(renderer.wriggle.shown);
}

TEST_F(ScriptServiceTest, DialogueModes)
{
    // While a dialogue is active, mode 2 is dropped, so "a" leaves no entry; mode 0 follows and
    // mode 1 overlaps. Once none is active, mode 2 runs like mode 0.
    dialogues.active = true;
    service.ExecuteDialog("a", 2);
    service.ExecuteDialog("b", 0);
    service.ExecuteDialog("c", 1);
    dialogues.active = false;
    service.ExecuteDialog("d", 2);
    EXPECT_EQ(dialogues.log, (std::vector<std::string>{"Run b bg follow", "Run c bg overlap", "Run d bg follow"}));
}

} // namespace Vermora::Virevoru::Testing
