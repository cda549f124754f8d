/*
 * Runs a light and a shade value on a bug's body. Tick goes through Glow, which lets Follow place
 * the body, then moves the light, updates brightness and shade, and runs the switch timer last, so
 * a timed flip shows from the next tick on. The flag lit chooses the direction of change, and full
 * marks that the rise is over and the flicker has begun. The light is a separate world object, so
 * it is removed when the bug is gone, when the tick reports the end and in OnRemove.
 */
#include "game/objects/creatures/FireBugBody.h"

#include "game/IObjectService.h"
#include "game/objects/creatures/Bug.h"
#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero = zloat::FromBits(0);
constexpr zloat One = ZloatFromInt(1);
constexpr zloat Half = zloat::FromBits(0x3F000000);
constexpr zloat BoundsSize = ZloatFromInt(200);
constexpr zloat DisplaySize = ZloatFromInt(220);
constexpr zloat MinSize = 0.1_z;
constexpr zloat MaxSize = 0.6_z;
constexpr zloat Offset = 0.1_z;
constexpr zloat SwitchPeriod = ZloatFromInt(10);
constexpr zloat ShadeOutRate = 1.8_z;
constexpr zloat ShadeInRate = 1.2_z;
constexpr zloat RiseRate = 0.3_z;
constexpr zloat FullBrightness = 0.7_z;
constexpr zloat LowBrightness = 0.1_z;
constexpr zloat FlickerUpRate = 0.5_z;
constexpr zloat FlickerDownRate = 1.5_z;
constexpr zloat FadeRate = 0.8_z;

} // namespace

FireBugBody::FireBugBody(const ObjectParams& params, IObjectService* owner, Bug* bug)
    : BugBody(params, owner, BoundsSize, DisplaySize, MinSize, MaxSize, bug, Offset), shade(One), shownShade(One),
      fidget(*owner)
{
    auto* glow = static_cast<Light*>(owner->CreateBodyPart(LIGHT, *this));
    glow->SetBrightness(Zero);
    light.Hold(glow);
    switchTimer.Start(owner->Jitter(SwitchPeriod, Half));
}

bool FireBugBody::Tick(zloat dt)
{
    bool living = Glow(dt);
    if (!living)
        light.Remove(owner);
    return living;
}

void FireBugBody::OnRemove()
{
    light.Remove(owner);
}

void FireBugBody::WriteState(Corvane::StreamWriter& writer) const
{
    BugBody::WriteState(writer);
    switchTimer.WriteState(writer);
    WriteFlag(writer, lit);
    WriteFlag(writer, full);
    WriteFlag(writer, flickerUp);
    for (zloat value : {shade, shownShade, keptValue})
        WriteZloat(writer, value);
    fidget.WriteState(writer);
}

bool FireBugBody::Glow(zloat dt)
{
    if (!Follow(dt))
        return false;
    // In a mouth the light keeps its last place and brightness, and the switch timer stands still.
    if (inMouth)
        return true;
    Bug* bug = GetBug();
    if (!bug)
    {
        light.Remove(owner);
        return alive;
    }
    if (Light* glow = light.Get())
    {
        if (Zero < glow->GetBrightness())
        {
            // With a bounds base of 280 and a size of 0.5 the light sits 70 behind the bug's
            // centre, measured along the body's direction.
            zloat scaled = bug->GetBoundsBaseSize() * bug->GetSize();
            glow->MoveTo(bug->GetX() - ZloatCos(direction) * scaled * Half,
                         bug->GetY() - ZloatSin(direction) * scaled * Half);
        }
        UpdateBrightness(*glow, dt);
    }
    shownShade = shade;
    if (shade < One)
    {
        fidget.Update(dt);
        // Only the shown value shimmers; shade itself stays untouched, so the fidget cannot pile
        // up in it. A shade of 0.2 with a fidget of 0.6 shows 0.38.
        zloat shown = shade + fidget.GetValue() * fidget.GetValue() * Half;
        shownShade = shown < One ? shown : One;
    }
    if (switchTimer.Update(dt))
    {
        switchTimer.Start(owner->Jitter(SwitchPeriod, Half));
        full = false;
        lit = !lit;
    }
    return alive;
}

void FireBugBody::UpdateBrightness(Light& glow, zloat dt)
{
    zloat brightness = glow.GetBrightness();
    if (lit)
    {
        // Lighting up runs in sequence: the brightness waits until the shade is at 0, about 0.56 s
        // from a full shade, and then needs about 2.3 s to climb from 0 to 0.7.
        if (Zero < shade)
        {
            shade = shade - ShadeOutRate * dt;
            if (shade < Zero)
                shade = Zero;
        }
        else if (!full)
        {
            brightness = brightness + RiseRate * dt;
            if (FullBrightness < brightness)
            {
                brightness = FullBrightness;
                full = true;
                flickerUp = false;
            }
        }
        if (full)
        {
            // Falling from 0.7 to 0.1 takes 0.4 s and climbing back takes 1.2 s.
            if (flickerUp)
            {
                brightness = brightness + FlickerUpRate * dt;
                if (FullBrightness < brightness)
                {
                    brightness = FullBrightness;
                    flickerUp = false;
                }
            }
            else
            {
                brightness = brightness - FlickerDownRate * dt;
                if (brightness < LowBrightness)
                {
                    brightness = LowBrightness;
                    flickerUp = true;
                }
            }
        }
    }
    else
    {
        full = false;
        // Here brightness and shade change together: 0.7 is gone in about 0.9 s. If the light is
        // switched on again sooner, the rise goes on from the brightness that is left.
        if (Zero < brightness)
        {
            brightness = brightness - FadeRate * dt;
            if (brightness < Zero)
                brightness = Zero;
        }
        if (shade < One)
        {
            shade = shade + ShadeInRate * dt;
            if (One < shade)
                shade = One;
        }
    }
    glow.SetBrightness(brightness);
}

} // namespace Vermora::Game
