#pragma once

#include "game/objects/base/Controllable.h"
#include "zloat/Zloat.h"

namespace Vermora::Game
{

// Decides where a worm goes: the player's or the computer's. It takes the head's five
// inputs through the Controllable setters.
class WormController : public Controllable
{
public:
    // Once per living tick of the head, after the body's tail check.
    virtual void Think(zloat dt) = 0;
    // A food the stomach held has been swallowed whole.
    virtual void OnDigested(zloat mass) = 0;
    // The jaws swallowed an object.
    virtual void OnBite() = 0;
};

} // namespace Vermora::Game
