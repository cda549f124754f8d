/*
 * Builds a whole WAV file in memory and moves byte vectors to and from disk. EncodeWav writes each
 * number lowest byte first, whatever the machine's own byte order, while WriteFile and ReadFile
 * know nothing of the format and throw when a file can't be opened.
 */
#include "tools/soundgen/WavFile.h"

#include "tools/soundgen/Synth.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Vermora::SoundGen
{
namespace
{
void Put32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

void Put16(std::vector<uint8_t>& out, uint16_t value)
{
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

void PutTag(std::vector<uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(tag[i]));
}
} // namespace

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int channels)
{
    uint32_t dataSize = uint32_t(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataSize);
    PutTag(out, "RIFF");
    // Counts what follows this field, the file less its first 8 bytes: 100 samples give 236 in a
    // file of 244.
    Put32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, uint16_t(channels));
    Put32(out, SampleRate);
    Put32(out, uint32_t(SampleRate * channels * 2));
    Put16(out, uint16_t(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataSize);
    for (int16_t sample : samples)
        Put16(out, uint16_t(sample));
    return out;
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A stream that failed to open stays failed through the write, so this check covers both.
    if (!out)
        throw std::runtime_error("can't write " + path.string());
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("can't read " + path.string());
    // Stream buffer iterators take the bytes raw, without skipping whitespace.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace Vermora::SoundGen
