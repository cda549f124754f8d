#pragma once

#include "engine/base/Timer.h"
#include "zloat/Zloat.h"

namespace Vermora::Game
{

class IObjectService;

// Mix-in of creatures that bleat now and then, and sometimes when frightened. The owner
// advances it in its tick and overrides Bleat to send "bleating".
class Bleater
{
public:
    // duration: seconds of a bleat; interval: mean seconds of the pause after one.
    Bleater(IObjectService& owner, zloat duration, zloat interval);
    virtual ~Bleater() = default;

    virtual bool CanBleat();
    virtual void Bleat();

    // One fright in four bleats at once, unless a pause runs.
    void OnFrighten();
    // Advances both timers; a bleat and a pause end when their timers fire.
    void UpdateBleater(zloat dt);

    bool IsBleating() const { return bleating; }
    bool IsWaiting() const { return waiting; }

    void WriteState(Corvane::StreamWriter& writer) const;

private:
    void Pause();

    Corvane::Timer pauseTimer;
    Corvane::Timer bleatTimer;
    zloat duration;
    zloat interval;
    bool bleating = false;
    bool waiting = false;
    IObjectService& owner;
};

} // namespace Vermora::Game
