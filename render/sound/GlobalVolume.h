#pragma once

namespace Vermora
{
// floor(factor x 10000), the library's global volume unit.
unsigned GlobalVolumeOf(float factor);
// Writes the library's global stream volume.
void SetGlobalStreamVolume(float factor);
} // namespace Vermora
