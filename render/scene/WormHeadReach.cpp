/*
 * Turns a worm head's position, heading and size into four float circles, each centred on the line
 * straight ahead of the head.
 */
#include "render/scene/WormHeadReach.h"

#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormJaws.h"
#include "render/WorldFloat.h"

#include <cmath>

namespace Vermora::Render
{
WormHeadReach MeasureWormHeadReach(const Game::WormHead& head)
{
    const float x = ToFloat(head.GetX()), y = ToFloat(head.GetY()), size = ToFloat(head.GetSize());
    const float direction = ToFloat(head.GetDirection());
    // The distance is in head sizes but the radius is taken as it is: 0.5 at size 40 puts the
    // centre 20 units ahead.
    const auto ahead = [&](float distance, float radius) {
        return WormHeadReach::Circle{x + std::cos(direction) * distance * size,
                                     y + std::sin(direction) * distance * size, radius};
    };
    const Game::WormJaws& jaws = head.GetJaws();
    const float mouth = ToFloat(Game::WormJaws::MouthAhead);
    return {ahead(mouth, ToFloat(jaws.GetReach())), ahead(mouth, ToFloat(jaws.GetBiteReach())),
            ahead(mouth, ToFloat(jaws.GetBiteRadius())),
            ahead(ToFloat(Game::WormHead::ProbeAhead), ToFloat(head.GetProbeRadius()))};
}
} // namespace Vermora::Render
