/*
 * Holds the one mixer state that the library's calls share, and finds the channels and samples in
 * it by handle. The lookups take no lock themselves, so a caller keeps the state's lock while it
 * uses the pointer. Error codes stay outside that state, one per thread.
 */
#include "MixerState.h"

namespace BassLayer
{
namespace
{
thread_local int lastError = BASS_OK;
}

void SetError(int code)
{
    lastError = code;
}

int GetError()
{
    return lastError;
}

MixerState& State()
{
    static MixerState state;
    return state;
}

Channel* MixerState::FindChannel(DWORD handle)
{
    auto found = channels.find(handle);
    return found == channels.end() ? nullptr : &found->second;
}

Sample* MixerState::FindSample(DWORD handle)
{
    auto found = samples.find(handle);
    return found == samples.end() ? nullptr : &found->second;
}

// nextHandle is not reset, so handles from before the clearing don't soon name something new.
void MixerState::Clear()
{
    samples.clear();
    channels.clear();
    limiterGain = 1;
}

std::vector<Channel*> ResolveChannels(MixerState& state, DWORD handle)
{
    std::vector<Channel*> result;
    if (Channel* channel = state.FindChannel(handle))
        result.push_back(channel);
    else if (Sample* sample = state.FindSample(handle))
        for (HCHANNEL id : sample->channels)
            if (Channel* channel = state.FindChannel(id))
                result.push_back(channel);
    return result;
}
} // namespace BassLayer

int BASS_ErrorGetCode()
{
    return BassLayer::GetError();
}
