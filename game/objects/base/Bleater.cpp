/*
 * Times bleats with two timers, one for the bleat itself and one for the pause before a fright may
 * cause another. It starts out waiting, and UpdateBleater must run regularly to clear both flags.
 */
#include "game/objects/base/Bleater.h"

#include "game/IObjectService.h"
#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat FirstPauseJitter = 0.8_z;
constexpr zloat PauseJitter = 0.5_z;

} // namespace

Bleater::Bleater(IObjectService& owner, zloat duration, zloat interval)
    : duration(duration), interval(interval), owner(owner)
{
    pauseTimer.Start(owner.Jitter(interval, FirstPauseJitter));
    waiting = true;
}

bool Bleater::CanBleat()
{
    return true;
}

void Bleater::Bleat()
{
    bleating = true;
    bleatTimer.Start(duration);
    // The pause runs from the start of the bleat, not from its end.
    Pause();
}

void Bleater::OnFrighten()
{
    if (waiting || !CanBleat())
        return;
    // A draw other than 0 also starts a pause, so repeated frights cannot draw again at once.
    if (owner.Random(4) == 0)
        Bleat();
    else
        Pause();
}

void Bleater::UpdateBleater(zloat dt)
{
    // Both timers advance before either flag is tested, so neither misses time.
    bool bleatOver = bleatTimer.Update(dt);
    bool pauseOver = pauseTimer.Update(dt);
    if (bleating)
        bleating = !bleatOver;
    if (waiting)
        waiting = !pauseOver;
}

void Bleater::WriteState(Corvane::StreamWriter& writer) const
{
    pauseTimer.WriteState(writer);
    bleatTimer.WriteState(writer);
    WriteZloat(writer, duration);
    WriteZloat(writer, interval);
    WriteFlag(writer, bleating);
    WriteFlag(writer, waiting);
}

void Bleater::Pause()
{
    waiting = true;
    pauseTimer.Start(owner.Jitter(interval, PauseJitter));
}

} // namespace Vermora::Game
