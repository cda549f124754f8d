#pragma once

#include "game/objects/devices/Vent.h"

namespace Vermora::Game
{

class ObjectFactory;

// A floor grate that opens while nothing stands on it, swings its fan and then gives off a
// rising vapour every 0.4 s; anything exposed or any puddle on it closes it.
class Ventipane : public Vent
{
public:
    Ventipane(const ObjectParams& params, IObjectService* owner, bool rusty, bool hasMount);

    // VENTIPANE for IObjectService::CreateObject: not rusty, no mount.
    static void Register(ObjectFactory& factory);

    bool Tick(zloat dt) override;
    void WriteState(Corvane::StreamWriter& writer) const override;

    bool IsClear() const { return clear; }
    zloat GetOpen() const { return open; }
    zloat GetFan() const { return fan; }

private:
    bool clear = false;
    zloat open;
    zloat fan;
    bool fanRising = true;
};

} // namespace Vermora::Game
