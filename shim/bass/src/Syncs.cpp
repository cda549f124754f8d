/*
 * Arms and removes the procs that the mixing calls on a stream. Syncs are kept in their channel's
 * list, with handles from the same counter as channels and samples. The state's lock is recursive,
 * so a proc running inside the mixing may call these functions too.
 */
#include "MixerState.h"

#include <algorithm>

using namespace BassLayer;

// Mix-time syncs only: they run on the mixing thread when the read reaches the position.
HSYNC BASS_ChannelSetSync(DWORD handle, DWORD type, QWORD param, SYNCPROC* proc, void* user)
{
    MixerState& state = State();
    Guard guard(state.lock);
    Channel* channel = state.FindChannel(handle);
    if (!channel || !channel->IsStream())
        return Fail(BASS_ERROR_HANDLE, HSYNC(0));
    DWORD kind = type & ~BASS_SYNC_MIXTIME;
    if (!proc || (kind != BASS_SYNC_POS && kind != BASS_SYNC_END))
        return Fail(BASS_ERROR_ILLPARAM, HSYNC(0));
    HSYNC sync = state.NewHandle();
    // Bytes become whole source frames, rounded down: in stereo, at 4 bytes a frame, 1000 and 1003
    // both give 250. An end sync ignores param.
    uint64_t frame = kind == BASS_SYNC_POS ? param / channel->sound->GetBytesPerFrame() : 0;
    channel->syncs.push_back(Sync{sync, kind, frame, proc, user});
    return Succeed(sync);
}

BOOL BASS_ChannelRemoveSync(DWORD handle, HSYNC sync)
{
    MixerState& state = State();
    Guard guard(state.lock);
    Channel* channel = state.FindChannel(handle);
    if (!channel)
        return Fail(BASS_ERROR_HANDLE, FALSE);
    auto found = std::find_if(channel->syncs.begin(), channel->syncs.end(), [&](const Sync& s) { return s.handle == sync; });
    if (found == channel->syncs.end())
        return Fail(BASS_ERROR_HANDLE, FALSE);
    channel->syncs.erase(found);
    return Succeed(TRUE);
}
