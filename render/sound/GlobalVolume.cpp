/*
 * Turns a volume factor into the integer scale BASS expects, so 0.5 becomes 5000, and applies it
 * to its streams.
 */
#include "render/sound/GlobalVolume.h"

#include <bass.h>

#include <cmath>

namespace Vermora
{
unsigned GlobalVolumeOf(float factor)
{
    return unsigned(std::floor(factor * 10000.0f));
}

void SetGlobalStreamVolume(float factor)
{
    BASS_SetConfig(BASS_CONFIG_GVOL_STREAM, GlobalVolumeOf(factor));
}
} // namespace Vermora
