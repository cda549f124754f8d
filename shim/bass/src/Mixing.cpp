#include "Mixing.h"

#include "Limiter.h"

#include <algorithm>
#include <cmath>

namespace BassLayer
{
namespace
{
// A sync proc may reposition to a frame that fires again at once: after this many jumps in one
// frame, the frame is read as it stands.
constexpr int MaxJumpsPerFrame = 8;

// Calls the syncs of that type whose frame the read at index crosses; answers whether any proc
// moved the channel. The channel may be changed or freed by the procs.
bool IsDue(const Channel& channel, const Sync& sync, DWORD type, int64_t index)
{
    return sync.type == type && (type == BASS_SYNC_END || (channel.lastRead < int64_t(sync.frame) && int64_t(sync.frame) <= index));
}

bool FireSyncs(MixerState& state, DWORD handle, DWORD type, int64_t index)
{
    Channel* channel = state.FindChannel(handle);
    if (std::none_of(channel->syncs.begin(), channel->syncs.end(), [&](const Sync& sync) { return IsDue(*channel, sync, type, index); }))
        return false;
    uint64_t generation = channel->generation;
    // The procs may change the list: they run from a copy, each only while it is still armed.
    std::vector<Sync> due;
    for (const Sync& sync : channel->syncs)
        if (IsDue(*channel, sync, type, index))
            due.push_back(sync);
    for (const Sync& sync : due)
    {
        channel = state.FindChannel(handle);
        if (!channel)
            return true;
        bool armed = std::any_of(channel->syncs.begin(), channel->syncs.end(), [&](const Sync& s) { return s.handle == sync.handle; });
        if (armed)
            sync.proc(sync.handle, handle, 0, sync.user);
    }
    channel = state.FindChannel(handle);
    return !channel || channel->generation != generation;
}

float ReadFrame(const Sound& sound, int64_t index, double fraction, uint32_t part)
{
    uint64_t frames = sound.GetFrames();
    uint64_t next = std::min<uint64_t>(uint64_t(index) + 1, frames - 1);
    float a = float(sound.samples[uint64_t(index) * sound.channels + part]) / 32768.0f;
    float b = float(sound.samples[next * sound.channels + part]) / 32768.0f;
    return a + float(fraction) * (b - a);
}

// Mixes one channel; stops when it ends, stops playing, or is freed.
void MixChannel(MixerState& state, DWORD handle, float* out, uint32_t frames)
{
    int jumps = 0;
    // Map entries stay where they are until erased; after a sync proc the channel is found anew.
    Channel* channel = state.FindChannel(handle);
    for (uint32_t i = 0; i < frames;)
    {
        if (!channel || channel->state != BASS_ACTIVE_PLAYING)
            return;
        int64_t index = int64_t(channel->position);
        if (channel->IsStream() && jumps < MaxJumpsPerFrame)
        {
            bool moved = FireSyncs(state, handle, BASS_SYNC_POS, index);
            channel = state.FindChannel(handle);
            if (moved)
            {
                ++jumps;
                continue;
            }
            if (!channel)
                return;
        }
        int64_t length = int64_t(channel->sound->GetFrames());
        if (index >= length)
        {
            bool moved = channel->IsStream() && jumps < MaxJumpsPerFrame && FireSyncs(state, handle, BASS_SYNC_END, index);
            channel = state.FindChannel(handle);
            if (moved)
            {
                ++jumps;
                continue;
            }
            if (channel)
                channel->state = BASS_ACTIVE_STOPPED;
            return;
        }
        const Sound& sound = *channel->sound;
        double fraction = channel->position - double(index);
        float left = ReadFrame(sound, index, fraction, 0);
        float right = sound.channels == 2 ? ReadFrame(sound, index, fraction, 1) : left;
        float global = float(channel->IsStream() ? state.streamVolume : state.sampleVolume) / 10000.0f;
        float gain = channel->volume * global;
        out[2 * i] += left * gain * std::min(1.0f, 1.0f - channel->pan);
        out[2 * i + 1] += right * gain * std::min(1.0f, 1.0f + channel->pan);
        channel->lastRead = index;
        channel->position += double(channel->rate) / double(OutputRate);
        jumps = 0;
        ++i;
    }
}
} // namespace

void SetChannelFrame(Channel& channel, uint64_t frame)
{
    channel.position = double(frame);
    channel.lastRead = int64_t(frame) - 1;
    ++channel.generation;
}

void MixFrames(MixerState& state, float* out, uint32_t frames)
{
    std::fill(out, out + 2 * size_t(frames), 0.0f);
    std::vector<DWORD> playing;
    for (const auto& [handle, channel] : state.channels)
        if (channel.state == BASS_ACTIVE_PLAYING)
            playing.push_back(handle);
    for (DWORD handle : playing)
        MixChannel(state, handle, out, frames);
    LimitFrames(out, frames, state.limiterGain);
}
} // namespace BassLayer
