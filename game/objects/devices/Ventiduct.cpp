/*
 * Swings a level between 0 and 1 for as long as the object lives and emits a vapour whenever the
 * timer inherited from Vent fires. The level and its direction carry over from tick to tick. Tick
 * always returns true, so the duct never ends by itself.
 */
#include "game/objects/devices/Ventiduct.h"

#include "engine/base/StreamWriter.h"
#include "game/ObjectFactory.h"
#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero;
constexpr zloat One = ZloatFromInt(1);
constexpr zloat BoundsBaseSize = ZloatFromInt(200);
constexpr int32_t Variant = 8;
constexpr zloat PulseRate = ZloatFromInt(3);
constexpr zloat PulseShare = 0.4_z;
constexpr zloat VaporSizeFactor = ZloatFromInt(5);
constexpr zloat VaporSpeed = zloat::FromBits(0x3CCCCCCC); // 0.025, one ulp below

} // namespace

Ventiduct::Ventiduct(const ObjectParams& params, IObjectService* owner, bool rusty, bool hasMount)
    : Vent(params, owner, BoundsBaseSize, rusty, hasMount, Variant)
{
}

void Ventiduct::Register(ObjectFactory& factory)
{
    factory.RegisterObject(VENTIDUCT,
                           [](const ObjectParams& params, IObjectService& owner, Object*) -> Object*
                           { return new Ventiduct(params, &owner, false, false); });
}

bool Ventiduct::Tick(zloat dt)
{
    // The rate is 3 * 0.4 = 1.2 per second, so one sweep takes about 0.83 s; a dt of 0.1 moves the
    // level by 0.12.
    zloat p = (dt * PulseRate) * PulseShare;
    if (rising)
    {
        if (level != One)
        {
            level = level + p;
            if (One <= level)
            {
                // Any overshoot is dropped, which keeps the level within 0..1, and the way down
                // starts on the next tick.
                level = One;
                rising = false;
            }
        }
    }
    else if (level != Zero)
    {
        level = level - p;
        if (level <= Zero)
        {
            level = Zero;
            rising = true;
        }
    }
    if (vaporTimer.Update(dt))
        EmitVapor(VaporSizeFactor, VaporSpeed);
    return true;
}

void Ventiduct::WriteState(Corvane::StreamWriter& writer) const
{
    // The base class part goes first; the order of the writes is the layout of the record.
    Object::WriteState(writer);
    vaporTimer.WriteState(writer);
    WriteFlag(writer, rusty);
    WriteFlag(writer, hasMount);
    WriteZloat(writer, level);
    WriteFlag(writer, rising);
    writer.WriteShortly(uint32_t(variant));
}

} // namespace Vermora::Game
