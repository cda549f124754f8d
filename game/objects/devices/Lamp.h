#pragma once

#include "engine/base/Timer.h"
#include "game/objects/base/Anchor.h"
#include "game/objects/base/Facing.h"
#include "game/objects/devices/Light.h"
#include "game/objects/base/OwnedPart.h"

#include <cstdint>

namespace Vermora::Game
{

class ObjectFactory;

// A wall lamp facing one of four ways, with one light and one anchor. The level script
// switches it on, off or to blinking; while its light is on at all it flickers now and then.
class Lamp : public Object
{
public:
    // Makes the light (dark) and the anchor, then draws the blink period and the first
    // flicker pause, in that order.
    Lamp(const ObjectParams& params, IObjectService* owner);

    static void Register(ObjectFactory& factory);

    bool Tick(zloat dt) override;
    void SetSize(zloat s) override;
    // Snaps to the facing of the direction and places the light and the anchor.
    void SetDirection(zloat d) override;
    void SetSpeed(zloat f) override;
    // Removes the light and the anchor.
    void OnRemove() override;
    void WriteState(Corvane::StreamWriter& writer) const override;

    // The level script's lamp operations: 0 lit, 1 dark, 2 blinking. 0 starts turning on,
    // 1 turning off, any other value leaves both to the blink timer.
    uint8_t GetLampState() const { return mode; }
    void SetLampState(uint8_t m);

    int32_t GetOrientation() const { return facing.orientation; }
    uint8_t GetMode() const { return mode; }
    // Null once the light is gone; the level reader stores the level's brightness into it.
    Light* GetLight() const { return light.Get(); }
    Anchor<Lamp>* GetAnchor() const { return anchor.Get(); }

private:
    void PlaceParts();

    Corvane::Timer flickerPauseTimer;
    Corvane::Timer flickerStepTimer;
    Corvane::Timer blinkTimer;
    uint8_t mode = 1;
    bool turningOn = false;
    bool turningOff = false;
    bool flickering = false;
    int32_t flickerCount = 0;
    zloat savedBrightness;
    OwnedPart<Light> light;
    OwnedPart<Anchor<Lamp>> anchor;
    Facing facing{};
};

} // namespace Vermora::Game
