#include "tools/soundgen/LoopFile.h"

#include <BassTesting.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Vermora::SoundGen
{
namespace
{
constexpr int32_t MaxOffset = 2400;
constexpr uint32_t Window = 2048;
constexpr uint32_t BytesPerFrame = 4;
} // namespace

std::vector<float> DecodeAsPlayed(const std::vector<uint8_t>& mp3)
{
    HSTREAM stream = BASS_StreamCreateFile(TRUE, mp3.data(), 0, mp3.size(), 0);
    if (!stream)
        throw std::runtime_error("the audio layer can't decode the mp3 (error " + std::to_string(BASS_ErrorGetCode()) + ")");
    QWORD frames = BASS_ChannelGetLength(stream, BASS_POS_BYTE) / BytesPerFrame;
    BASS_SetConfig(BASS_CONFIG_GVOL_STREAM, 10000);
    BASS_ChannelPlay(stream, TRUE);
    std::vector<float> decoded(size_t(frames) * 2);
    BassTesting_Mix(decoded.data(), DWORD(frames));
    BASS_StreamFree(stream);
    return decoded;
}

int32_t FindDecodeOffset(const std::vector<float>& decoded, const std::vector<int16_t>& source, uint32_t aroundFrame)
{
    int32_t best = 0;
    double bestError = std::numeric_limits<double>::max();
    int64_t decodedFrames = int64_t(decoded.size() / 2);
    int64_t sourceFrames = int64_t(source.size() / 2);
    for (int32_t offset = -MaxOffset; offset <= MaxOffset; ++offset)
    {
        double error = 0;
        for (uint32_t i = 0; i < Window && error < bestError; i += 2)
        {
            int64_t s = int64_t(aroundFrame) + i;
            int64_t d = s + offset;
            if (s >= sourceFrames || d < 0 || d >= decodedFrames)
            {
                error = std::numeric_limits<double>::max();
                break;
            }
            double difference = double(decoded[size_t(d) * 2]) - double(source[size_t(s) * 2]) / 32768.0;
            error += difference * difference;
        }
        if (error < bestError)
        {
            bestError = error;
            best = offset;
        }
    }
    return best;
}

std::string LoopDescription(const LoopedPiece& piece, const std::vector<float>& decoded)
{
    // A decode of the source's exact length is gapless: frame for frame the source.
    bool sameLength = decoded.size() == piece.samples.size();
    int32_t offset = sameLength ? 0 : FindDecodeOffset(decoded, piece.samples, piece.introFrames);
    int64_t begin = int64_t(piece.introFrames) + offset;
    int64_t end = begin + piece.bodyFrames;
    if (begin < 0 || end >= int64_t(decoded.size() / 2))
        throw std::runtime_error("the loop body does not lie inside the decoded audio");
    return "<loops>\n    <loop begin=\"" + std::to_string(begin * BytesPerFrame) + "\" end=\"" + std::to_string(end * BytesPerFrame)
        + "\" repeat=\"0\"/>\n</loops>\n";
}
} // namespace Vermora::SoundGen
