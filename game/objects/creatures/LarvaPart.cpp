/*
 * Keeps one part of a larva in its chain and lets it sink once the larva is dead. Neighbours and
 * front head are held as watchers, not pointers, and the lookups go through PresentLarvaPart, so
 * an eaten or vanished part reads as null. Tick uses the same lookup to learn whether a head still
 * holds the body up.
 */
#include "game/objects/creatures/LarvaPart.h"

#include "engine/base/StreamWriter.h"
#include "game/objects/creatures/LarvaHead.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero = zloat::FromBits(0);
constexpr zloat SinkRate = ZloatFromInt(15);

} // namespace

LarvaPart* PresentLarvaPart(const std::shared_ptr<Object::Watcher>& watcher)
{
    if (!watcher || !watcher->object)
        return nullptr;
    // The cast is unchecked, so a watcher passed here must name a larva part.
    auto* part = static_cast<LarvaPart*>(watcher->object);
    return part->IsEaten() ? nullptr : part;
}

LarvaPart::LarvaPart(const ObjectParams& params, IObjectService* owner, zloat boundsBaseSize, zloat displayBaseSize,
                     zloat minSize, zloat maxSize, LarvaHead* head)
    : Creature(params, owner, boundsBaseSize, displayBaseSize, minSize, maxSize),
      frontHead(head ? head->GetWatcher() : watcherHolder)
{
}

bool LarvaPart::Tick(zloat dt)
{
    if (inMouth)
        return Food::Tick(dt);
    if (elevation == Zero)
        return alive;
    LarvaHead* head = GetHead();
    if (head && head->IsActive())
        return alive;
    // Reached when the front head is gone, eaten or inactive. With dt 0.1 an elevation of 6 drops
    // by 1.5 to 4.5; the clamp below ends the fall at exactly zero.
    elevation = elevation - SinkRate * dt;
    if (elevation < Zero)
        elevation = Zero;
    return alive;
}

void LarvaPart::WriteState(Corvane::StreamWriter& writer) const
{
    Creature::WriteState(writer);
    writer.WriteShortly64(uint64_t(int64_t(index)));
    writer.WriteShortly64(uint64_t(int64_t(lookIndex)));
}

void LarvaPart::Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways)
{
    StartSwallow(eater, eaterHeading, swallowRate, mouthForward, mouthSideways);
    SendEvent("eaten", eater);
}

void LarvaPart::Frighten(Object&) {}

void LarvaPart::SetPosition(zloat newX, zloat newY)
{
    MoveTo(newX, newY);
}

void LarvaPart::SetHeight(zloat z)
{
    elevation = z;
}

void LarvaPart::Link(LarvaPart* previousPart, LarvaPart* nextPart, int32_t newIndex)
{
    previous = previousPart ? previousPart->GetWatcher() : nullptr;
    next = nextPart ? nextPart->GetWatcher() : nullptr;
    index = newIndex;
}

void LarvaPart::SetSizeRange(zloat newMin, zloat newMax)
{
    minSize = newMin;
    maxSize = newMax;
    // The qualified call skips LarvaHead's override, which can size the whole body, so this part
    // alone changes.
    Object::SetSize(size);
}

LarvaHead* LarvaPart::GetHead() const
{
    // The downcast relies on the constructor: a part given no head becomes its own front head, so
    // just a LarvaHead may pass null.
    return static_cast<LarvaHead*>(PresentLarvaPart(frontHead));
}

LarvaPart* LarvaPart::GetNext() const
{
    return PresentLarvaPart(next);
}

LarvaPart* LarvaPart::GetPrevious() const
{
    return PresentLarvaPart(previous);
}

const Object* LarvaPart::GetFrontHeadObject() const
{
    return frontHead ? frontHead->object : nullptr;
}

} // namespace Vermora::Game
