#pragma once

#include "bass.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace BassLayer
{
constexpr uint32_t OutputRate = 44100;

// Decoded sound: interleaved 16-bit frames, one or two channels, at the file's own rate. Kept as
// 16-bit, half the size of float: a three-minute stereo track takes about 32 MB.
struct Sound
{
    std::vector<int16_t> samples;
    uint32_t channels = 1;
    uint32_t rate = OutputRate;

    uint64_t GetFrames() const { return samples.size() / channels; }
    // Byte positions of the decoded 16-bit form.
    uint64_t GetBytesPerFrame() const { return uint64_t(channels) * 2; }
};

struct Sync
{
    HSYNC handle;
    DWORD type;  // BASS_SYNC_POS or BASS_SYNC_END, without the mix-time bit
    uint64_t frame;
    SYNCPROC* proc;
    void* user;
};

struct Channel
{
    std::shared_ptr<const Sound> sound;
    HSAMPLE sample = 0; // owner sample, 0 for a stream
    DWORD state = BASS_ACTIVE_STOPPED;
    double position = 0;     // in source frames
    int64_t lastRead = -1;   // the frame read last; position syncs fire when the read crosses them
    uint64_t generation = 0; // raised by every position change
    float rate = OutputRate;
    float volume = 1;
    float pan = 0;
    std::vector<Sync> syncs;

    bool IsStream() const { return sample == 0; }
};

struct Sample
{
    std::shared_ptr<const Sound> sound;
    DWORD max = 1;
    DWORD flags = 0;
    std::vector<HCHANNEL> channels;
    float rate = OutputRate;
    float volume = 1;
    float pan = 0;
};

// Everything the library holds; every call and the mixing take the lock.
struct MixerState
{
    std::recursive_mutex lock;
    bool initialised = false;
    bool failInit = false;
    bool noDevice = false;
    SDL_AudioDeviceID device = 0;
    DWORD nextHandle = 1;
    DWORD sampleVolume = 10000;
    DWORD streamVolume = 10000;
    std::map<DWORD, Sample> samples;
    std::map<DWORD, Channel> channels;
    float limiterGain = 1; // the output limiter's gain, carried from one mix to the next

    DWORD NewHandle() { return nextHandle++; }
    Channel* FindChannel(DWORD handle);
    Sample* FindSample(DWORD handle);
    // Frees every handle.
    void Clear();
};

MixerState& State();
using Guard = std::lock_guard<std::recursive_mutex>;

// The calling thread's error code.
void SetError(int code);
int GetError();

// Sets the error code and answers the result.
template <typename T>
T Fail(int code, T result)
{
    SetError(code);
    return result;
}
template <typename T>
T Succeed(T result)
{
    SetError(BASS_OK);
    return result;
}

// The channels a handle means: the channel itself, or every channel of a sample.
std::vector<Channel*> ResolveChannels(MixerState& state, DWORD handle);
} // namespace BassLayer
