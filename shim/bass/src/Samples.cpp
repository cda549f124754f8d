/*
 * Loads WAV data as samples, frees them and hands out the channels that play them. A new sample
 * has no channels; they are made on request up to its maximum, and each shares the sample's
 * decoded sound. A channel is handed out stopped, at frame 0, with the sample's own rate, volume
 * and pan.
 */
#include "Decoders.h"
#include "Mixing.h"

#include <algorithm>

using namespace BassLayer;

// Decoded without the lock, like a stream.
HSAMPLE BASS_SampleLoad(BOOL mem, const void* file, QWORD offset, DWORD length, DWORD max, DWORD flags)
{
    MixerState& state = State();
    {
        Guard guard(state.lock);
        if (!state.initialised)
            return Fail(BASS_ERROR_INIT, HSAMPLE(0));
    }
    if (!mem || !file || max < 1)
        return Fail(BASS_ERROR_ILLPARAM, HSAMPLE(0));
    std::shared_ptr<Sound> sound = DecodeWav(static_cast<const char*>(file) + offset, length);
    if (!sound || sound->GetFrames() == 0)
        return Fail(BASS_ERROR_FORMAT, HSAMPLE(0));
    Guard guard(state.lock);
    // Checked again because the lock was free during decoding, and the state may have changed
    // meanwhile.
    if (!state.initialised)
        return Fail(BASS_ERROR_INIT, HSAMPLE(0));
    HSAMPLE handle = state.NewHandle();
    Sample& sample = state.samples[handle];
    sample.sound = std::move(sound);
    sample.max = max;
    sample.flags = flags;
    // The mixing advances by rate / OutputRate source frames per output frame, so a 22050 Hz
    // sample moves on by 0.5.
    sample.rate = float(sample.sound->rate);
    return Succeed(handle);
}

BOOL BASS_SampleFree(HSAMPLE handle)
{
    MixerState& state = State();
    // Declared before the guard: the decoded sound is released after the lock.
    std::shared_ptr<const Sound> released;
    Guard guard(state.lock);
    Sample* sample = state.FindSample(handle);
    if (!sample)
        return Fail(BASS_ERROR_HANDLE, FALSE);
    // Each channel holds its own reference to the sound. Erasing them here leaves the state's last
    // one to released.
    for (HCHANNEL channel : sample->channels)
        state.channels.erase(channel);
    released = std::move(sample->sound);
    state.samples.erase(handle);
    return Succeed(TRUE);
}

// A channel that does not play, else a new one below the maximum, else (unless only new ones are
// asked for and with override by volume) the quietest playing one, stopped and reset.
HCHANNEL BASS_SampleGetChannel(HSAMPLE handle, BOOL onlynew)
{
    MixerState& state = State();
    Guard guard(state.lock);
    Sample* sample = state.FindSample(handle);
    if (!sample)
        return Fail(BASS_ERROR_HANDLE, HCHANNEL(0));
    HCHANNEL chosen = 0;
    for (HCHANNEL id : sample->channels)
        if (!onlynew && state.FindChannel(id)->state == BASS_ACTIVE_STOPPED)
        {
            chosen = id;
            break;
        }
    if (!chosen && sample->channels.size() < sample->max)
    {
        chosen = state.NewHandle();
        sample->channels.push_back(chosen);
        state.channels[chosen].sound = sample->sound;
        state.channels[chosen].sample = handle;
    }
    // The list can't be empty here, since it has reached max, which is at least 1. Only the
    // channels' own volumes are compared, and the first of equals wins: 0.8, 0.3, 0.3 picks the
    // second.
    if (!chosen && !onlynew && (sample->flags & BASS_SAMPLE_OVER_VOL))
        chosen = *std::min_element(sample->channels.begin(), sample->channels.end(),
            [&](HCHANNEL a, HCHANNEL b) { return state.FindChannel(a)->volume < state.FindChannel(b)->volume; });
    if (!chosen)
        return Fail(BASS_ERROR_NOTAVAIL, HCHANNEL(0));
    Channel& channel = *state.FindChannel(chosen);
    channel.state = BASS_ACTIVE_STOPPED;
    channel.rate = sample->rate;
    channel.volume = sample->volume;
    channel.pan = sample->pan;
    SetChannelFrame(channel, 0);
    return Succeed(chosen);
}
