#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Vermora::SoundGen
{
// RIFF/WAVE PCM 16-bit at 44100 Hz with the canonical 44-byte header; samples interleaved.
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int channels);
void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadFile(const std::filesystem::path& path);
} // namespace Vermora::SoundGen
