#pragma once

#include "game/objects/props/Vapor.h"

namespace Vermora::Game
{

// Mist of a sprayer: shoots out, slows to 60 units per second, swells, then fades.
class SprayingVapor : public Vapor
{
public:
    SprayingVapor(const ObjectParams& params, IObjectService* owner);

    bool Tick(zloat dt) override;
    void WriteState(Corvane::StreamWriter& writer) const override;

private:
    zloat phase;
    zloat rate;
    zloat target;
    zloat fade;
    zloat fixedValue;     // 250; kept for the state record
    zloat randomFraction; // kept for the state record
};

} // namespace Vermora::Game
