#pragma once

#include "common/LoadedFile.h"
#include "render/sound/ISoundEngine.h"
#include "render/sound/StreamLoops.h"

#include <bass.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace Vermora
{
class GameFiles;

// One loaded stream. Records never move: the mixing thread's loop sync holds their address.
struct MusicStream
{
    HSTREAM stream = 0; // 0 marks a free record
    std::optional<LoadedFile> keptFile;
    HSYNC sync = 0;
    std::vector<StreamLoop> loops;
    int32_t currentLoop = 0;
    bool repeatAll = false;
};

// The game's sound engine over the audio library: samples, looped streams, speed.
class SoundEngine : public ISoundEngine
{
public:
    // Logs one line and stays silenced and disabled when the library cannot start.
    SoundEngine(HWND window, GameFiles& files);
    ~SoundEngine() override;
    SoundEngine(const SoundEngine&) = delete;
    SoundEngine& operator=(const SoundEngine&) = delete;

    bool IsSilenced() const override { return silenced; }
    bool IsDisabled() const override { return disabled; }
    const bool& GetSilencedFlag() const { return silenced; }

    int LoadSample(int maxPlaybacks, const std::string& path) override;
    void FreeSample(int id) override;
    void PlaySample(int id, float volume, float pan) override;
    void StopSample(int id) override;
    int LoadStream(const std::string& path, const std::string& loopPath) override;
    void FreeStream(int id) override;
    void PlayStream(int id) override;
    void StopStream(int id) override;
    void SetStreamVolume(int id, float volume) override;
    void SetSpeed(float k) override;

    // The library's sync callback, on the mixing thread; user is the stream's MusicStream.
    static void OnLoopSync(HSYNC handle, DWORD channel, DWORD data, void* user);

private:
    bool silenced = false;
    bool disabled = false;
    GameFiles& files;
    std::vector<HSAMPLE> samples;
    std::deque<MusicStream> streams;
};
} // namespace Vermora
