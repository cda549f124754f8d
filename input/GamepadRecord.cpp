/*
 * Reduces a raw XInput state to flags and turns the difference between two sets of flags into
 * gamepad codes. A button or direction that is merely held gives no code, since unchanged flags
 * are skipped. Both steps rest on the code layout: a press is the release code plus one, and an
 * axis's three flags stand at offsets 0 to 2 from its first code.
 */
#include "input/GamepadRecord.h"

#include "input/GamepadEvent.h"

namespace Vermora::UserInput
{
namespace
{
// Negative beyond the dead zone first, positive second.
GamepadRecord::Axis StickAxis(int value, bool positiveFirst)
{
    // Both comparisons are strict: -10000 and 10000 still count as centre, 10001 is positive.
    bool negative = value < -GamepadRecord::StickDeadZone;
    bool positive = value > GamepadRecord::StickDeadZone;
    bool first = positiveFirst ? positive : negative;
    bool second = positiveFirst ? negative : positive;
    return {first, !first && !second, second};
}

GamepadRecord::Axis PadAxis(WORD buttons, WORD firstBit, WORD secondBit)
{
    bool first = (buttons & firstBit) != 0;
    bool second = (buttons & secondBit) != 0;
    // Unlike a stick, a d-pad axis can have both directions set at once if both bits are.
    return {first, !first && !second, second};
}

void AppendButton(bool previous, bool current, int32_t releasedCode, std::vector<int32_t>& events)
{
    // A going down gives 30 + 1 = 31, and coming up gives 30.
    if (previous && !current)
        events.push_back(releasedCode);
    else if (!previous && current)
        events.push_back(releasedCode + 1);
}

// At most one event per axis: the direction or the centre that became true.
void AppendAxis(const GamepadRecord::Axis& previous, const GamepadRecord::Axis& current, int32_t firstCode,
                std::vector<int32_t>& events)
{
    // Directions are tried before the centre. If both directions of an axis become true in one
    // poll, the first one is reported.
    constexpr int Order[] = {0, 2, 1};
    for (int flag : Order)
    {
        // The left stick thrown from right to left goes from {0, 0, 1} to {1, 0, 0} and gives 4 +
        // 0 = LeftStickLeft, with no centre code between. Against a default record, whose axis
        // flags are all false, a resting axis gives its centre code.
        if (current[flag] && !previous[flag])
        {
            events.push_back(firstCode + flag);
            return;
        }
    }
}
} // namespace

GamepadRecord GamepadRecord::FromState(const XINPUT_GAMEPAD& pad)
{
    WORD buttons = pad.wButtons;
    GamepadRecord record;
    // A trigger value of 15 is still released, 16 is pressed.
    record.lt = pad.bLeftTrigger > TriggerThreshold;
    record.rt = pad.bRightTrigger > TriggerThreshold;
    record.lb = (buttons & XINPUT_GAMEPAD_LEFT_SHOULDER) != 0;
    record.rb = (buttons & XINPUT_GAMEPAD_RIGHT_SHOULDER) != 0;
    // Y is positive upwards, and up is the axis's first direction.
    record.leftX = StickAxis(pad.sThumbLX, false);
    record.leftY = StickAxis(pad.sThumbLY, true);
    record.rightX = StickAxis(pad.sThumbRX, false);
    record.rightY = StickAxis(pad.sThumbRY, true);
    record.padX = PadAxis(buttons, XINPUT_GAMEPAD_DPAD_LEFT, XINPUT_GAMEPAD_DPAD_RIGHT);
    record.padY = PadAxis(buttons, XINPUT_GAMEPAD_DPAD_UP, XINPUT_GAMEPAD_DPAD_DOWN);
    record.start = (buttons & XINPUT_GAMEPAD_START) != 0;
    record.back = (buttons & XINPUT_GAMEPAD_BACK) != 0;
    record.a = (buttons & XINPUT_GAMEPAD_A) != 0;
    record.b = (buttons & XINPUT_GAMEPAD_B) != 0;
    record.x = (buttons & XINPUT_GAMEPAD_X) != 0;
    record.y = (buttons & XINPUT_GAMEPAD_Y) != 0;
    return record;
}

void GamepadRecord::AppendChanges(const GamepadRecord& previous, std::vector<int32_t>& events) const
{
    using namespace GamepadEvent;
    // Changes found by one poll come out in this fixed order, whatever order they happened in.
    AppendButton(previous.lt, lt, LtReleased, events);
    AppendButton(previous.rt, rt, RtReleased, events);
    AppendButton(previous.lb, lb, LbReleased, events);
    AppendButton(previous.rb, rb, RbReleased, events);
    AppendAxis(previous.leftX, leftX, LeftStickLeft, events);
    AppendAxis(previous.leftY, leftY, LeftStickUp, events);
    AppendAxis(previous.rightX, rightX, RightStickLeft, events);
    AppendAxis(previous.rightY, rightY, RightStickUp, events);
    AppendAxis(previous.padX, padX, PadLeft, events);
    AppendAxis(previous.padY, padY, PadUp, events);
    AppendButton(previous.start, start, StartReleased, events);
    AppendButton(previous.back, back, BackReleased, events);
    AppendButton(previous.a, a, AReleased, events);
    AppendButton(previous.b, b, BReleased, events);
    AppendButton(previous.x, x, XReleased, events);
    AppendButton(previous.y, y, YReleased, events);
}
} // namespace Vermora::UserInput
