#pragma once

#include "tools/soundgen/Synth.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vermora::SoundGen
{
// A stereo piece laid out as intro, loop body, and a tail that repeats the body's start, so that
// the jump from the body's end back to its start is seamless.
struct LoopedPiece
{
    std::vector<int16_t> samples; // interleaved stereo
    uint32_t introFrames = 0;
    uint32_t bodyFrames = 0;
};

struct TrackStyle
{
    std::string name;
    float bpm;
    float rootHz; // of the bass
    bool minor;
    bool drums;
    Wave lead;      // the theme's voice
    bool arpeggio;  // chord tones running in eighths under the theme
    bool drivenBass; // the bass on every eighth instead of the beats
};

// The music tracks of the data set: berserk_mode, loading, eggmans (the editor), menu, eda (the
// credits), level_calm, level_tense ("credits" is shipped as a copy of "eda"). Each has a theme of
// its own, an eight-bar tune stated over and over in changing voices; the loop body runs at least
// 30 s before it repeats.
const std::vector<TrackStyle>& TrackStyles();
LoopedPiece ComposeTrack(const TrackStyle& style);
// The static noise: crackle over filtered noise, looped whole (intro 0).
LoopedPiece ComposeStatic();
} // namespace Vermora::SoundGen
