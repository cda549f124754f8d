#pragma once

// Our own audio library: samples and mp3 streams mixed into one SDL2 output at 44100 Hz stereo,
// the sum kept within full scale by a limiter.

#include <cstdint>

typedef uint32_t DWORD;
typedef uint64_t QWORD;
typedef int BOOL;
typedef DWORD HSAMPLE;
typedef DWORD HCHANNEL;
typedef DWORD HSTREAM;
typedef DWORD HSYNC;
typedef struct HWND__* HWND;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Runs on the mixing thread with the mixer lock held; may call the library on the same channel.
typedef void SYNCPROC(HSYNC handle, DWORD channel, DWORD data, void* user);

constexpr DWORD BASS_SAMPLE_OVER_VOL = 0x10000;

constexpr DWORD BASS_ATTRIB_FREQ = 1;
constexpr DWORD BASS_ATTRIB_VOL = 2;
constexpr DWORD BASS_ATTRIB_PAN = 3;

constexpr DWORD BASS_CONFIG_GVOL_SAMPLE = 4;
constexpr DWORD BASS_CONFIG_GVOL_STREAM = 5;

constexpr DWORD BASS_POS_BYTE = 0;

constexpr DWORD BASS_SYNC_POS = 0;
constexpr DWORD BASS_SYNC_END = 2;
constexpr DWORD BASS_SYNC_MIXTIME = 0x40000000;

constexpr DWORD BASS_ACTIVE_STOPPED = 0;
constexpr DWORD BASS_ACTIVE_PLAYING = 1;
constexpr DWORD BASS_ACTIVE_PAUSED = 3;

// Error codes of this layer, answered by BASS_ErrorGetCode for the calling thread.
constexpr int BASS_OK = 0;
constexpr int BASS_ERROR_INIT = 1;     // not initialised
constexpr int BASS_ERROR_ALREADY = 2;  // already initialised
constexpr int BASS_ERROR_DEVICE = 3;   // the output could not be opened
constexpr int BASS_ERROR_HANDLE = 4;   // no such handle, or the wrong kind
constexpr int BASS_ERROR_FORMAT = 5;   // the data is not a sound this layer decodes
constexpr int BASS_ERROR_POSITION = 6; // beyond the end
constexpr int BASS_ERROR_ILLPARAM = 7; // an argument out of range
constexpr int BASS_ERROR_NOTAVAIL = 8; // no channel free and none may be taken over
constexpr int BASS_ERROR_NOPLAY = 9;   // the channel does not play

DWORD BASS_GetVersion();
BOOL BASS_Init(int device, DWORD freq, DWORD flags, HWND win, const void* clsid);
BOOL BASS_Free();
int BASS_ErrorGetCode();
BOOL BASS_SetConfig(DWORD option, DWORD value);
DWORD BASS_GetConfig(DWORD option);

// From memory only (mem TRUE); WAV PCM 8/16/32-bit or float, decoded at once and kept as 16-bit;
// float data that is not finite plays as silence, the rest is held to full scale.
HSAMPLE BASS_SampleLoad(BOOL mem, const void* file, QWORD offset, DWORD length, DWORD max, DWORD flags);
BOOL BASS_SampleFree(HSAMPLE handle);
HCHANNEL BASS_SampleGetChannel(HSAMPLE handle, BOOL onlynew);

// From memory only; mp3 or WAV. The bytes are decoded whole to 16-bit at once, while the mixing
// plays on; the caller keeps them until BASS_StreamFree. Byte positions count the decoded 16-bit
// PCM: frame x channels x 2.
HSTREAM BASS_StreamCreateFile(BOOL mem, const void* file, QWORD offset, QWORD length, DWORD flags);
BOOL BASS_StreamFree(HSTREAM handle);

// The channel calls also take a sample handle, acting on every channel of the sample; FREQ,
// VOL and PAN set on a sample handle also become the defaults of its later channels.
BOOL BASS_ChannelPlay(DWORD handle, BOOL restart);
BOOL BASS_ChannelStop(DWORD handle);
BOOL BASS_ChannelPause(DWORD handle);
DWORD BASS_ChannelIsActive(DWORD handle);
BOOL BASS_ChannelSetAttribute(DWORD handle, DWORD attrib, float value);
BOOL BASS_ChannelSetPosition(DWORD handle, QWORD pos, DWORD mode);
QWORD BASS_ChannelGetPosition(DWORD handle, DWORD mode);
QWORD BASS_ChannelGetLength(DWORD handle, DWORD mode);
HSYNC BASS_ChannelSetSync(DWORD handle, DWORD type, QWORD param, SYNCPROC* proc, void* user);
BOOL BASS_ChannelRemoveSync(DWORD handle, HSYNC sync);
