/*
 * Breeds creatures one at a time around a count that is also the index of the next free slot:
 * slots below it are taken, and the slot at it blinks while a creature is in production. Tick runs
 * in a fixed order: power ramp, release of one lost creature, production, then lights. Production
 * writes only colours and lightTargets; MoveLights brings the brightness towards those targets and
 * caps it at powerLevel. The creatures list holds watchers, and its length has to match count.
 */
#include "game/objects/devices/Feeder.h"

#include "common/Exception.h"
#include "engine/base/StreamWriter.h"
#include "game/ObjectFactory.h"
#include "game/objects/devices/Light.h"
#include "game/objects/base/StateWriting.h"

#include <string>

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero;
constexpr zloat One = ZloatFromInt(1);
constexpr zloat Two = ZloatFromInt(2);
constexpr zloat Three = ZloatFromInt(3);
constexpr zloat BoundsBaseSize = ZloatFromInt(345);
constexpr zloat DisplayBaseSize = ZloatFromInt(700);
constexpr zloat MinSize = 0.1_z;
constexpr zloat MaxSize = One;
constexpr zloat Reach = ZloatFromInt(65);
constexpr zloat StandDistance = 0.58_z;
constexpr zloat PowerUpRate = zloat::FromBits(0x3F000000);              // 0.5 per second
constexpr zloat PowerDownRate = Two;                                    // per second
constexpr zloat LightRate = ZloatFromInt(7);                            // per second
constexpr zloat BlinkPeriod = zloat::FromBits(0x3ECCCCCD);              // 0.4 s
constexpr zloat CreatureTime = ZloatFromInt(5);                         // seconds at rate 1
constexpr zloat CreatureSizeDivisor = 2.7_z;
constexpr zloat LightRadius = 0.316_z;
constexpr zloat LightRadiusStep = zloat::FromBits(0x3B3E0DEE);          // 0.0029
constexpr zloat LightAngle = ZloatPi * 0.683_z;
constexpr zloat LightAngleStep = ZloatPi * zloat::FromBits(0x3DA1CAC0); // 0.079
constexpr zloat LightSize = zloat::FromBits(0x3DF5C290);                // 0.12
constexpr int32_t FreeColour = 6;
constexpr int32_t TakenColour = 7;

} // namespace

Feeder::Feeder(ObjectKind kind, const ObjectParams& params, IObjectService* owner)
    : Object(params, owner, BoundsBaseSize, DisplayBaseSize, MinSize, MaxSize), powerLevel(One), rate(One)
{
    if (CreatureKindOf(kind) == NOTHING)
        throw Common::Exception("Feeder: not a feeder kind: " + ObjectKindName(kind));
    flags |= FlagShelter | FlagFeeder;
    this->kind = kind;
    reach = Reach;
    for (int32_t i = 0; i < StandCount; ++i)
    {
        // The stands sit at 90, 210 and 330 degrees. At size 1 the distance is 345 x 0.58, about
        // 200, so the second one lands near (x - 173, y - 100).
        zloat a = ZloatPi / Two + ((Two * ZloatPi) / Three) * ZloatFromInt(i);
        zloat d = (BoundsBaseSize * size) * StandDistance;
        ObjectParams stand(FEEDERSTAND, x + ZloatCos(a) * d, y + ZloatSin(a) * d, size, Zero, Zero);
        stands[size_t(i)].Hold(owner->CreateObject(stand, this));
    }
    for (OwnedPart<Light>& light : lights)
    {
        auto* made = dynamic_cast<Light*>(owner->CreateBodyPart(LIGHT, *this));
        if (!made)
            throw Common::Exception("Feeder: the factory made no light for kind LIGHT");
        light.Hold(made);
    }
    PlaceLights();
    lightTargets.fill(One);
}

void Feeder::Register(ObjectFactory& factory)
{
    for (ObjectKind kind :
         {REDBUGFEEDER, GREENBUGFEEDER, GREENAPHIDFEEDER, REDAPHIDFEEDER, WHITEAPHIDFEEDER, FLEAFEEDER})
        factory.RegisterObject(kind,
                               [kind](const ObjectParams& params, IObjectService& owner, Object*) -> Object*
                               { return new Feeder(kind, params, &owner); });
}

// NOTHING doubles as the constructor's validity test, so a new feeder kind needs a case here as
// well as an entry in Register.
ObjectKind Feeder::CreatureKindOf(ObjectKind feederKind)
{
    switch (feederKind)
    {
    case REDBUGFEEDER:
        return REDBUG;
    case GREENBUGFEEDER:
        return GREENBUG;
    case GREENAPHIDFEEDER:
        return GREENAPHID;
    case REDAPHIDFEEDER:
        return REDAPHID;
    case WHITEAPHIDFEEDER:
        return WHITEAPHID;
    case FLEAFEEDER:
        return FLEA;
    default:
        return NOTHING;
    }
}

