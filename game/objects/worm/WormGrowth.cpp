/*
 * Collects swallowed mass in store and pays for new segments with it, each costing the head's
 * mass. Tick then adds up the masses afresh, so they include a segment added in the same tick.
 */
#include "game/objects/worm/WormGrowth.h"

#include "game/IObjectService.h"
#include "game/objects/base/StateWriting.h"
#include "game/objects/worm/WormBody.h"
#include "game/objects/worm/WormEggLayer.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormSegment.h"

namespace Vermora::Game
{

WormGrowth::WormGrowth(WormHead& head, IObjectService& owner, WormEggLayer& eggLayer)
    : head(head), owner(owner), eggLayer(eggLayer)
{
}

void WormGrowth::AddMass(zloat mass)
{
    zloat factor = head.HasFlag(FlagPlayerDriven) ? owner.GetGrowMultiplier() : ZloatFromInt(1);
    store = store + mass * factor;
    // At 60 segments the store is held to the price of one segment, so mass cannot pile up without
    // limit.
    if (head.GetMass() < store && head.GetBody().GetSegmentCount() == WormConst::MaxSegments)
        store = head.GetMass();
}

void WormGrowth::Tick(zloat)
{
    WormBody& body = head.GetBody();
    // At most one segment is bought per tick, and none while an egg travels or a segment still
    // grows. With a head mass of 10, a store of 25 leaves 15 for later.
    if (head.GetMass() <= store && body.IsTrailLongEnough() && !eggLayer.IsTravelling() && !body.IsSegmentGrowing())
    {
        if (body.GetSegmentCount() < WormConst::MaxSegments)
            body.AddSegment(false);
        store = store - head.GetMass();
    }
    bodyMass = head.GetMass();
    for (WormSegment* segment = body.GetFirstSegment(); segment; segment = segment->GetNext())
        bodyMass = bodyMass + segment->GetMass();
    total = bodyMass + store;
    bodyAndHeadMass = bodyMass + head.GetMass();
}

void WormGrowth::WriteState(Corvane::StreamWriter& writer) const
{
    for (zloat value : {bodyMass, store, total, bodyAndHeadMass})
        WriteZloat(writer, value);
}

} // namespace Vermora::Game
