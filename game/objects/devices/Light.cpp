/*
 * Holds a brightness and a colour that other code sets; a tick changes neither, so fades belong to
 * the device that owns the light.
 */
#include "game/objects/devices/Light.h"

#include "engine/base/StreamWriter.h"
#include "game/ObjectFactory.h"
#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat BaseSize = ZloatFromInt(900);
constexpr zloat MinSize = 0.0001_z;
constexpr zloat MaxSize = ZloatFromInt(100);

} // namespace

// The device is only asked for its kind and not kept, so the light holds no pointer to it.
// Brightness starts at 1, which is why a device that wants a dark start sets it to 0 after
// creation.
Light::Light(const ObjectParams& params, IObjectService* owner, int32_t colour, const Object* device)
    : Object(params, owner, BaseSize, BaseSize, MinSize, MaxSize), brightness(ZloatFromInt(1)), colour(colour),
      standalone(device == nullptr), deviceKind(device ? int32_t(device->GetKind()) : 0)
{
    exposed = false;
}

void Light::Register(ObjectFactory& factory)
{
    // One creator serves both registrations; a null linked object yields a standalone light.
    auto create = [](const ObjectParams& params, IObjectService& owner, Object* linked) -> Object*
    { return new Light(params, &owner, 0, linked); };
    factory.RegisterObject(LIGHT, create);
    factory.RegisterBodyPart(LIGHT, create);
}

bool Light::Tick(zloat)
{
    return true;
}

void Light::WriteState(Corvane::StreamWriter& writer) const
{
    Object::WriteState(writer);
    WriteZloat(writer, brightness);
    writer.WriteShortly(uint32_t(colour));
    WriteFlag(writer, standalone);
    WriteInt32(writer, deviceKind);
}

} // namespace Vermora::Game
