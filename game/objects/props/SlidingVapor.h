#pragma once

#include "game/objects/props/Vapor.h"

namespace Vermora::Game
{

// Breath of a ramp humidifier: slides out across the floor, slows to 50 units per second,
// swells while it sinks (reach falls), then fades.
class SlidingVapor : public Vapor
{
public:
    SlidingVapor(const ObjectParams& params, IObjectService* owner);

    bool Tick(zloat dt) override;
    void WriteState(Corvane::StreamWriter& writer) const override;

private:
    zloat phase;
    zloat rate;
    zloat target;
    zloat slide;
};

} // namespace Vermora::Game
