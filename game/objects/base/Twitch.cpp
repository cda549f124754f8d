/*
 * Produces a value that jumps at random for a short while, timed by a slow burst timer and a fast
 * jerk timer. The constructor starts the first burst, and Update carries the twitch on until the
 * bursts run out.
 */
#include "game/objects/base/Twitch.h"

#include "engine/base/StreamWriter.h"
#include "game/IObjectService.h"
#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat BurstTime = zloat::FromBits(0x3F99999A);   // 1.2 s
constexpr zloat BurstJitter = 0.5_z;
constexpr zloat JerkTime = zloat::FromBits(0x3DA3D70A);    // 0.08 s

} // namespace

Twitch::Twitch(IObjectService& owner) : owner(owner)
{
    // StartBurst takes one off at once: a draw of 2 leaves 1, the next firing leaves 0, and the
    // Update after that returns false.
    burstsLeft = owner.Random(3) + 2;
    StartBurst();
}

bool Twitch::Update(zloat dt)
{
    if (burstsLeft == 0)
        return false;
    if (burstTimer.Update(dt))
        StartBurst();
    // The jerk timer runs only while the burst has jerks left; one jerk per firing.
    if (jerksLeft > 0 && jerkTimer.Update(dt))
    {
        --jerksLeft;
        value = owner.RandomFraction();
    }
    return true;
}

void Twitch::WriteState(Corvane::StreamWriter& writer) const
{
    burstTimer.WriteState(writer);
    jerkTimer.WriteState(writer);
    writer.WriteShortly64(uint64_t(burstsLeft));
    writer.WriteShortly64(uint64_t(jerksLeft));
    WriteZloat(writer, value);
}

void Twitch::StartBurst()
{
    --burstsLeft;
    burstTimer.Start(owner.Jitter(BurstTime, BurstJitter));
    jerkTimer.Start(JerkTime, true);
    // Jerks left over from the previous burst are replaced, not added to.
    jerksLeft = owner.Random(4) + 1;
}

} // namespace Vermora::Game
