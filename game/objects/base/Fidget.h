#pragma once

#include "engine/base/Timer.h"
#include "zloat/Zloat.h"

namespace Vermora::Game
{

class IObjectService;

// A value in [0, 1] that drifts toward random targets in spells of activity and rest
// (breathing, glow).
class Fidget
{
public:
    explicit Fidget(IObjectService& owner);

    void Update(zloat dt);
    zloat GetValue() const { return value; }

    void WriteState(Corvane::StreamWriter& writer) const;

private:
    void Pick();

    zloat rate; // per second
    zloat target;
    zloat value;
    Corvane::Timer activeTimer;
    Corvane::Timer restTimer;
    Corvane::Timer retargetTimer;
    IObjectService& owner;
};

} // namespace Vermora::Game
