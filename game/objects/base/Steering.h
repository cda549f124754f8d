#pragma once

#include "zloat/Zloat.h"

namespace Vermora::Game
{

class IObjectService;
class Object;
class Stand;

// True when the object lies within margin of an edge of a width x height box; heading then
// points back into the box (the mid angle of the edge headings at a corner). heading is left
// untouched when the answer is false.
bool EdgeHeading(zloat& heading, const Object& object, zloat width, zloat height, zloat margin);

// The heading away from the threat at (threatX, threatY), bent away from the box's edges.
zloat FleeHeading(zloat threatX, zloat threatY, const Object& object, zloat width, zloat height);

// Seconds a behaviour keeps fleeing: 0.5 to 3.4, one draw.
zloat FleeTime(IObjectService& owner);

// Touches the stand with a strength by the toucher's normalised size; a worm head touches
// harder, and harder still while its jump is in the air.
void TouchStand(Stand& stand, Object& toucher, bool jumpInAir);

// AngleDelta(heading, target) that keeps the raised heading: while heading is below target
// it goes up by whole turns.
zloat RaisingAngleDelta(zloat& heading, zloat target);

} // namespace Vermora::Game
