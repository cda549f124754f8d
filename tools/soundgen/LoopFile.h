#pragma once

#include "tools/soundgen/Music.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vermora::SoundGen
{
// The mp3 as the game hears it: played through our audio layer at full volume and mixed offline,
// interleaved stereo float. Needs the layer initialised without a device.
std::vector<float> DecodeAsPlayed(const std::vector<uint8_t>& mp3);
// Frames by which the decoded audio lags the source near the frame (0 with gapless decoding),
// found by matching a window of the source against the decode.
int32_t FindDecodeOffset(const std::vector<float>& decoded, const std::vector<int16_t>& source, uint32_t aroundFrame);
// "<loops><loop begin=.. end=.. repeat="0"/></loops>" over the piece's body, in decoded bytes
// (frame x 4); raises std::runtime_error when the body does not lie inside the decoded length.
std::string LoopDescription(const LoopedPiece& piece, const std::vector<float>& decoded);
} // namespace Vermora::SoundGen
