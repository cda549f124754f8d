/*
 * Implements the channel calls: starting, stopping, pausing, attributes and positions. A handle is
 * resolved to its channels under the mixer lock, and the calls merely change fields that the mixer
 * works from, so no audio is produced here. Calls that act on a whole sample go through
 * ForChannels, while position is read from a single channel. Results leave through Succeed or
 * Fail, which also set the error code.
 */
#include "Mixing.h"

#include <cmath>

using namespace BassLayer;

namespace
{
// Runs the action on every channel the handle means; false with the handle error when none.
template <typename Action>
BOOL ForChannels(DWORD handle, Action action)
{
    // The lock is held while the action runs, so the mixer never sees a sample's channels half
    // changed.
    MixerState& state = State();
    Guard guard(state.lock);
    std::vector<Channel*> channels = ResolveChannels(state, handle);
    // A sample that has no channels yet is still a valid handle, and the call succeeds without
    // doing anything.
    if (channels.empty() && !state.FindSample(handle))
        return Fail(BASS_ERROR_HANDLE, FALSE);
    // A failing channel does not stop the others from being handled; the last error is the one
    // reported.
    int error = BASS_OK;
    for (Channel* channel : channels)
        if (int result = action(*channel); result != BASS_OK)
            error = result;
    return error == BASS_OK ? Succeed(TRUE) : Fail(error, FALSE);
}
} // namespace

BOOL BASS_ChannelPlay(DWORD handle, BOOL restart)
{
    return ForChannels(handle, [&](Channel& channel) {
        // Without restart the channel goes on from its present frame, which is how a paused one
        // resumes.
        if (restart)
            SetChannelFrame(channel, 0);
        channel.state = BASS_ACTIVE_PLAYING;
        return BASS_OK;
    });
}

BOOL BASS_ChannelStop(DWORD handle)
{
    return ForChannels(handle, [](Channel& channel) {
        channel.state = BASS_ACTIVE_STOPPED;
        return BASS_OK;
    });
}

BOOL BASS_ChannelPause(DWORD handle)
{
    return ForChannels(handle, [](Channel& channel) {
        // Stopped channels stay stopped, so a later check does not mistake them for paused; the
        // call still succeeds.
        if (channel.state == BASS_ACTIVE_PLAYING)
            channel.state = BASS_ACTIVE_PAUSED;
        return BASS_OK;
    });
}

// Playing when any channel of a sample plays, else paused when any is paused.
DWORD BASS_ChannelIsActive(DWORD handle)
{
    MixerState& state = State();
    Guard guard(state.lock);
    DWORD result = BASS_ACTIVE_STOPPED;
    for (Channel* channel : ResolveChannels(state, handle))
        if (channel->state == BASS_ACTIVE_PLAYING)
            result = BASS_ACTIVE_PLAYING;
        else if (channel->state == BASS_ACTIVE_PAUSED && result != BASS_ACTIVE_PLAYING)
            result = BASS_ACTIVE_PAUSED;
    return Succeed(result);
}

BOOL BASS_ChannelSetAttribute(DWORD handle, DWORD attrib, float value)
{
    MixerState& state = State();
    // ForChannels takes this lock again on the same thread, so it has to be re-entrant. Holding it
    // here keeps the sample defaults and the channels in step.
    Guard guard(state.lock);
    if ((attrib != BASS_ATTRIB_FREQ && attrib != BASS_ATTRIB_VOL && attrib != BASS_ATTRIB_PAN) || !std::isfinite(value))
        return Fail(BASS_ERROR_ILLPARAM, FALSE);
    if (attrib == BASS_ATTRIB_FREQ && !(value >= 100.0f && value <= 200000.0f))
        return Fail(BASS_ERROR_ILLPARAM, FALSE);
    // Negative volume becomes silence; there is no upper bound, so values above 1 amplify.
    if (attrib == BASS_ATTRIB_VOL)
        value = value < 0 ? 0 : value;
    if (attrib == BASS_ATTRIB_PAN)
        value = value < -1 ? -1 : value > 1 ? 1 : value;
    // Picks the field by reference, so one lambda serves both the sample's defaults and its
    // channels.
    auto apply = [&](float& rate, float& volume, float& pan) { (attrib == BASS_ATTRIB_FREQ ? rate : attrib == BASS_ATTRIB_VOL ? volume : pan) = value; };
    if (Sample* sample = state.FindSample(handle))
        apply(sample->rate, sample->volume, sample->pan);
    return ForChannels(handle, [&](Channel& channel) {
        apply(channel.rate, channel.volume, channel.pan);
        return BASS_OK;
    });
}

// Bytes of the decoded 16-bit form; a position at or beyond the end fails.
BOOL BASS_ChannelSetPosition(DWORD handle, QWORD pos, DWORD mode)
{
    if (mode != BASS_POS_BYTE)
        return Fail(BASS_ERROR_ILLPARAM, FALSE);
    return ForChannels(handle, [&](Channel& channel) {
        // Division rounds down to a whole frame: with 4 bytes per stereo frame, byte 10 means
        // frame 2.
        uint64_t frame = pos / channel.sound->GetBytesPerFrame();
        if (frame >= channel.sound->GetFrames())
            return BASS_ERROR_POSITION;
        SetChannelFrame(channel, frame);
        return BASS_OK;
    });
}

QWORD BASS_ChannelGetPosition(DWORD handle, DWORD mode)
{
    MixerState& state = State();
    Guard guard(state.lock);
    const Channel* channel = state.FindChannel(handle);
    // Failure returns the largest QWORD, since 0 is a valid position.
    if (!channel || mode != BASS_POS_BYTE)
        return Fail(channel ? BASS_ERROR_ILLPARAM : BASS_ERROR_HANDLE, QWORD(-1));
    return Succeed(QWORD(channel->position) * channel->sound->GetBytesPerFrame());
}

QWORD BASS_ChannelGetLength(DWORD handle, DWORD mode)
{
    MixerState& state = State();
    Guard guard(state.lock);
    const Channel* channel = state.FindChannel(handle);
    const Sample* sample = state.FindSample(handle);
    if ((!channel && !sample) || mode != BASS_POS_BYTE)
        return Fail(channel || sample ? BASS_ERROR_ILLPARAM : BASS_ERROR_HANDLE, QWORD(-1));
    // Length in decoded bytes: 44100 stereo frames give 176400.
    const Sound& sound = channel ? *channel->sound : *sample->sound;
    return Succeed(sound.GetFrames() * sound.GetBytesPerFrame());
}
