/*
 * Fades a wall lamp's light up and down and lays short flickers over it. Each tick reads the
 * brightness back from the light, lets the fade, the blink timer and the flicker change it in that
 * order, then stores it once, so the light itself holds the position of the fade. SetLampState
 * only sets flags that later ticks act on. Changes of size and direction go through PlaceParts,
 * which keeps the light and the anchor at their offsets.
 */
#include "game/objects/devices/Lamp.h"

#include "common/Exception.h"
#include "engine/base/StreamWriter.h"
#include "game/IObjectService.h"
#include "game/ObjectFactory.h"
#include "game/objects/base/Facing.h"
#include "game/objects/devices/Light.h"
#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero;
constexpr zloat One = ZloatFromInt(1);
constexpr zloat BoundsBaseSize = ZloatFromInt(155);
constexpr zloat DisplayBaseSize = ZloatFromInt(940);
constexpr zloat MinSize = 0.3_z;
constexpr zloat MaxSize = 0.7_z;
constexpr zloat Reach = ZloatFromInt(100);
constexpr zloat AnchorDisplayBaseSize = ZloatFromInt(400);
constexpr zloat LightSizeFactor = 1.5_z;
constexpr zloat LightDistance = ZloatFromInt(310);
// A full fade between dark and 1 takes 1 / 0.8 = 1.25 s.
constexpr zloat RampRate = zloat::FromBits(0x3F4CCCCD);          // 0.8 per second
constexpr zloat FlickerStep = zloat::FromBits(0x3CF5C28F);       // 0.03 s
constexpr zloat FlickerBrightness = 0.2_z;
constexpr zloat FlickerPause = ZloatFromInt(6);
constexpr zloat FlickerSpread = 0.8_z;
constexpr int32_t FlickerSteps = 6;

// Light angle by orientation.
constexpr zloat LightAngles[4] = {
    ZloatPi * zloat::FromBits(0x3FE00000), // 1.75
    ZloatPi* zloat::FromBits(0x3F400000),  // 0.75
    ZloatPi* zloat::FromBits(0x3FA00000),  // 1.25
    ZloatPi* zloat::FromBits(0x3E800000),  // 0.25
};

} // namespace

Lamp::Lamp(const ObjectParams& params, IObjectService* owner)
    : Object(params, owner, BoundsBaseSize, DisplayBaseSize, MinSize, MaxSize)
{
    reach = Reach;
    ObjectParams lightParams(LIGHT, x, y, One, Zero, Zero);
    auto* made = dynamic_cast<Light*>(owner->CreateObject(lightParams, this));
    // The cast gives null both for a null result and for an object of another class, so one test
    // covers both.
    if (!made)
        throw Common::Exception("Lamp: the factory made no light for kind LIGHT");
    made->SetBrightness(Zero);
    light.Hold(made);
    anchor.Adopt(new Anchor<Lamp>(*this, owner, AnchorDisplayBaseSize), owner);
    // Must follow the making of both parts, because SetDirection also places them. It replaces the
    // raw direction with the snapped one.
    SetDirection(direction);
    blinkTimer.Start(ZloatFromInt(owner->Random(8) + 4), true);
    flickerPauseTimer.Start(owner->Jitter(FlickerPause, FlickerSpread));
    flickerStepTimer.Start(FlickerStep, true);
}

void Lamp::Register(ObjectFactory& factory)
{
    factory.RegisterObject(LAMP,
                           [](const ObjectParams& params, IObjectService& owner, Object*) -> Object*
                           { return new Lamp(params, &owner); });
}

bool Lamp::Tick(zloat dt)
{
    Light* glow = light.Get();
    if (!glow)
        return true;
    zloat brightness = glow->GetBrightness();
    // A flicker freezes the fade, which goes on from savedBrightness once the flicker ends.
    if (!flickering)
    {
        if (turningOn)
        {
            brightness = brightness + RampRate * dt;
            if (One < brightness)
            {
                brightness = One;
                turningOn = false;
            }
        }
        else if (turningOff)
        {
            brightness = brightness - RampRate * dt;
            if (brightness < Zero)
            {
                brightness = Zero;
                turningOff = false;
            }
        }
    }
    // The blink timer runs only in blinking mode, the step timer only while flickering.
    if (mode == 2 && blinkTimer.Update(dt))
    {
        // Blinking reuses the fade flags: a light with any brightness starts to fade out, a dark
        // one to fade in.
        if (Zero < brightness)
            turningOff = true;
        else
            turningOn = true;
    }
    if (flickerPauseTimer.Update(dt) && Zero < brightness)
    {
        flickering = true;
        flickerCount = 0;
        savedBrightness = brightness;
        brightness = FlickerBrightness;
        flickerPauseTimer.Start(owner->Jitter(FlickerPause, FlickerSpread));
    }
    if (flickering && flickerStepTimer.Update(dt))
    {
        // A flicker lasts seven steps of 0.03 s. From 0.2 the brightness goes 0, 0.2, 0, 0.2, 0,
        // 0.2, and the seventh count, the first above 6, restores the saved value.
        ++flickerCount;
        if (FlickerSteps < flickerCount)
        {
            flickering = false;
            brightness = savedBrightness;
        }
        else
        {
            brightness = Zero < brightness ? Zero : FlickerBrightness;
        }
    }
    glow->SetBrightness(brightness);
    return true;
}

void Lamp::SetSize(zloat s)
{
    // The base stores the size first, since PlaceParts reads the stored size and not s.
    Object::SetSize(s);
    PlaceParts();
}

void Lamp::SetDirection(zloat d)
{
    facing = SnapFacing(d);
    direction = facing.direction;
    PlaceParts();
}

void Lamp::SetSpeed(zloat) {}

void Lamp::OnRemove()
{
    light.Remove(owner);
    anchor.Remove(owner);
}

// The brightness is not part of this record; Light::WriteState writes it.
void Lamp::WriteState(Corvane::StreamWriter& writer) const
{
    Object::WriteState(writer);
    flickerPauseTimer.WriteState(writer);
    flickerStepTimer.WriteState(writer);
    blinkTimer.WriteState(writer);
    writer.WriteShortly(mode);
    WriteFlag(writer, turningOn);
    WriteFlag(writer, turningOff);
    WriteFlag(writer, flickering);
    writer.WriteShortly(uint32_t(flickerCount));
    WriteZloat(writer, savedBrightness);
    writer.WriteShortly(uint32_t(facing.orientation));
}

void Lamp::SetLampState(uint8_t m)
{
    // Modes 0 and 1 each clear the opposite flag, so an order given halfway through a fade
    // reverses it from the current brightness: at 0.6, going dark takes 0.6 / 0.8 = 0.75 s. Mode 2
    // lets a running fade finish.
    mode = m;
    if (m == 0)
    {
        turningOn = true;
        turningOff = false;
    }
    else if (m == 1)
    {
        turningOn = false;
        turningOff = true;
    }
}

void Lamp::PlaceParts()
{
    if (Light* glow = light.Get())
    {
        // With size 0.5 and orientation 3 the angle is pi / 4, so the light lies about 110 units
        // further along both x and y and gets size 0.75.
        zloat a = LightAngles[facing.orientation];
        glow->SetSize(size * LightSizeFactor);
        glow->MoveTo(x + (ZloatCos(a) * LightDistance) * size, y + (ZloatSin(a) * LightDistance) * size);
    }
    if (Anchor<Lamp>* mark = anchor.Get())
        PlaceAnchor(*mark, *this, facing);
}

} // namespace Vermora::Game
