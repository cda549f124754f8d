/*
 * Takes a puddle through growing, waiting and drying, in that order. The constructor picks a
 * starting size and growth rate from the splash flag and the linked objects. Tick grows it to full
 * size, waits until no linked object exists, then dries it until it is used up. Links are held as
 * watchers because those objects can vanish while the puddle remains.
 */
#include "game/objects/props/Puddle.h"

#include "engine/base/StreamWriter.h"
#include "game/IObjectService.h"
#include "game/ObjectFactory.h"
#include "game/objects/base/StateWriting.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat One = ZloatFromInt(1);
constexpr zloat BoundsBaseSize = ZloatFromInt(200);
constexpr zloat DisplayBaseSize = ZloatFromInt(250);
constexpr zloat MinSize = 0.0001_z;
constexpr zloat MaxSize = ZloatFromInt(100);
constexpr zloat SizeFactor = 1.3_z;
constexpr zloat JitterAmount = 0.1_z;
constexpr zloat SplashShare = 0.2_z;
constexpr zloat LinkedShare = 0.4_z;
constexpr zloat PlainShare = 0.6_z;
constexpr zloat BaseRate = zloat::FromBits(0x3F19999A);     // 0.6 per second
constexpr zloat SplashRateFactor = ZloatFromInt(5);
constexpr zloat LinkedRateFactor = 0.4_z;
constexpr zloat DryRate = zloat::FromBits(0x3DA3D70A);          // 0.08 per second
constexpr zloat WetLoss = zloat::FromBits(0x3D4CCCCD);          // 0.05 per second
constexpr zloat DampWet = 0.4_z;

bool Exists(const std::shared_ptr<Object::Watcher>& link)
{
    // Both parts matter: the link is null when no object was given, and its object is null once
    // that object is gone.
    return link && link->object;
}

std::shared_ptr<Object::Watcher> WatcherOf(Object* object)
{
    return object ? object->GetWatcher() : nullptr;
}

} // namespace

Puddle::Puddle(const ObjectParams& params, IObjectService* owner, int32_t colour, Object* firstLink, Object* secondLink,
               bool splash)
    : Object(params, owner, BoundsBaseSize, DisplayBaseSize, MinSize, MaxSize), colour(colour), splash(splash)
{
    exposed = false;
    zloat s = params.size * SizeFactor;
    // Variant and direction are drawn before the two sizes; keep this order if the same random
    // sequence must give the same puddle.
    variant = owner->Random(8);
    direction = owner->RandomAngle();
    wet = One;
    fade = One;
    if (splash)
    {
        // Splash is tested first, so links do not affect its size or rate. It grows at 3 per
        // second, a third of a second in all.
        target = owner->Jitter(s * SplashShare, JitterAmount);
        rate = BaseRate * SplashRateFactor;
    }
    else if ((firstLink == nullptr) != (secondLink == nullptr))
    {
        // Exactly one link is present here. At 0.24 per second the growth takes about 4.2 s.
        target = owner->Jitter(s * LinkedShare, JitterAmount);
        rate = BaseRate * LinkedRateFactor;
    }
    else
    {
        // Covers both no link and two links, with growth lasting about 1.7 s.
        target = owner->Jitter(s * PlainShare, JitterAmount);
        rate = BaseRate;
    }
    Object::SetSize(target);
    // The full size gets its own jitter, and extra is what remains to grow. For a splash of size
    // 1, leaving jitter aside, s is 1.3, target 0.26 and extra 1.04.
    extra = owner->Jitter(s, JitterAmount) - target;
    link1 = WatcherOf(firstLink);
    link2 = WatcherOf(secondLink);
}

void Puddle::Register(ObjectFactory& factory)
{
    factory.RegisterPuddle([](const ObjectParams& params, IObjectService& owner, int32_t colour, Object* link1,
                              Object* link2, bool splash) -> Object*
                           { return new Puddle(params, &owner, colour, link1, link2, splash); });
}

bool Puddle::Tick(zloat dt)
{
    if (!alive)
        return false;
    if (phase < One)
    {
        phase = phase + rate * dt;
        if (One < phase)
            phase = One;
        SetSize(target + extra * EaseOutQuad(phase));
        // Returning here holds back both drying and the loss of shine until growth is complete.
        return true;
    }
    if (!settled)
        settled = !(Exists(link1) || Exists(link2));
    if (settled)
    {
        // Drying takes 12.5 s from the moment the puddle settles.
        dry = dry + DryRate * dt;
        if (One < dry)
            dry = One;
        if (splash)
            fade = One - (dry * dry) * (dry * dry);
        else
            SetSize((target + extra) * (One - dry * dry));
    }
    // Shine is lost even while a linked object holds off the drying; it goes from 1 to 0.4 in 12
    // s.
    wet = wet - WetLoss * dt;
    if (wet < DampWet)
        wet = DampWet;
    return dry < One;
}

void Puddle::WriteState(Corvane::StreamWriter& writer) const
{
    Object::WriteState(writer);
    writer.WriteShortly(uint32_t(colour));
    writer.WriteShortly(uint32_t(variant));
    WriteZloat(writer, wet);
    WriteFlag(writer, splash);
    WriteZloat(writer, phase);
    WriteZloat(writer, rate);
    WriteZloat(writer, dry);
    WriteZloat(writer, fade);
    WriteFlag(writer, settled);
    WriteZloat(writer, target);
    WriteZloat(writer, extra);
}

} // namespace Vermora::Game
