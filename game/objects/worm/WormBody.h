#pragma once

#include "game/Object.h"
#include "game/objects/base/Trail.h"

#include <memory>
#include <vector>

namespace Vermora::Game
{

class IEventWatcher;
class IObjectService;
class WormEggLayer;
class WormHead;
class WormSegment;
class WormWriggle;

// A worm's chain of segments and the trail they follow: places the segments at their gaps
// along the trail, sizes them (tapering to the tail, swelling around a travelling egg),
// lifts them for the jump and the wriggle, grows the chain and notices cuts.
class WormBody
{
public:
    using Link = std::shared_ptr<Object::Watcher>;

    // Makes the first three segments (adopted into the current layer) and the first trail.
    WormBody(WormHead& head, WormEggLayer& eggLayer, WormWriggle& wriggle, IEventWatcher& watcher, IObjectService& owner);

    // The first step of a living head's tick: reports a cut tail.
    void CheckTail();
    void Tick(zloat dt);
    // After the head moved.
    void AddTrailPoint();
    void AddSegment(bool resizeHead);
    // The level's "length" and the editor; only while the neck is intact.
    void AddSegments(int32_t n);
    void CutAll();
    // Chain check, sizes applied at once, speed limits, placement and shape.
    void Layout();

    WormSegment* GetFirstSegment() const;
    WormSegment* GetTailSegment() const;
    // The newest segment while it grows into its gap.
    bool IsSegmentGrowing() const;

    // False when the chain was broken; raises Common::Exception for a dead link.
    bool CheckChain();
    void UpdateSegmentSizes(bool apply);
    void UpdateSpeed();
    void ComputeGaps();
    void PlaceSegments();

    Trail& GetTrail() { return trail; }
    const Trail& GetTrail() const { return trail; }
    zloat GetTopSpeed() const { return topSpeed; }
    int32_t GetSegmentCount() const { return segmentCount; }
    bool IsCut() const { return cut; }
    bool IsTrailLongEnough() const { return trailLongEnough; }
    zloat GetTrailSurplus() const { return trailSurplus; }
    zloat GetGrowIn() const { return growIn; }
    const std::vector<zloat>& GetGaps() const { return gaps; }
    std::vector<WormSegment*> GetSegments() const;

private:
    WormSegment* MakeSegment(zloat size, int32_t index);
    void TrimTrail(size_t from);

    WormHead& head;
    WormEggLayer& eggLayer;
    WormWriggle& wriggle;
    IEventWatcher& watcher;
    IObjectService& owner;
    Trail trail; // newest first; the first point is the head's position
    std::vector<Link> segments;
    zloat topSpeed; // world units per second
    int32_t segmentCount = 2;
    bool cut = false;
    zloat runUpCount;
    zloat trailSurplus;
    zloat growIn; // 0..1
    bool trailLongEnough = true;
    std::vector<zloat> gaps; // before each segment, in chain order
    Link firstSegment;
    Link growingSegment;
};

} // namespace Vermora::Game
