/*
 * Owns the life of the SDL output and the library-wide settings. SDL's audio thread calls
 * MixCallback for each buffer, which mixes from the one shared MixerState under its lock; the API
 * calls take the same lock. Opening and closing the device happen outside it.
 */
#include "BassTesting.h"
#include "Mixing.h"

namespace BassLayer
{
namespace
{
void SDLCALL MixCallback(void*, Uint8* stream, int length)
{
    MixerState& state = State();
    Guard guard(state.lock);
    // A frame is two floats, 8 bytes, so a buffer of 8192 bytes holds 1024 frames.
    MixFrames(state, reinterpret_cast<float*>(stream), uint32_t(length) / (2 * sizeof(float)));
}

bool OpenDevice(MixerState& state)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec wanted{};
    wanted.freq = int(OutputRate);
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = MixCallback;
    SDL_AudioSpec obtained{};
    // With no format changes allowed, SDL converts for the hardware itself, and the callback can
    // rely on stereo float at OutputRate.
    state.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (state.device == 0)
    {
        // Balances the SDL_InitSubSystem above, which SDL counts.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}
} // namespace
} // namespace BassLayer

using namespace BassLayer;

DWORD BASS_GetVersion()
{
    return 0x02040000;
}

BOOL BASS_Init(int, DWORD, DWORD, HWND, const void*)
{
    MixerState& state = State();
    {
        Guard guard(state.lock);
        if (state.initialised)
            return Fail(BASS_ERROR_ALREADY, FALSE);
        if (state.failInit)
            return Fail(BASS_ERROR_DEVICE, FALSE);
    }
    // The device is opened outside the lock: its thread takes the lock for every buffer.
    if (!state.noDevice && !OpenDevice(state))
        return Fail(BASS_ERROR_DEVICE, FALSE);
    Guard guard(state.lock);
    state.initialised = true;
    // SDL opens devices paused, so the callback starts only now, with the state marked
    // initialised. Without a device this is skipped.
    if (state.device)
        SDL_PauseAudioDevice(state.device, 0);
    return Succeed(TRUE);
}

void BassTesting_SetNoDevice(bool noDevice)
{
    MixerState& state = State();
    Guard guard(state.lock);
    state.noDevice = noDevice;
}

BOOL BASS_Free()
{
    MixerState& state = State();
    SDL_AudioDeviceID device;
    {
        Guard guard(state.lock);
        if (!state.initialised)
            return Fail(BASS_ERROR_INIT, FALSE);
        // The id is taken out under the lock but closed after releasing it: closing waits for the
        // audio thread, which may itself be waiting for this lock in the callback.
        device = state.device;
        state.device = 0;
    }
    if (device)
    {
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Guard guard(state.lock);
    // Sounds are dropped once the callback can no longer run, and volumes return to full for the
    // next BASS_Init.
    state.Clear();
    state.initialised = false;
    state.sampleVolume = 10000;
    state.streamVolume = 10000;
    return Succeed(TRUE);
}

BOOL BASS_SetConfig(DWORD option, DWORD value)
{
    MixerState& state = State();
    Guard guard(state.lock);
    // Volumes run from 0 to 10000, and larger values are capped.
    if (option != BASS_CONFIG_GVOL_SAMPLE && option != BASS_CONFIG_GVOL_STREAM)
        return Fail(BASS_ERROR_ILLPARAM, FALSE);
    (option == BASS_CONFIG_GVOL_SAMPLE ? state.sampleVolume : state.streamVolume) = std::min<DWORD>(value, 10000);
    return Succeed(TRUE);
}

DWORD BASS_GetConfig(DWORD option)
{
    MixerState& state = State();
    Guard guard(state.lock);
    if (option == BASS_CONFIG_GVOL_SAMPLE)
        return Succeed(state.sampleVolume);
    if (option == BASS_CONFIG_GVOL_STREAM)
        return Succeed(state.streamVolume);
    // 0 is a valid volume, so failure returns the largest DWORD.
    return Fail(BASS_ERROR_ILLPARAM, DWORD(-1));
}

void BassTesting_Mix(float* out, DWORD frames)
{
    MixerState& state = State();
    Guard guard(state.lock);
    MixFrames(state, out, frames);
}

void BassTesting_SetInitFailure(bool fail)
{
    MixerState& state = State();
    Guard guard(state.lock);
    state.failInit = fail;
}
