#pragma once

#include <string>

namespace Vermora::Virevoru
{
// The music player as the Core uses it.
class IMusicPlayer
{
public:
    virtual ~IMusicPlayer() = default;
    // Stops the current music and plays "Music/" + name + ".mp3"; an empty name only stops.
    virtual void Play(const std::string& name) = 0;
};
} // namespace Vermora::Virevoru
