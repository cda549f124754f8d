#pragma once

#include "zloat/Zloat.h"

namespace Corvane
{
class StreamWriter;
}

namespace Vermora::Game
{

class IObjectService;
class WormEggLayer;
class WormHead;

// Turns eaten mass into new segments, one head's mass per segment, up to 60.
class WormGrowth
{
public:
    WormGrowth(WormHead& head, IObjectService& owner, WormEggLayer& eggLayer);

    void AddMass(zloat mass);
    void Tick(zloat dt);

    void WriteState(Corvane::StreamWriter& writer) const;

    zloat GetBodyMass() const { return bodyMass; }
    zloat GetStore() const { return store; }
    zloat GetTotal() const { return total; }
    zloat GetBodyAndHeadMass() const { return bodyAndHeadMass; }

private:
    WormHead& head;
    IObjectService& owner;
    WormEggLayer& eggLayer;
    zloat bodyMass;
    zloat store; // digested mass not yet turned into a segment
    zloat total;
    zloat bodyAndHeadMass;
};

} // namespace Vermora::Game
