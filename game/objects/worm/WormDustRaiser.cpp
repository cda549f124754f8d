/*
 * Makes dust in two cases: a burst at the head on the "dropping" event, and one trail along the
 * front segments when a turn outside free turn mode has lasted 0.3 s. Tick remembers the turn
 * direction and mode, and restarts its delay when either changes. Both cases end in Spawn, which
 * hands the new Dust to the object service.
 */
#include "game/objects/worm/WormDustRaiser.h"

#include "game/IObjectService.h"
#include "game/objects/props/Dust.h"
#include "game/objects/worm/WormBody.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormSegment.h"

#include <array>

namespace Vermora::Game
{

namespace
{

constexpr zloat Half = zloat::FromBits(0x3F000000);
constexpr zloat LandingSpread = ZloatPi * zloat::FromBits(0x3E4CCCCD); // pi x 0.2
constexpr zloat TurningSpread = ZloatPi * zloat::FromBits(0x3DCCCCCD); // pi x 0.1
constexpr zloat TurningDustSize = 1.5_z;
constexpr zloat DustDelay = zloat::FromBits(0x3E99999A);               // 0.3 s
constexpr std::array<zloat, 4> TurningFactors{zloat::FromBits(0x3F4CCCCD), zloat::FromBits(0x3F800000),
                                              zloat::FromBits(0x3ECCCCCD),
                                              zloat::FromBits(0x3E4CCCCD)}; // 0.8, 1, 0.4, 0.2

} // namespace

WormDustRaiser::WormDustRaiser(WormHead& head, IObjectService& owner) : head(head), owner(owner) {}

void WormDustRaiser::OnEvent(const std::string& event)
{
    if (event != "dropping")
        return;
    // Per puff: the count test's Random(2), then RandomAngle, then Jitter, then the
    // puff's own draws.
    for (int32_t made = 0; made < 2 + owner.Random(2); ++made)
    {
        zloat a = owner.RandomAngle();
        zloat angle = (head.GetDirection() + a) - LandingSpread;
        zloat size = owner.Jitter(head.GetSize() * ZloatFromInt(2), Half);
        Spawn(head, head.GetRadius(), angle, head.GetSpeed(), size);
    }
}

void WormDustRaiser::Tick(zloat dt)
{
    // Served before the change check, so a delay that ends now still uses the direction it was
    // started for. It is not restarted after the dust, so an unchanged turn raises dust once.
    if (dustTimer.IsRunning())
    {
        if (head.IsFreeTurnMode())
            dustTimer.Stop();
        else if (dustTimer.Update(dt))
            RaiseTurningDust();
    }
    if (head.GetTurnDirection() != savedTurnDirection || head.IsFreeTurnMode() != savedFreeTurnMode)
    {
        savedTurnDirection = head.GetTurnDirection();
        savedFreeTurnMode = head.IsFreeTurnMode();
        dustTimer.Stop();
        if (savedTurnDirection != WormHead::TurnNone)
            dustTimer.Start(DustDelay);
    }
}

void WormDustRaiser::RaiseTurningDust()
{
    // The sign mirrors the 18 degree offset, so left and right turns throw dust to opposite sides
    // of the segment's direction.
    zloat side = savedTurnDirection == WormHead::TurnLeft ? ZloatFromInt(1) : ZloatFromInt(-1);
    WormSegment* segment = head.GetBody().GetFirstSegment();
    for (zloat factor : TurningFactors)
    {
        // A body with fewer than four segments simply raises fewer puffs.
        if (!segment)
            break;
        zloat angle = segment->GetDirection() + TurningSpread * side;
        // The factor scales both offset and size. For a base size of 100, a segment size of 0.5
        // and factor 0.8, the puff starts 20 units out with size 0.6.
        zloat distance = ((segment->GetBoundsBaseSize() * segment->GetSize()) * Half) * factor;
        zloat size = (segment->GetSize() * TurningDustSize) * factor;
        zloat speed = owner.Jitter(head.GetSpeed(), Half);
        Spawn(*segment, distance, angle, speed, size);
        segment = segment->GetNext();
    }
}

void WormDustRaiser::Spawn(const Object& object, zloat distance, zloat angle, zloat speed, zloat size)
{
    // The same angle places the puff and sets its direction, so it moves away from the object's
    // centre.
    ObjectParams params(DUST, object.GetX() + ZloatCos(angle) * distance, object.GetY() + ZloatSin(angle) * distance,
                        size, angle, speed);
    owner.AdoptObject(new Dust(params, &owner));
}

} // namespace Vermora::Game
