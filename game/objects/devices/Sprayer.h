#pragma once

#include "engine/base/Timer.h"
#include "game/objects/base/Stand.h"
#include "game/objects/base/OwnedPart.h"
#include "game/objects/devices/SprayerBase.h"

namespace Vermora::Game
{

class ObjectFactory;

// A stand that sprays: a touch starts 0.3 s of fans of eight spraying vapours, one fan every
// 0.1 s, then it rests for 0.5 s. It stands on a base it makes; a touch on the base counts.
class Sprayer : public Stand
{
public:
    Sprayer(const ObjectParams& params, IObjectService* owner);

    static void Register(ObjectFactory& factory);

    bool Tick(zloat dt) override;
    // Clamps, stores and places the base.
    void SetSize(zloat s) override;
    void SetDirection(zloat d) override;
    void SetSpeed(zloat f) override;
    // Removes the base.
    void OnRemove() override;
    void WriteState(Corvane::StreamWriter& writer) const override;
    // Starts a spray and sends "spray_on" unless spraying or resting.
    void Touch(Object& toucher, zloat strength) override;

    bool IsSpraying() const { return sprayTimer.IsRunning(); }
    bool IsResting() const { return restTimer.IsRunning(); }
    SprayerBase* GetBase() const { return base.Get(); }

private:
    void PlaceBase();
    void EmitFan();

    Corvane::Timer emissionTimer;
    Corvane::Timer sprayTimer;
    Corvane::Timer restTimer;
    OwnedPart<SprayerBase> base;
};

} // namespace Vermora::Game
