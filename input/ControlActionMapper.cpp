/*
 * Turns one gamepad code at a time into pending inputs of a creature. A button code is looked up
 * in the settings and gives an action number; a stick or d-pad code is first reduced to its axis,
 * whose first, centre and second codes then set or clear a pair of opposite inputs. The mapper
 * holds nothing but a reference to the settings and reads them at each call, so a changed binding
 * counts from the next code on.
 */
#include "input/ControlActionMapper.h"

#include "account/UserSettings.h"
#include "game/objects/base/Creature.h"
#include "input/GamepadEvent.h"
#include "input/PlayerCreature.h"

namespace Vermora::UserInput
{
using namespace GamepadEvent;

namespace
{
// The axis (its first code) a stick or d-pad code belongs to, or -1.
int32_t AxisOf(int32_t code)
{
    // An axis covers three consecutive codes from the one listed: LeftStickRight (6) lies in 4 to
    // 6 and gives LeftStickLeft (4).
    constexpr int32_t Axes[] = {LeftStickLeft, LeftStickUp, RightStickLeft, RightStickUp, PadLeft, PadUp};
    for (int32_t axis : Axes)
    {
        if (code >= axis && code < axis + 3)
            return axis;
    }
    return -1;
}

bool IsHorizontal(int32_t axis)
{
    return axis == LeftStickLeft || axis == RightStickLeft || axis == PadLeft;
}
} // namespace

void ControlActionMapper::Apply(int32_t code, Game::Creature& creature) const
{
    if (IsButton(code))
    {
        ApplyButton(code, creature);
        return;
    }
    int32_t axis = AxisOf(code);
    if (axis < 0)
        return;
    if (IsPlayerWorm(creature))
    {
        // A worm only turns, so vertical codes end here; the right stick also needs its setting.
        bool rightStick = axis == RightStickLeft;
        if (IsHorizontal(axis) && (!rightStick || settings.player1Gamepad.isRightStickEnabled))
            ApplyTurn(axis, code, creature);
    }
    else if (IsHorizontal(axis))
    {
        ApplyTurn(axis, code, creature);
    }
    else
    {
        ApplyForwardBack(axis, code, creature);
    }
}

void ControlActionMapper::ApplyRelease(int32_t code, Game::Creature& creature) const
{
    // The parity test means release for button codes alone: LeftStickLeft (4) is even too, yet it
    // is a direction.
    if (IsButton(code) && !IsPress(code))
        ApplyButton(code, creature);
}

int32_t ControlActionMapper::ActionOf(int32_t code) const
{
    const UserAccount::GamepadPreferences& pad = settings.player1Gamepad;
    // Clearing the lowest bit folds a press onto its release code, so APressed (31) is looked up
    // as AReleased (30).
    switch (code & ~1)
    {
    case LtReleased:
        return pad.lt;
    case RtReleased:
        return pad.rt;
    case LbReleased:
        return pad.lb;
    case RbReleased:
        return pad.rb;
    case AReleased:
        return pad.a;
    case BReleased:
        return pad.b;
    case XReleased:
        return pad.x;
    case YReleased:
        return pad.y;
    default:
        return 0;
    }
}

void ControlActionMapper::ApplyButton(int32_t code, Game::Creature& creature) const
{
    int32_t action = ActionOf(code);
    // Other action numbers, and the 0 that Start and Back give, change nothing.
    if (action == 1 || action == 4 || action == 5)
        creature.SetPendingInput(action, IsPress(code));
}

void ControlActionMapper::ApplyTurn(int32_t axisCode, int32_t code, Game::Creature& creature)
{
    if (code == axisCode)
    {
        if (!creature.GetInput2())
            SetPendingTurn(creature, true, false);
    }
    else if (code == axisCode + 2)
    {
        if (!creature.GetInput3())
            SetPendingTurn(creature, false, true);
    }
    else
    {
        // The centre code does not tell which side was left, so both turns are cleared.
        SetPendingTurn(creature, false, false);
    }
}

void ControlActionMapper::ApplyForwardBack(int32_t axisCode, int32_t code, Game::Creature& creature)
{
    if (code == axisCode)
    {
        if (!creature.GetInput1())
        {
            creature.SetPendingInput(1, true);
            // The opposite input is cleared here because a stick thrown across between two polls
            // reports no centre code.
            creature.SetPendingInput(4, false);
        }
    }
    else if (code == axisCode + 2)
    {
        if (!creature.GetInput4())
        {
            creature.SetPendingInput(4, true);
            creature.SetPendingInput(1, false);
        }
    }
    else
    {
        creature.SetPendingInput(1, false);
        creature.SetPendingInput(4, false);
    }
}
} // namespace Vermora::UserInput
