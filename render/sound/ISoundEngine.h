#pragma once

#include <string>

namespace Vermora
{
// The sound engine's operations as its users call them; ids are the engine's sample and stream ids.
class ISoundEngine
{
public:
    virtual ~ISoundEngine() = default;

    // Set together when the start failed, never changed afterwards.
    virtual bool IsSilenced() const = 0;
    virtual bool IsDisabled() const = 0;

    virtual int LoadSample(int maxPlaybacks, const std::string& path) = 0;
    virtual void FreeSample(int id) = 0;
    virtual void PlaySample(int id, float volume, float pan) = 0;
    virtual void StopSample(int id) = 0;
    virtual int LoadStream(const std::string& path, const std::string& loopPath) = 0;
    virtual void FreeStream(int id) = 0;
    virtual void PlayStream(int id) = 0;
    virtual void StopStream(int id) = 0;
    virtual void SetStreamVolume(int id, float volume) = 0;
    virtual void SetSpeed(float k) = 0;
};
} // namespace Vermora
