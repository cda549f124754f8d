#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <sys/types.h>

namespace Vermora::SoundGen
{
// Starts lame on the stereo 16-bit PCM (written beside the target as .raw): MPEG-1 layer III,
// 44.1 kHz joint stereo 128 kbit/s with the encoder tag kept for gapless decoding.
pid_t StartMp3Encoding(const std::vector<int16_t>& stereo, const std::filesystem::path& rawPath, const std::filesystem::path& mp3Path);
// Waits for the encoder; raises std::runtime_error when it failed.
void FinishMp3Encoding(pid_t process, const std::filesystem::path& mp3Path);
} // namespace Vermora::SoundGen
