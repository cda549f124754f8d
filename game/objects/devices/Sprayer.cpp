/*
 * Answers a touch with a short burst of vapour fans followed by a rest. Touch starts the spray
 * timer, Tick emits fans while it runs and starts the rest timer when it ends, and a touch during
 * either phase is ignored. The base is a separate object that follows the sprayer's size and
 * passes its touches back.
 */
#include "game/objects/devices/Sprayer.h"

#include "game/IObjectService.h"
#include "game/ObjectFactory.h"
#include "game/objects/devices/SprayerBase.h"
#include "game/objects/props/SprayingVapor.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero;
constexpr zloat One = ZloatFromInt(1);
constexpr zloat BoundsBaseSize = ZloatFromInt(500);
constexpr zloat DisplayBaseSize = ZloatFromInt(732);
constexpr zloat MinSize = 0.0001_z;
constexpr zloat MaxSize = ZloatFromInt(100);
constexpr zloat Reach = ZloatFromInt(70);
constexpr zloat BaseOffset = zloat::FromBits(0x3F266667);        // 0.65, one ulp above
constexpr zloat EmissionPeriod = zloat::FromBits(0x3DCCCCCD);    // 0.1 s
constexpr zloat SprayTime = zloat::FromBits(0x3E99999A);         // 0.3 s
constexpr zloat RestTime = zloat::FromBits(0x3F000000);          // 0.5 s
constexpr zloat FanStep = ZloatPi * zloat::FromBits(0x3E4CCCCD); // pi x 0.2
constexpr zloat FanRadius = zloat::FromBits(0x3DF5C290);         // 0.12, one ulp above
constexpr zloat PuffSizeFactor = ZloatFromInt(3);
constexpr zloat PuffSpeed = 0.5_z;
constexpr int32_t PuffsPerFan = 8;

} // namespace

Sprayer::Sprayer(const ObjectParams& params, IObjectService* owner)
    : Stand(params, owner, BoundsBaseSize, DisplayBaseSize, MinSize, MaxSize)
{
    flags |= FlagStand;
    reach = Reach;
    base.Adopt(new SprayerBase(ObjectParams(SPRAYERBASE, Zero, Zero, One, Zero, Zero), owner, *this), owner);
    // The base is built at 0, 0 with size 1, so it needs placing at once.
    PlaceBase();
    // Started only here and advanced only while spraying, so it carries its phase from one spray
    // to the next.
    emissionTimer.Start(EmissionPeriod, true);
}

void Sprayer::Register(ObjectFactory& factory)
{
    factory.RegisterObject(SPRAYER,
                           [](const ObjectParams& params, IObjectService& owner, Object*) -> Object*
                           { return new Sprayer(params, &owner); });
}

bool Sprayer::Tick(zloat dt)
{
    if (restTimer.IsRunning())
    {
        restTimer.Update(dt);
    }
    else if (sprayTimer.IsRunning())
    {
        // The tick that ends the spray still updates the emission timer, so it can release a last
        // fan.
        if (sprayTimer.Update(dt))
            restTimer.Start(RestTime);
        if (emissionTimer.Update(dt))
            EmitFan();
    }
    return true;
}

void Sprayer::SetSize(zloat s)
{
    Object::SetSize(s);
    PlaceBase();
}

void Sprayer::SetDirection(zloat) {}

void Sprayer::SetSpeed(zloat) {}

void Sprayer::OnRemove()
{
    base.Remove(owner);
}

void Sprayer::WriteState(Corvane::StreamWriter& writer) const
{
    Object::WriteState(writer);
    emissionTimer.WriteState(writer);
    sprayTimer.WriteState(writer);
    restTimer.WriteState(writer);
}

void Sprayer::Touch(Object&, zloat)
{
    // A touch while busy neither lengthens the spray nor sends a second event.
    if (sprayTimer.IsRunning() || restTimer.IsRunning())
        return;
    sprayTimer.Start(SprayTime);
    SendEvent("spray_on", this);
}

void Sprayer::PlaceBase()
{
    SprayerBase* foot = base.Get();
    if (!foot)
        return;
    foot->SetSize(size);
    // At size 0.2 the base lies 0.2 x 500 x 0.65 = 65 units further along y.
    foot->MoveTo(x, y + (size * BoundsBaseSize) * BaseOffset);
}

void Sprayer::EmitFan()
{
    // The eight directions run from -0.2 pi to 1.2 pi in steps of 0.2 pi. At size 1 each puff
    // starts 500 x 0.12 = 60 units from the centre, heading away from it.
    zloat d = Zero - FanStep;
    zloat r = (boundsBaseSize * size) * FanRadius;
    for (int32_t i = 0; i < PuffsPerFan; ++i)
    {
        ObjectParams puff(VAPOR, x + ZloatCos(d) * r, y + ZloatSin(d) * r, size * PuffSizeFactor, d, PuffSpeed);
        owner->AddUnfiledObject(new SprayingVapor(puff, owner));
        d = d + FanStep;
    }
}

} // namespace Vermora::Game
