#pragma once

#include "game/Object.h"

namespace Vermora::Game
{

class ObjectFactory;

// A passive shelter of the feeder family: walkers inside it are hidden from hunters.
class TriggerFeeder : public Object
{
public:
    TriggerFeeder(const ObjectParams& params, IObjectService* owner);

    static void Register(ObjectFactory& factory);

    bool Tick(zloat dt) override;
    void SetDirection(zloat d) override;
    void WriteState(Corvane::StreamWriter& writer) const override;
};

} // namespace Vermora::Game
