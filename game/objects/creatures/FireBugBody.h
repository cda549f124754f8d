#pragma once

#include "engine/base/Timer.h"
#include "game/objects/creatures/BugBody.h"
#include "game/objects/base/Fidget.h"
#include "game/objects/devices/Light.h"
#include "game/objects/base/OwnedPart.h"

namespace Vermora::Game
{

// The fire bug's body with its light: switched on and off every 5 to 15 s; switching on
// fades the shade out, raises the light to 0.7 and flickers it between 0.1 and 0.7.
class FireBugBody : public BugBody
{
public:
    FireBugBody(const ObjectParams& params, IObjectService* owner, Bug* bug);

    // The light leaves the world with the body, also when the body leaves by its own tick.
    bool Tick(zloat dt) override;
    void OnRemove() override;
    void WriteState(Corvane::StreamWriter& writer) const override;

    // Flips the light without touching the switch timer.
    void SwitchLight() { lit = !lit; }

    Light* GetLight() const { return light.Get(); }
    bool IsLit() const { return lit; }
    zloat GetShownShade() const { return shownShade; }

private:
    bool Glow(zloat dt);
    void UpdateBrightness(Light& glow, zloat dt);

    OwnedPart<Light> light;
    bool lit = false;
    bool full = false;
    bool flickerUp = false;
    zloat shade;
    zloat shownShade;
    zloat keptValue; // kept for the state record
    Fidget fidget;
    Corvane::Timer switchTimer;
};

} // namespace Vermora::Game
