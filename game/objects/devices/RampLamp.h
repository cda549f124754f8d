#pragma once

#include "game/objects/devices/Light.h"
#include "game/objects/base/OwnedPart.h"

namespace Vermora::Game
{

class ObjectFactory;

// A lamp the ramp places on a ramp cell; its light brightens while a player-driven creature
// or a worm is within 240 units and dims when they leave.
class RampLamp : public Object
{
public:
    // Kind RAMPLAMP whatever the record says; makes its light, dark.
    RampLamp(const ObjectParams& params, IObjectService* owner);

    static void Register(ObjectFactory& factory);

    bool Tick(zloat dt) override;
    // Removes the light.
    void OnRemove() override;
    void WriteState(Corvane::StreamWriter& writer) const override;

    bool IsOff() const { return off; }
    zloat GetLevel() const { return level; }
    Light* GetLight() const { return light.Get(); }

private:
    bool off = true;
    zloat level;
    OwnedPart<Light> light;
};

} // namespace Vermora::Game
