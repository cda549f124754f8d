/*
 * Moves a trail's newest point along with the head and leaves points behind at intervals of
 * distance.
 */
#include "game/objects/base/Trail.h"

#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

void PushTrailPoint(Trail& trail, bool atFront, zloat x, zloat y, zloat step)
{
    if (trail.empty())
    {
        trail.push_back({x, y});
        return;
    }
    WorldPoint& newest = atFront ? trail.front() : trail.back();
    newest = {x, y};
    if (trail.size() < 2)
        return;
    const WorldPoint& neighbour = atFront ? trail[1] : trail[trail.size() - 2];
    if (step < Distance(neighbour.x, neighbour.y, x, y))
    {
        // The copy is the point later calls move; the one beside it now stays in place.
        if (atFront)
            trail.push_front({x, y});
        else
            trail.push_back({x, y});
    }
}

} // namespace Vermora::Game
