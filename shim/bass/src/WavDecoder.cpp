/*
 * Decodes a WAV from memory to 16-bit samples, keeping its rate and its one or two channels. SDL
 * parses the file into a buffer in the file's own format, float data is cleaned there, and a
 * second buffer takes the conversion. Data that can't be read or converted gives null.
 */
#include "Decoders.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace BassLayer
{
namespace
{
// Float data may hold anything: what is not finite becomes silence, the rest is held to full scale.
void SanitiseFloats(Uint8* data, Uint32 length)
{
    for (Uint32 at = 0; at + sizeof(float) <= length; at += sizeof(float))
    {
        float value;
        std::memcpy(&value, data + at, sizeof value);
        value = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
        std::memcpy(data + at, &value, sizeof value);
    }
}
} // namespace

std::shared_ptr<Sound> DecodeWav(const void* data, size_t size)
{
    // The upper limit is there because SDL takes the size as an int.
    if (size < 12 || size > size_t(INT32_MAX) || std::memcmp(data, "RIFF", 4) != 0)
        return nullptr;
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* reader = SDL_RWFromConstMem(data, int(size));
    // The 1 makes SDL close the reader, on failure too.
    if (!reader || !SDL_LoadWAV_RW(reader, 1, &spec, &buffer, &length))
        return nullptr;
    std::shared_ptr<Sound> sound;
    if (spec.channels >= 1 && spec.channels <= 2 && spec.freq > 0)
    {
        // Must come before the conversion, which would otherwise turn non-finite values into
        // integers.
        if (spec.format == AUDIO_F32SYS)
            SanitiseFloats(buffer, length);
        SDL_AudioCVT convert;
        if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, spec.channels, spec.freq) >= 0)
        {
            // SDL converts in place, so the buffer needs room for the largest stage: 1000 bytes
            // with a len_mult of 2 take 2000.
            std::vector<Uint8> work(size_t(length) * size_t(convert.len_mult ? convert.len_mult : 1));
            std::memcpy(work.data(), buffer, length);
            convert.buf = work.data();
            convert.len = int(length);
            if (SDL_ConvertAudio(&convert) == 0)
            {
                sound = std::make_shared<Sound>();
                sound->channels = spec.channels;
                sound->rate = uint32_t(spec.freq);
                size_t count = size_t(convert.len_cvt) / sizeof(int16_t);
                // Drops an incomplete last frame: 7 stereo samples become 6.
                count -= count % spec.channels;
                sound->samples.resize(count);
                std::memcpy(sound->samples.data(), work.data(), count * sizeof(int16_t));
            }
        }
    }
    SDL_FreeWAV(buffer);
    return sound;
}
} // namespace BassLayer
