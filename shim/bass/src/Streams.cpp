#include "Decoders.h"
#include "Mixing.h"

#include <cstring>

using namespace BassLayer;

// The whole track is decoded without the lock, so the mixing goes on meanwhile; only the finished
// sound is put in under it.
HSTREAM BASS_StreamCreateFile(BOOL mem, const void* file, QWORD offset, QWORD length, DWORD)
{
    MixerState& state = State();
    {
        Guard guard(state.lock);
        if (!state.initialised)
            return Fail(BASS_ERROR_INIT, HSTREAM(0));
    }
    if (!mem || !file)
        return Fail(BASS_ERROR_ILLPARAM, HSTREAM(0));
    const char* bytes = static_cast<const char*>(file) + offset;
    std::shared_ptr<Sound> sound = length >= 4 && std::memcmp(bytes, "RIFF", 4) == 0 ? DecodeWav(bytes, length) : DecodeMp3(bytes, length);
    if (!sound || sound->GetFrames() == 0)
        return Fail(BASS_ERROR_FORMAT, HSTREAM(0));
    Guard guard(state.lock);
    if (!state.initialised)
        return Fail(BASS_ERROR_INIT, HSTREAM(0));
    HSTREAM handle = state.NewHandle();
    Channel& channel = state.channels[handle];
    channel.rate = float(sound->rate);
    channel.sound = std::move(sound);
    return Succeed(handle);
}

BOOL BASS_StreamFree(HSTREAM handle)
{
    MixerState& state = State();
    // Declared before the guard: the decoded track is released after the lock.
    std::shared_ptr<const Sound> released;
    Guard guard(state.lock);
    Channel* channel = state.FindChannel(handle);
    if (!channel || !channel->IsStream())
        return Fail(BASS_ERROR_HANDLE, FALSE);
    released = std::move(channel->sound);
    state.channels.erase(handle);
    return Succeed(TRUE);
}
