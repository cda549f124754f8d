/*
 * Keeps one piece of a worm's body: its links, its size and its life as food. Links go through
 * watchers, so neighbours and head can disappear without leaving dangling pointers, and the
 * getters treat an eaten or dead one as absent. SetLinks derives the flags for the ends of the
 * chain, and Tick moves the size toward its target, handing mass lost by shrinking to the shared
 * growth. After Detach the segment stops resizing and sinks to the ground; once in a mouth, Tick
 * only watches for it to shrink away.
 */
#include "game/objects/worm/WormSegment.h"

#include "engine/base/StreamWriter.h"
#include "game/objects/base/StateWriting.h"
#include "game/objects/worm/WormGrowth.h"
#include "game/objects/worm/WormHead.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat BoundsBaseSize = ZloatFromInt(180);
constexpr zloat DisplayBaseSize = ZloatFromInt(220);
constexpr zloat SmallestSize = 0.0001_z;
constexpr zloat SizeRate = zloat::FromBits(0x3CA3D70A);     // 0.02 per second
constexpr zloat BleedPause = zloat::FromBits(0x3E051EB8);   // 0.13 s
constexpr zloat SinkRate = ZloatFromInt(15);                // elevation per second
constexpr zloat Zero;

// The linked object when it is present, not eaten and alive.
template <class T> T* Follow(const WormSegment::Link& link)
{
    if (!link || !link->object)
        return nullptr;
    // The cast is unchecked, so a link must point to an object of type T.
    T* object = static_cast<T*>(link->object);
    return object->IsEaten() || !object->IsAlive() ? nullptr : object;
}

} // namespace

WormSegment::WormSegment(const ObjectParams& params, IObjectService* owner, WormHead& head,
                         std::shared_ptr<WormGrowth> growth, int32_t colour, int32_t index)
    : Food(params, owner, BoundsBaseSize, DisplayBaseSize, SmallestSize, HeadMaxSize), headLink(head.GetWatcher()),
      growth(std::move(growth)), colour(colour), index(index)
{
    kind = WORMSEGMENT;
    flags |= FlagWormPart | FlagWormSegment;
    targetSize = size;
    bleedTimer.Start(BleedPause, true);
}

WormHead* WormSegment::GetHead() const
{
    return Follow<WormHead>(headLink);
}

WormSegment* WormSegment::GetNext() const
{
    return Follow<WormSegment>(nextLink);
}

WormSegment* WormSegment::GetPrevious() const
{
    return Follow<WormSegment>(previousLink);
}

void WormSegment::SetLinks(WormSegment* previous, WormSegment* next)
{
    if (previous)
        previousLink = previous->GetWatcher();
    if (next)
        nextLink = next->GetWatcher();
    bool withHead = GetHead() != nullptr;
    // While bleeding is due the tail tip is held back; Tick sets it after the last event. A lone
    // segment counts as first but not as tail tip.
    tailTip = bleedCount == 0 && !GetNext() && GetPrevious() && withHead;
    first = !GetPrevious() && withHead;
}

void WormSegment::Detach()
{
    // The neighbour links and the end flags stay as they are until SetLinks is called; without a
    // head it clears both flags.
    headLink.reset();
    attached = false;
    targetSize = size;
}

bool WormSegment::Tick(zloat dt)
{
    if (inMouth)
    {
        if (!alive)
            return false;
        alive = SmallestSize < size;
        return alive;
    }
    if (attached)
    {
        // The bleed timer runs only while bleeding is due.
        if (bleedCount > 0 && bleedTimer.Update(dt))
        {
            // Counted down before the event, so a handler sees the number still to come.
            --bleedCount;
            SendEvent("bleed", this);
            if (bleedCount == 0)
                tailTip = true;
        }
        if (size < targetSize)
        {
            zloat grown = size + SizeRate * dt;
            // Calls the base version because this class's SetSize would also move targetSize and
            // end the growth. At 0.02 per second, going from 1.0 to 1.1 takes 5 s.
            Object::SetSize(targetSize < grown ? targetSize : grown);
        }
        else if (targetSize < size)
        {
            zloat massBefore = GetMass();
            zloat shrunk = size - SizeRate * dt;
            Object::SetSize(shrunk < targetSize ? targetSize : shrunk);
            growth->AddMass(massBefore - GetMass());
        }
    }
    else if (Zero < elevation)
    {
        elevation = elevation - SinkRate * dt;
        if (elevation < Zero)
            elevation = Zero;
    }
    return alive;
}

void WormSegment::SetSize(zloat value)
{
    // Without this, Tick would drift an attached segment back to its old target.
    targetSize = value;
    Object::SetSize(value);
}

void WormSegment::SetSpeed(zloat) {}

void WormSegment::Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways)
{
    // The swallow starts before the event goes out, so handlers meet a segment already being
    // swallowed.
    StartSwallow(eater, eaterHeading, swallowRate, mouthForward, mouthSideways);
    SendEvent("eaten", eater);
}

void WormSegment::WriteState(Corvane::StreamWriter& writer) const
{
    // The order of these writes defines the record, so any consumer must change with it. Segments
    // sharing one growth each write it.
    Food::WriteState(writer);
    WriteZloat(writer, targetSize);
    growth->WriteState(writer);
    bleedTimer.WriteState(writer);
    writer.WriteShortly(uint32_t(bleedCount));
    WriteFlag(writer, attached);
    WriteFlag(writer, tailTip);
    WriteFlag(writer, first);
    writer.WriteShortly(uint32_t(colour));
    writer.WriteShortly(uint32_t(index));
}

} // namespace Vermora::Game
