#pragma once

#include "MixerState.h"

#include <cstddef>
#include <memory>

namespace BassLayer
{
// RIFF/WAVE from memory; null when it is not a WAV of one or two channels.
std::shared_ptr<Sound> DecodeWav(const void* data, size_t size);
// MPEG audio from memory, decoded whole to 16-bit and kept as float; null when nothing decodes.
std::shared_ptr<Sound> DecodeMp3(const void* data, size_t size);
} // namespace BassLayer
