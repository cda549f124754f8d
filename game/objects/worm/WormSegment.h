#pragma once

#include "engine/base/Timer.h"
#include "game/objects/base/Food.h"
#include "game/objects/worm/WormConst.h"

#include <memory>

namespace Vermora::Game
{

class WormGrowth;
class WormHead;

// One link of a worm's body: an independent food that follows the head's trail while it
// is attached, and lies in the world as food once it is cut off.
class WormSegment : public Food, public WormConst
{
public:
    using Link = std::shared_ptr<Object::Watcher>;

    // growth: the worm's growth, shared so that the record stays readable after the head
    // is gone.
    WormSegment(const ObjectParams& params, IObjectService* owner, WormHead& head, std::shared_ptr<WormGrowth> growth,
                int32_t colour, int32_t index);

    bool Tick(zloat dt) override;
    void SetSize(zloat value) override;
    void SetSpeed(zloat value) override;
    void WriteState(Corvane::StreamWriter& writer) const override;
    void Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways) override;

    // The linked object when it is present, not eaten and alive; else null.
    WormHead* GetHead() const;
    WormSegment* GetNext() const;
    WormSegment* GetPrevious() const;

    // A non-null argument replaces its link; then the tail tip and first flags are
    // worked out again.
    void SetLinks(WormSegment* previous, WormSegment* next);
    // Cut off the chain: no head, not attached, keeps its size.
    void Detach();

    void SetTargetSize(zloat value) { targetSize = value; }
    void SetElevation(zloat value) { elevation = value; }
    void SetIndex(int32_t value) { index = value; }
    void StartBleeding() { bleedCount = BleedEvents; }

    zloat GetTargetSize() const { return targetSize; }
    int32_t GetBleedCount() const { return bleedCount; }
    bool IsAttached() const { return attached; }
    bool IsTailTip() const { return tailTip; }
    bool IsFirst() const { return first; }
    int32_t GetColour() const { return colour; }
    int32_t GetIndex() const { return index; }
    // Drawing order among a worm's segments, higher drawn first: 2 the tail tip, 1 a middle
    // segment, 0 the first segment (drawn last, under the head).
    int32_t GetDrawingRank() const { return tailTip ? 2 : first ? 0 : 1; }

private:
    static constexpr int32_t BleedEvents = 16;

    Link headLink;
    Link previousLink;
    Link nextLink;
    zloat targetSize;
    std::shared_ptr<WormGrowth> growth;
    Corvane::Timer bleedTimer;
    int32_t bleedCount = 0; // "bleed" events still to send
    bool attached = true;
    bool tailTip = false; // drawn as the rounded end of the worm
    bool first = false;   // the segment next to the head
    int32_t colour;
    int32_t index; // 1 for the first segment, counting toward the tail
};

} // namespace Vermora::Game
