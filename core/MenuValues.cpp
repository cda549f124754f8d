/*
 * Converts between menu positions and stored preference values, in both directions. Sliders use
 * arithmetic, while button actions use two small tables in which the position is the menu index.
 * No state is kept, so the calls depend on their arguments alone.
 */
#include "core/MenuValues.h"

#include <array>
#include <bit>
#include <cmath>

namespace Vermora::Virevoru
{
namespace
{
// 1/12 in binary32.
const float SliderStep = std::bit_cast<float>(uint32_t(0x3DAAAAAB));

constexpr std::array<int32_t, 5> MouseActions = {1, 4, 5, 6, 0};
constexpr std::array<int32_t, 4> GamepadActions = {1, 4, 5, 0};

template <size_t N> int32_t ActionOfIndex(const std::array<int32_t, N>& actions, int32_t index)
{
    return index >= 0 && index < int32_t(N) ? actions[size_t(index)] : 0;
}

template <size_t N> int32_t IndexOfAction(const std::array<int32_t, N>& actions, int32_t code)
{
    for (size_t i = 0; i < N; ++i)
    {
        if (actions[i] == code)
            return int32_t(i);
    }
    return -1;
}
} // namespace

float VolumeOfIndex(int32_t index)
{
    return float(index) * SliderStep;
}

int32_t IndexOfVolume(float volume)
{
    // Adding a half before the floor picks the nearest step and absorbs float error: index 7 is
    // stored as about 0.583, which gives about 7.5 here and so 7 again.
    return int32_t(std::floor(volume * 12.0f + 0.5f));
}

float SensitivityOfIndex(int32_t index)
{
    float share = float(index) * SliderStep;
    return share + share;
}

int32_t IndexOfSensitivity(float sensitivity)
{
    return int32_t(std::floor(sensitivity * 6.0f + 0.5f));
}

int32_t MouseActionOfIndex(int32_t index)
{
    return ActionOfIndex(MouseActions, index);
}

int32_t IndexOfMouseAction(int32_t code)
{
    return IndexOfAction(MouseActions, code);
}

int32_t GamepadActionOfIndex(int32_t index)
{
    return ActionOfIndex(GamepadActions, index);
}

int32_t IndexOfGamepadAction(int32_t code)
{
    return IndexOfAction(GamepadActions, code);
}
} // namespace Vermora::Virevoru
