#pragma once

#include <cstdint>

namespace Vermora::Virevoru
{
// The sound engine's state and the audio library's two global volumes, on a scale of 0 to 10000.
class ISoundEngine4Core
{
public:
    virtual ~ISoundEngine4Core() = default;
    // True when the audio library could not be started; its volumes are then left alone.
    virtual bool IsDisabled() const = 0;
    virtual void SetGlobalSampleVolume(int32_t volume) = 0;
    virtual void SetGlobalStreamVolume(int32_t volume) = 0;
};
} // namespace Vermora::Virevoru
