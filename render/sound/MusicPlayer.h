#pragma once

#include <string>

namespace Vermora
{
class ISoundEngine;
struct SoundPreferences;
} // namespace Vermora

namespace Vermora::Render
{
// One music track at a time: "Music/" + name + ".mp3" with its loop file "Music/" + name + ".xml".
class MusicPlayer
{
public:
    MusicPlayer(ISoundEngine& engine, const SoundPreferences& preferences);

    // Stops and frees the current track and starts the named one from its beginning; the same
    // name restarts it. An empty name, or a silenced engine, leaves everything as it is. A track
    // that cannot be loaded is logged and the music stays off.
    void Play(const std::string& name);

    int GetCurrentStream() const { return currentStream; }

private:
    ISoundEngine& engine;
    const SoundPreferences& preferences;
    int currentStream = -1;
};
} // namespace Vermora::Render
