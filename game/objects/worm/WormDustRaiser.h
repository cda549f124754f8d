#pragma once

#include "engine/base/Timer.h"

#include <cstdint>
#include <string>

namespace Vermora::Game
{

class IObjectService;
class Object;
class WormHead;

// Raises dust puffs around a worm when its jump lands and along its first segments while
// it turns with forward pushed.
class WormDustRaiser
{
public:
    WormDustRaiser(WormHead& head, IObjectService& owner);

    // Sees every event of the worm before the head sends it.
    void OnEvent(const std::string& event);
    // The last step of the head's steering.
    void Tick(zloat dt);

private:
    void RaiseTurningDust();
    void Spawn(const Object& object, zloat distance, zloat angle, zloat speed, zloat size);

    WormHead& head;
    IObjectService& owner;
    int32_t savedTurnDirection = 0;
    bool savedFreeTurnMode = false;
    Corvane::Timer dustTimer;
};

} // namespace Vermora::Game
