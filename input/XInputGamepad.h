#pragma once

#include "input/GamepadRecord.h"
#include "input/IGamepad.h"

#include <Xinput.h>

#include <cstdint>

namespace Vermora::UserInput
{
// The first XInput pad that answers, of the four user slots, kept until a read of it fails.
class XInputGamepad : public IGamepad
{
public:
    static constexpr int32_t NoPad = -1;
    static constexpr int32_t SlotCount = 4;

    bool IsConnected() override;
    void Poll(std::vector<int32_t>& events) override;
    // Strengths outside 0..1 are clamped before they are scaled to the motors' 16 bits.
    void Vibrate(float left, float right) override;

    int32_t GetPadIndex() const { return padIndex; }

private:
    int32_t padIndex = NoPad;
    XINPUT_STATE current{};
    XINPUT_STATE previous{};
    GamepadRecord currentRecord;
    GamepadRecord previousRecord;
};
} // namespace Vermora::UserInput
