#pragma once

#include <Xinput.h>

#include <array>
#include <cstdint>
#include <vector>

namespace Vermora::UserInput
{
// The 28 flags the XInput pad compares between polls. An axis is three flags: its first
// direction (left or up), the centre and its second direction (right or down).
struct GamepadRecord
{
    using Axis = std::array<bool, 3>;

    static constexpr int StickDeadZone = 10000;
    static constexpr int TriggerThreshold = 15;

    // Sticks beyond the dead zone (strictly), triggers above the threshold.
    static GamepadRecord FromState(const XINPUT_GAMEPAD& pad);
    // Appends the event codes of the changes from previous to this record, in the pad's order:
    // triggers and shoulders, the six axes, then Start, Back, A, B, X, Y.
    void AppendChanges(const GamepadRecord& previous, std::vector<int32_t>& events) const;

    bool lt = false;
    bool rt = false;
    bool lb = false;
    bool rb = false;
    Axis leftX{};
    Axis leftY{};
    Axis rightX{};
    Axis rightY{};
    Axis padX{};
    Axis padY{};
    bool start = false;
    bool back = false;
    bool a = false;
    bool b = false;
    bool x = false;
    bool y = false;
};
} // namespace Vermora::UserInput
