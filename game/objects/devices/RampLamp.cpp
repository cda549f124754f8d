/*
 * Brightens a light while a matching object is near and dims it otherwise. Tick queries the
 * surroundings, moves a level between 0 and 1, and gives the light the square of that level.
 */
#include "game/objects/devices/RampLamp.h"

#include "common/Exception.h"
#include "engine/base/StreamWriter.h"
#include "game/ObjectFactory.h"
#include "game/objects/devices/Light.h"
#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero;
constexpr zloat One = ZloatFromInt(1);
constexpr zloat Size = 0.7_z;
constexpr zloat LightSizeFactor = 1.2_z;
constexpr zloat SenseRadius = ZloatFromInt(240);
constexpr zloat DimRate = zloat::FromBits(0x3ECCCCCD); // 0.4 per second

bool Lights(const Object& object)
{
    return object.HasFlag(FlagPlayerDriven) || object.HasFlag(FlagWormPart);
}

} // namespace

RampLamp::RampLamp(const ObjectParams& params, IObjectService* owner) : Object(params, owner, Zero, Zero, Size, Size)
{
    // Set before the light is made, because a light reads its device's kind in its constructor.
    kind = RAMPLAMP;
    auto* made = dynamic_cast<Light*>(owner->CreateBodyPart(LIGHT, *this));
    if (!made)
        throw Common::Exception("RampLamp: the factory made no light for kind LIGHT");
    made->SetBrightness(Zero);
    // The size range is the single value 0.7, so the light gets 0.7 x 1.2 = 0.84. It is sized and
    // placed only here.
    made->SetSize(size * LightSizeFactor);
    made->MoveTo(x, y);
    light.Hold(made);
}

void RampLamp::Register(ObjectFactory& factory)
{
    factory.RegisterObject(RAMPLAMP,
                           [](const ObjectParams& params, IObjectService& owner, Object*) -> Object*
                           { return new RampLamp(params, &owner); });
}

bool RampLamp::Tick(zloat dt)
{
    bool near = false;
    QueryResult result = owner->QueryCircle(x, y, elevation, SenseRadius, false);
    for (Object* object : result)
        if (Lights(*object))
        {
            near = true;
            break;
        }
    // The level rises by 1 per second and falls by 0.4, so a full rise takes 1 s and a full fall
    // 2.5 s. The off flag changes only at the ends: it stays true until the level reaches 1, then
    // false until it is back at 0.
    if (near)
    {
        level = level + dt;
        if (One <= level)
        {
            level = One;
            off = false;
        }
    }
    else
    {
        level = level - DimRate * dt;
        if (level <= Zero)
        {
            level = Zero;
            off = true;
        }
    }
    if (Light* glow = light.Get())
        glow->SetBrightness(level * level);
    return true;
}

void RampLamp::OnRemove()
{
    light.Remove(owner);
}

void RampLamp::WriteState(Corvane::StreamWriter& writer) const
{
    Object::WriteState(writer);
    WriteFlag(writer, off);
    WriteZloat(writer, level);
}

} // namespace Vermora::Game
