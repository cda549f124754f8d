#pragma once

#include <cstdint>

namespace Vermora::Virevoru
{
// How the settings items show preferences: on/off sets use index 0 for on; sliders have 13 steps
// of 1/12, doubled for sensitivities.

constexpr int32_t OnOffIndex(bool on)
{
    return on ? 0 : 1;
}
constexpr bool IsOnIndex(int32_t index)
{
    return index == 0;
}

float VolumeOfIndex(int32_t index);
int32_t IndexOfVolume(float volume);
float SensitivityOfIndex(int32_t index);
int32_t IndexOfSensitivity(float sensitivity);

// Mouse buttons offer the actions 1, 4, 5, 6, 0; gamepad buttons 1, 4, 5, 0. Unknown indexes
// store 0; unknown codes show as -1.
int32_t MouseActionOfIndex(int32_t index);
int32_t IndexOfMouseAction(int32_t code);
int32_t GamepadActionOfIndex(int32_t index);
int32_t IndexOfGamepadAction(int32_t code);
} // namespace Vermora::Virevoru
