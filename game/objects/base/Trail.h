#pragma once

#include "zloat/Zloat.h"

#include <deque>

namespace Vermora::Game
{

// A point of the world, in world units.
struct WorldPoint
{
    zloat x;
    zloat y;
};

// Points left behind by a moving head, newest first.
using Trail = std::deque<WorldPoint>;

// Sets the trail's newest point (its first when atFront, else its last) to (x, y); when the
// point next to it is more than step away, (x, y) is added as a new point at that end.
void PushTrailPoint(Trail& trail, bool atFront, zloat x, zloat y, zloat step);

} // namespace Vermora::Game
