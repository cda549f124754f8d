#pragma once

#include "game/objects/WormConst.h"

namespace Vermora::Game
{

class WormHead;
class WormStomach;

// A worm's bite logic. Minimal form: the jaws stay at rest and only run the stomach's
// digestion; they seek, bite and twitch nothing.
class WormJaws : public WormConst
{
public:
    WormJaws(WormHead& head, WormStomach& stomach);

    // A living worm's tick, after its controller thought.
    void Tick(zloat dt);
    void DeadTick(zloat dt);
    // The worm died.
    void StartTwitch();

    zloat GetOpenness() const { return openness; }
    zloat GetChew() const { return chew; }

private:
    WormHead& head;
    WormStomach& stomach;
    zloat openness = zloat::FromBits(0x3E4CCCCD); // 0.2
    zloat chew = zloat::FromBits(0x3E4CCCCD);
};

} // namespace Vermora::Game
