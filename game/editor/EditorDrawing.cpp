/*
 * Grows a newly placed worm or larva toward the pointer, one short step at a time. Each step takes
 * the bearing to the point, stops if the point is reached or lies behind, limits the turn, then
 * moves the head and extends the trail or path behind it. The worm lengthens by whole segments
 * laid out along its trail; the larva gains size instead. A step limit worked out from the
 * starting distance bounds each call.
 */
#include "game/editor/EditorDrawing.h"

#include "game/objects/creatures/LarvaHead.h"
#include "game/objects/worm/WormBody.h"
#include "game/objects/worm/WormHead.h"
#include "zloat/ZloatHelpers.h"

#include <vector>

namespace Vermora::Game
{

namespace
{

constexpr zloat TwoPi = ZloatPi * ZloatFromInt(2);
constexpr zloat BehindStart = ZloatPi * zloat::FromBits(0x3F000000); // pi x 0.5
constexpr zloat BehindEnd = ZloatPi * zloat::FromBits(0x3FC00000);   // pi x 1.5

constexpr zloat WormStep = ZloatFromInt(5);
constexpr zloat WormStartSize = zloat::FromBits(0x3E333333);    // 0.175
constexpr zloat WormTurnLimit = zloat::FromBits(0x3E4CCCCD);    // 0.2
constexpr zloat WormTurnByLength = zloat::FromBits(0x3E19999A); // 0.15
constexpr zloat WormSegmentLimit = ZloatFromInt(WormConst::MaxSegments);
constexpr zloat GrowingSurplus = ZloatFromInt(100) * zloat::FromBits(0x3F333333); // 100 x 0.7

constexpr zloat LarvaStep = ZloatFromInt(2);
constexpr zloat LarvaStartSize = zloat::FromBits(0x3D4CCCCD) / ZloatFromInt(10); // 0.05 / 10
constexpr zloat LarvaTurnLimit = zloat::FromBits(0x3DA3D70A);                    // 0.08
constexpr zloat LarvaTurnBySize = zloat::FromBits(0x3D75C28F);                   // 0.06
constexpr zloat LarvaSmallest = zloat::FromBits(0x3D4CCCCD);                     // 0.05
constexpr zloat LarvaSizeRange = zloat::FromBits(0x3E99999A);                    // 0.3
constexpr zloat LarvaGrowth = zloat::FromBits(0x3A51B717);                       // 0.0008

// Steps beyond the straight way to the point: a full turn at the widest turning circle.
constexpr int32_t WormSpareSteps = 130;
// The spare steps cover the slowest turning. A worm at full length turns 0.05 a step and needs
// about 126 steps for a circle; a larva of size 0.35 turns 0.02 and needs about 315.
constexpr int32_t LarvaSpareSteps = 320;

int32_t StepLimit(zloat distance, zloat step, int32_t spare)
{
    // A worm 500 units from the point gets 500 / 5 + 130 = 230 steps.
    return Binary32ToInt32(distance / step) + spare;
}

bool IsBehind(zloat r)
{
    return BehindStart < r && r < BehindEnd;
}

// The heading toward a, turned by at most limit from the current one (r = AngleDelta(a, current)).
zloat LimitedTurn(zloat a, zloat current, zloat r, zloat limit)
{
    // Angles wrap, so r just below a full turn is a small turn the other way. With a limit of 0.2,
    // r = 0.5 adds 0.2 to the heading, r = 6.0 takes 0.2 off, and r = 0.1 or 6.2 goes straight to
    // a.
    if (limit < r && r < TwoPi - limit)
        return r < ZloatPi ? current + limit : current - limit;
    return a;
}

} // namespace

void DrawWorm(WormHead& head, zloat px, zloat py)
{
    WormBody& body = head.GetBody();
    int32_t steps = StepLimit(Distance(px, py, head.GetX(), head.GetY()), WormStep, WormSpareSteps);
    for (int32_t i = 0; i < steps; ++i)
    {
        zloat a = Angle(px, py, head.GetX(), head.GetY());
        if (Distance(px, py, head.GetX(), head.GetY()) < head.GetBoundsBaseSize() * head.GetSize())
            return;
        // A trail of two points marks a worm not drawn yet. Facing it at the point makes r zero,
        // so the test for a point behind cannot stop its first step.
        if (body.GetTrail().size() == 2)
        {
            head.SetDirection(a);
            head.SetSize(WormStartSize);
        }
        zloat r = AngleDelta(a, head.GetDirection());
        if (IsBehind(r))
            return;
        // Longer worms turn more slowly: 0.2 a step without segments, down to 0.05 at the segment
        // limit.
        zloat w = WormTurnLimit - WormTurnByLength * (ZloatFromInt(body.GetSegmentCount()) / WormSegmentLimit);
        zloat heading = LimitedTurn(a, head.GetDirection(), r, w);

        zloat x = head.GetX() + WormStep * ZloatCos(heading);
        zloat y = head.GetY() + WormStep * ZloatSin(heading);
        // The trail's front and the head take the same point before Layout runs, so the body is
        // laid out from the head's new place.
        body.GetTrail().push_front({x, y});
        head.MoveTo(x, y);
        body.Layout();
        head.SetDirection(heading);
        // At most one segment is added per step, and the cap also keeps the turn limit above from
        // falling under 0.05.
        if (GrowingSurplus < body.GetTrailSurplus() && body.GetSegmentCount() < WormConst::MaxSegments)
            body.AddSegments(1);
    }
}

void DrawLarva(LarvaHead& head, zloat px, zloat py)
{
    int32_t steps = StepLimit(Distance(px, py, head.GetX(), head.GetY()), LarvaStep, LarvaSpareSteps);
    for (int32_t i = 0; i < steps; ++i)
    {
        zloat a = Angle(px, py, head.GetX(), head.GetY());
        if (Distance(px, py, head.GetX(), head.GetY()) < head.GetBoundsBaseSize() * head.GetSize())
            return;
        if (head.GetPath().size() == 2)
        {
            head.SetDirection(a);
            head.SetSize(LarvaStartSize);
        }
        zloat r = AngleDelta(a, head.GetDirection());
        if (IsBehind(r))
            return;
        // Bigger larvae turn more slowly: 0.08 at size 0.05 and 0.02 at 0.35. The starting size of
        // 0.005 gives 0.089.
        zloat q = LarvaTurnLimit - LarvaTurnBySize * ((head.GetSize() - LarvaSmallest) / LarvaSizeRange);
        zloat heading = LimitedTurn(a, head.GetDirection(), r, q);

        zloat x = head.GetX() + LarvaStep * ZloatCos(heading);
        zloat y = head.GetY() + LarvaStep * ZloatSin(heading);
        // The path runs from the front head's end: the new point is its new first point.
        std::vector<LarvaPoint> path = head.GetPath();
        path.insert(path.begin(), {x, y});
        head.SetPath(std::move(path));
        // Growth follows the distance drawn: 125 steps, or 250 units, add 0.1.
        head.SetSize(head.GetSize() + LarvaGrowth);
        head.SetPosition(x, y);
        head.SetDirection(heading);
    }
}

} // namespace Vermora::Game
