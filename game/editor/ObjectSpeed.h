#pragma once

#include "zloat/Zloat.h"

namespace Vermora::Game
{

class Object;

// The speed value a level stores for the object: a worm's or walker's speed as a share of its
// top speed, 0 for an object that keeps none.
zloat SpeedValueOf(const Object& object);

} // namespace Vermora::Game
