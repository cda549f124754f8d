#pragma once

#include "game/Object.h"

namespace Vermora::Game
{

class ObjectFactory;

// A straight tube lying along the x axis or along the y axis.
class FloorTube : public Object
{
public:
    FloorTube(const ObjectParams& params, IObjectService* owner, bool rusty);

    // FLOORTUBE for IObjectService::CreateObject: not rusty.
    static void Register(ObjectFactory& factory);

    bool Tick(zloat dt) override;
    // Snaps to the nearer axis: direction 0 or pi / 2.
    void SetDirection(zloat d) override;
    void WriteState(Corvane::StreamWriter& writer) const override;

    bool IsRusty() const { return rusty; }
    bool IsVertical() const { return vertical; }

private:
    bool rusty;
    bool vertical = false;
};

} // namespace Vermora::Game
