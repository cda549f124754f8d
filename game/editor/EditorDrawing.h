#pragma once

#include "zloat/Zloat.h"

namespace Vermora::Game
{

class LarvaHead;
class WormHead;

// Drawing a newly placed worm or larva along the pointer: the head crawls toward the point
// (px, py) in small steps, turning no faster than its turn limit, and lays its body out behind
// it. Stops once the head reaches the point or the point lies behind the head, and after a
// bounded number of steps, so a point on the head's turning circle cannot keep it going.
// Whoever calls these files the body's objects afterwards.

// 5-unit steps; the worm grows a segment whenever its trail runs 70 units past its body.
void DrawWorm(WormHead& head, zloat px, zloat py);
// 2-unit steps; the larva grows a little with every step.
void DrawLarva(LarvaHead& head, zloat px, zloat py);

} // namespace Vermora::Game
