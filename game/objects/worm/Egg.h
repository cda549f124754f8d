#pragma once

#include "engine/base/Timer.h"
#include "game/objects/base/Fidget.h"
#include "game/objects/base/Food.h"
#include "game/objects/base/GrowthPulse.h"

#include <memory>

namespace Vermora::Game
{

class ObjectFactory;
class WormHead;

// A worm's egg: grows in small pulses to its largest size, cracks and lets the engine
// hatch a young worm from it, then waits for the hatchling to crawl out and shrinks away.
class Egg : public Food
{
public:
    // kind: REDEGG, GREENEGG or WHITEEGG (it wins over the record's); mother may be null.
    Egg(ObjectKind kind, const ObjectParams& params, IObjectService* owner, bool player, Object* mother);

    bool Tick(zloat dt) override;
    void WriteState(Corvane::StreamWriter& writer) const override;
    // Sends "eaten" before the swallow starts.
    void Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways) override;

    // The worm that laid the egg while it is not eaten; else null.
    Object* GetParent() const;
    void SetHatchling(WormHead& worm);

    // Registers the hatching on "birth".
    static void Register(ObjectFactory& factory);

    bool IsCracked() const { return cracked; }
    zloat GetWobble() const { return wobble; }
    const GrowthPulse& GetGrowthPulse() const { return growthPulse; }
    const Fidget& GetFidget() const { return fidget; }
    const Corvane::Timer& GetPulseTimer() const { return pulseTimer; }

private:
    WormHead* GetHatchling() const;
    bool ShrinkShell(zloat dt);

    bool cracked = false;
    GrowthPulse growthPulse;
    Fidget fidget;
    Corvane::Timer pulseTimer;
    zloat wobble; // radians; added to the hatchling's heading
    std::shared_ptr<Object::Watcher> mother;
    std::shared_ptr<Object::Watcher> hatchling;
};

} // namespace Vermora::Game
