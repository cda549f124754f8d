#pragma once

namespace Vermora::Game
{
class WormHead;
} // namespace Vermora::Game

namespace Vermora::Render
{
// The circles a worm head acts within, in world units, as its last tick measured them: the jaws' search
// circle, snapping distance and bite about the mouth, and the obstacle probe, both ahead of the head.
struct WormHeadReach
{
    struct Circle
    {
        float x = 0, y = 0, radius = 0;
    };
    Circle search; // the jaws seek their target within it
    Circle snap;   // a target this close to the mouth is bitten
    Circle bite;   // what a bite swallows
    Circle probe;  // obstacles met in it turn the worm
};

WormHeadReach MeasureWormHeadReach(const Game::WormHead& head);
} // namespace Vermora::Render
