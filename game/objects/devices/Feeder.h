#pragma once

#include "engine/base/Timer.h"
#include "game/objects/devices/Light.h"
#include "game/objects/base/OwnedPart.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vermora::Game
{

class ObjectFactory;

// A shelter that breeds one kind of creature: while powered it makes one every 5 / rate
// seconds until five of its creatures live, shows its five slots with five lights and
// refills a slot when that slot's creature is gone. It stands on three stands.
class Feeder : public Object
{
public:
    static constexpr int32_t SlotCount = 5;
    static constexpr int32_t StandCount = 3;

    // kind: REDBUGFEEDER, GREENBUGFEEDER, GREENAPHIDFEEDER, REDAPHIDFEEDER, WHITEAPHIDFEEDER
    // or FLEAFEEDER; any other raises Common::Exception. Makes the stands, then the lights.
    Feeder(ObjectKind kind, const ObjectParams& params, IObjectService* owner);

    // The six feeder kinds for IObjectService::CreateObject.
    static void Register(ObjectFactory& factory);

    bool Tick(zloat dt) override;
    // Clamps, stores and places the lights.
    void SetSize(zloat s) override;
    void SetDirection(zloat d) override;
    void SetSpeed(zloat f) override;
    // Removes the lights; the stands stay.
    void OnRemove() override;
    void WriteState(Corvane::StreamWriter& writer) const override;

    // The level script's feeder operation: with announce the power level follows at its own
    // pace and "power_on" / "power_off" is sent; without, it jumps at once.
    void SetPower(bool on, bool announce);
    void SetRate(zloat value) { rate = value; }
    void PlaceLights();

    bool IsPowerOn() const { return powerOn; }
    zloat GetPowerLevel() const { return powerLevel; }
    zloat GetRate() const { return rate; }
    int32_t GetCount() const { return count; }
    zloat GetLightTarget(int32_t slot) const { return lightTargets[size_t(slot)]; }
    // Null once the slot's light is gone.
    Light* GetLight(int32_t slot) const { return lights[size_t(slot)].Get(); }
    // Null once the stand is gone.
    Object* GetStand(int32_t index) const { return stands[size_t(index)].Get(); }
    // The kind of creature a feeder of the kind makes; NOTHING for other kinds.
    static ObjectKind CreatureKindOf(ObjectKind feederKind);

private:
    void MakeCreature();
    // Colour and brightness target of a slot's light.
    void SetSlot(int32_t slot, int32_t colour, zloat target);
    void MoveLights(zloat dt);

    bool powerOn = true;
    zloat powerLevel;
    zloat rate;
    std::array<OwnedPart<Object>, StandCount> stands;
    std::array<OwnedPart<Light>, SlotCount> lights;
    std::array<zloat, SlotCount> lightTargets;
    int32_t count = 0;
    Corvane::Timer productionTimer;
    Corvane::Timer blinkTimer;
    std::vector<std::shared_ptr<Watcher>> creatures;
};

} // namespace Vermora::Game
