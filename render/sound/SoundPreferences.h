#pragma once

namespace Vermora
{
// The user's audio settings as the sound parts read them ("master-vol", "music-vol",
// "effects-vol", "have-music", "have-effects"); whoever owns the settings keeps this up to date.
struct SoundPreferences
{
    float masterVolume = 1.0f;
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
    bool haveMusic = true;
    bool haveEffects = true;
};

// floor(factor x 10000), the library's global volume unit.
unsigned GlobalVolumeOf(float factor);
// Writes the library's global stream volume.
void SetGlobalStreamVolume(float factor);
} // namespace Vermora
