#pragma once

#include "game/objects/props/Vapor.h"

namespace Vermora::Game
{

// Vapour of a ventiduct or ventipane: grows to its record size while it rises (reach
// climbs to 1), then fades.
class RisingVapor : public Vapor
{
public:
    // variant: the look of the source's vapours.
    RisingVapor(const ObjectParams& params, IObjectService* owner, uint8_t variant);

    bool Tick(zloat dt) override;
    void WriteState(Corvane::StreamWriter& writer) const override;

private:
    zloat targetSize;
};

} // namespace Vermora::Game
