#pragma once

#include "MixerState.h"

#include <cstddef>
#include <memory>

namespace BassLayer
{
// RIFF/WAVE from memory, any sample format kept as 16-bit; float data that is not finite becomes
// silence and the rest is held to full scale. Null when it is not a WAV of one or two channels.
std::shared_ptr<Sound> DecodeWav(const void* data, size_t size);
// MPEG audio from memory, decoded whole to 16-bit; null when nothing decodes.
std::shared_ptr<Sound> DecodeMp3(const void* data, size_t size);
} // namespace BassLayer
