#pragma once

#include "game/objects/base/Stand.h"

namespace Vermora::Game
{

class ObjectFactory;

// One of the three stands a feeder rests on.
class FeederStand : public Stand
{
public:
    FeederStand(const ObjectParams& params, IObjectService* owner);

    // FEEDERSTAND for IObjectService::CreateObject.
    static void Register(ObjectFactory& factory);

    bool Tick(zloat dt) override;
    void WriteState(Corvane::StreamWriter& writer) const override;
    void Touch(Object& toucher, zloat strength) override;
};

} // namespace Vermora::Game