bool Feeder::Tick(zloat dt)
{
    // A full rise takes 2 seconds and a full fall half a second. The clamps land exactly on One
    // and Zero, which lets the inequality tests end the ramp.
    if (powerOn && powerLevel != One)
    {
        powerLevel = powerLevel + PowerUpRate * dt;
        if (One < powerLevel)
            powerLevel = One;
    }
    else if (!powerOn && powerLevel != Zero)
    {
        powerLevel = powerLevel - PowerDownRate * dt;
        if (powerLevel < Zero)
            powerLevel = Zero;
    }
    // Handles at most one lost creature per tick: erase invalidates the iterator, so the loop has
    // to break, and further losses wait for later ticks. Slots are freed from the top and not by
    // creature: with five alive, losing the one made first brings count to 4 and frees slot 4.
    for (auto link = creatures.begin(); link != creatures.end(); ++link)
        if (!(*link)->object)
        {
            creatures.erase(link);
            --count;
            for (int32_t slot = count; slot < SlotCount; ++slot)
                SetSlot(slot, FreeColour, One);
            break;
        }
    if (powerOn)
    {
        // Both timers advance only under power, so an outage pauses the creature in the making and
        // keeps its remaining time.
        if (productionTimer.IsRunning())
        {
            if (productionTimer.Update(dt))
            {
                MakeCreature();
                // Here count is still the index of the slot being filled, so it may grow only
                // after SetSlot; from then on the blink below acts on the next slot.
                SetSlot(count, TakenColour, One);
                ++count;
            }
            if (blinkTimer.Update(dt))
            {
                // The fifth creature fills the last slot: there is no next slot to blink.
                if (count < SlotCount)
                {
                    zloat& target = lightTargets[size_t(count)];
                    target = target == One ? Zero : One;
                }
                blinkTimer.Start(BlinkPeriod);
            }
        }
        else if (count < SlotCount)
        {
            // The rate is read only here, so SetRate affects the next creature and not the one in
            // progress; a rate of 2 gives 2.5 seconds.
            productionTimer.Start(CreatureTime / rate);
            blinkTimer.Start(BlinkPeriod);
            SetSlot(count, FreeColour, Zero);
        }
    }
    // Stands outside the power test so that the lights also fade while the power is off.
    MoveLights(dt);
    // A feeder that leaves the world by its own answer takes its lights with it.
    if (!alive)
        OnRemove();
    return alive;
}

void Feeder::SetSize(zloat s)
{
    Object::SetSize(s);
    PlaceLights();
}

void Feeder::SetDirection(zloat) {}

void Feeder::SetSpeed(zloat) {}

void Feeder::OnRemove()
{
    for (OwnedPart<Light>& light : lights)
        light.Remove(owner);
}

void Feeder::WriteState(Corvane::StreamWriter& writer) const
{
    Object::WriteState(writer);
    WriteFlag(writer, powerOn);
    WriteZloat(writer, powerLevel);
    WriteZloat(writer, rate);
    for (zloat target : lightTargets)
        WriteZloat(writer, target);
    writer.WriteShortly(uint32_t(count));
    productionTimer.WriteState(writer);
    blinkTimer.WriteState(writer);
}

void Feeder::SetPower(bool on, bool announce)
{
    powerOn = on;
    if (announce)
        SendEvent(on ? "power_on" : "power_off", this);
    else
        powerLevel = on ? One : Zero;
    // Only lowers lights that exceed the power level; rising is left to MoveLights. Without
    // announce, switching off therefore darkens the lights at once.
    for (OwnedPart<Light>& part : lights)
        if (Light* light = part.Get())
            if (powerLevel < light->GetBrightness())
                light->SetBrightness(powerLevel);
}

void Feeder::PlaceLights()
{
    // At size 1 slot 0 lies about 109 from the centre at 123 degrees. Each further slot adds about
    // 1 to the radius and 14 degrees, which puts slot 4 near 113 and 180 degrees. Adding pi to the
    // angle turns a light towards the centre.
    zloat r0 = (BoundsBaseSize * size) * LightRadius;
    zloat dr = (BoundsBaseSize * size) * LightRadiusStep;
    for (size_t i = 0; i < lights.size(); ++i)
    {
        Light* light = lights[i].Get();
        if (!light)
            continue;
        zloat step = ZloatFromInt(int32_t(i));
        zloat a = LightAngle + LightAngleStep * step;
        zloat r = r0 + dr * step;
        light->MoveTo(x + ZloatCos(a) * r, y + ZloatSin(a) * r);
        light->SetBrightness(One);
        light->SetSize(LightSize * size);
        light->SetColour(FreeColour);
        light->SetDirection(a + ZloatPi);
    }
}

void Feeder::MakeCreature()
{
    // The three possible headings are 30, 150 and 270 degrees, each midway between two stands.
    zloat heading = ZloatPi / ZloatFromInt(6);
    switch (owner->Random(3))
    {
    case 0:
        heading = heading + (Two * ZloatPi) / Three;
        break;
    case 1:
        heading = heading + (ZloatFromInt(4) * ZloatPi) / Three;
        break;
    default:
        break;
    }
    ObjectParams params(CreatureKindOf(kind), x, y, size / CreatureSizeDivisor, heading, One);
    Object* creature = owner->CreateObject(params, this);
    SendEvent("creature_maked", creature);
    creatures.push_back(creature->GetWatcher());
}

void Feeder::SetSlot(int32_t slot, int32_t colour, zloat target)
{
    if (Light* light = lights[size_t(slot)].Get())
        light->SetColour(colour);
    lightTargets[size_t(slot)] = target;
}

void Feeder::MoveLights(zloat dt)
{
    for (size_t i = 0; i < lights.size(); ++i)
    {
        Light* light = lights[i].Get();
        if (!light)
            continue;
        zloat brightness = light->GetBrightness();
        zloat target = lightTargets[i];
        // Targets are only ever 0 or 1, so clamping at the ends is clamping at the target. At full
        // power and dt 0.05 a step is 0.35: a light rises through 0.35 and 0.70 to 1.05, is cut to
        // 1 and sends "light_on".
        if (target < brightness)
        {
            brightness = brightness - LightRate * dt;
            if (brightness < Zero)
            {
                brightness = Zero;
                SendEvent("light_off", this);
            }
        }
        else if (brightness < target)
        {
            brightness = brightness + LightRate * dt;
            if (One < brightness)
            {
                brightness = One;
                SendEvent("light_on", this);
            }
        }
        if (powerLevel < brightness)
            brightness = powerLevel;
        light->SetBrightness(brightness);
    }
}

} // namespace Vermora::Game
