#pragma once

#include "game/objects/props/Vapor.h"

namespace Vermora::Game
{

// A puff of dust raised by a worm: grows up to its record size, fades fast and brakes
// hardest late in its life.
class Dust : public Vapor
{
public:
    Dust(const ObjectParams& params, IObjectService* owner);

    bool Tick(zloat dt) override;
    void WriteState(Corvane::StreamWriter& writer) const override;
};

} // namespace Vermora::Game
