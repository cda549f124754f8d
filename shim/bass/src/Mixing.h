#pragma once

#include "MixerState.h"

namespace BassLayer
{
// Adds frames stereo frames of every playing channel into out (zeroed first), firing the
// streams' syncs at the frames they are armed at, and limits the sum to the output's ceiling.
// Called with the lock held.
void MixFrames(MixerState& state, float* out, uint32_t frames);
// Moves the channel to the frame; the next read starts there.
void SetChannelFrame(Channel& channel, uint64_t frame);
} // namespace BassLayer
