#pragma once

#include "game/objects/devices/Vent.h"

namespace Vermora::Game
{

class ObjectFactory;

// A floor duct that pulses and gives off a rising vapour every 0.4 s.
class Ventiduct : public Vent
{
public:
    Ventiduct(const ObjectParams& params, IObjectService* owner, bool rusty, bool hasMount);

    // VENTIDUCT for IObjectService::CreateObject: not rusty, no mount.
    static void Register(ObjectFactory& factory);

    bool Tick(zloat dt) override;
    void WriteState(Corvane::StreamWriter& writer) const override;

    zloat GetLevel() const { return level; }

private:
    zloat level;
    bool rising = true;
};

} // namespace Vermora::Game
