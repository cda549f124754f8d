/*
 * Decodes a whole MP3 from memory to 16-bit samples through mpg123. DecodeMp3 wraps the caller's
 * bytes in a reader, Open gives mpg123 the callbacks that read and seek in it, and a loop then
 * collects chunks until the stream is done. The bytes are not copied first, so they must stay
 * valid until DecodeMp3 returns. A decoding error gives null rather than a partial sound.
 */
#include "Decoders.h"

#include <mpg123.h>

#include <cstdio>
#include <cstring>
#include <sys/types.h>

namespace BassLayer
{
namespace
{
// The reader mpg123 pulls from: the caller's bytes, seekable, with a true end.
struct MemoryReader
{
    const unsigned char* data;
    size_t size;
    size_t offset = 0;
};

ssize_t ReadMemory(void* handle, void* buffer, size_t count)
{
    auto* reader = static_cast<MemoryReader*>(handle);
    // Can't wrap below zero, because SeekMemory refuses a target past the size. At the end this is
    // 0, and the zero count returned tells mpg123 that the data is over.
    size_t left = reader->size - reader->offset;
    if (count > left)
        count = left;
    std::memcpy(buffer, reader->data + reader->offset, count);
    reader->offset += count;
    return ssize_t(count);
}

off_t SeekMemory(void* handle, off_t offset, int whence)
{
    auto* reader = static_cast<MemoryReader*>(handle);
    off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? off_t(reader->offset) : off_t(reader->size);
    off_t target = base + offset;
    // The size itself is a valid target, the end of the data. With 1000 bytes, SEEK_END and -128
    // give 872.
    if (target < 0 || target > off_t(reader->size))
        return -1;
    reader->offset = size_t(target);
    return target;
}

struct Decoder
{
    mpg123_handle* handle = nullptr;
    ~Decoder()
    {
        if (handle)
            mpg123_delete(handle);
    }
};

// Gapless decoding: the encoder's delay and padding are cut, so frame 0 is the first frame
// that was encoded. Loop positions of the data set are computed against this decode.
bool Open(Decoder& decoder, MemoryReader& reader)
{
    int error = MPG123_OK;
    decoder.handle = mpg123_new(nullptr, &error);
    if (!decoder.handle)
        return false;
    mpg123_param(decoder.handle, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    // Empties the list of accepted formats, so that the loop below leaves signed 16-bit as the
    // sole encoding, which is what the int16_t chunks expect.
    mpg123_format_none(decoder.handle);
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i)
        mpg123_format(decoder.handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    // The callbacks must be in place before the handle is opened. No cleanup callback is given, as
    // the reader belongs to the caller.
    return mpg123_replace_reader_handle(decoder.handle, ReadMemory, SeekMemory, nullptr) == MPG123_OK
        && mpg123_open_handle(decoder.handle, &reader) == MPG123_OK;
}
} // namespace

std::shared_ptr<Sound> DecodeMp3(const void* data, size_t size)
{
    MemoryReader reader{static_cast<const unsigned char*>(data), size};
    // Declared after the reader, so it is destroyed first, while the reader still exists.
    Decoder decoder;
    if (size == 0 || !Open(decoder, reader))
        return nullptr;
    auto sound = std::make_shared<Sound>();
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    bool haveFormat = false;
    std::vector<int16_t> chunk(16384);
    for (;;)
    {
        size_t done = 0;
        int result = mpg123_read(decoder.handle, chunk.data(), chunk.size() * sizeof(int16_t), &done);
        if (result == MPG123_NEW_FORMAT)
        {
            mpg123_getformat(decoder.handle, &rate, &channels, &encoding);
            // A second format would mix two rates or channel counts in one Sound, so it fails the
            // decode.
            if (haveFormat || channels < 1 || channels > 2)
                return nullptr;
            haveFormat = true;
            sound->channels = uint32_t(channels);
            sound->rate = uint32_t(rate);
            // The whole length is known up front from the encoder's tag or the stream's size.
            if (off_t frames = mpg123_length(decoder.handle); frames > 0)
                sound->samples.reserve(size_t(frames) * size_t(channels));
        }
        // Comes before the result is checked, so samples delivered along with the end are kept.
        // done counts bytes: 32768 bytes are 16384 samples.
        sound->samples.insert(sound->samples.end(), chunk.begin(), chunk.begin() + ptrdiff_t(done / sizeof(int16_t)));
        if (result == MPG123_DONE)
            break;
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
            return nullptr;
    }
    if (!haveFormat || sound->samples.empty())
        return nullptr;
    sound->samples.resize(sound->samples.size() - sound->samples.size() % sound->channels);
    return sound;
}
} // namespace BassLayer
