/*
 * Watches a rectangle for player-driven objects and worm heads and sends events as they enter and
 * leave. Tick matches what it finds now against the watchers kept from the last scan, then keeps
 * the new list instead. Resize holds one corner fixed, moves the far one, and places stands and
 * corner anchors to suit, creating them when missing. The constructor already runs Resize, so the
 * owner must be able to create objects by then.
 */
#include "game/objects/devices/Display.h"

#include "common/Exception.h"
#include "game/IObjectService.h"
#include "game/ObjectFactory.h"
#include "game/objects/devices/DisplayStand.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero;
constexpr zloat One = ZloatFromInt(1);
constexpr zloat Half = zloat::FromBits(0x3F000000);
constexpr zloat MinSize = 0.0001_z;
constexpr zloat MaxSize = ZloatFromInt(100);
constexpr zloat Border = 41.5_z;
constexpr zloat MinExtent = ZloatFromInt(164);
constexpr zloat TwoStandExtent = ZloatFromInt(300);
constexpr zloat StandOffset = ZloatFromInt(67);
constexpr zloat StandSize = zloat::FromBits(0x3EB33334); // 0.35
constexpr zloat AnchorDisplayBaseSize = ZloatFromInt(43);
constexpr zloat NoisePeriod = zloat::FromBits(0x3DCCCCCD); // 0.1 s

zloat AtLeastMinExtent(zloat value)
{
    return value < MinExtent ? MinExtent : value;
}

bool IsTrigger(const Object& object)
{
    return object.HasFlag(FlagPlayerDriven) || object.HasFlag(FlagWormHead);
}

} // namespace

Display::Display(const ObjectParams& params, IObjectService* owner, zloat width, zloat height, bool editing,
                 bool oneStandOnly)
    : Object(params, owner, Zero, Zero, MinSize, MaxSize), oneStandOnly(oneStandOnly), leftX(params.x), topY(params.y),
      width(AtLeastMinExtent(width)), height(AtLeastMinExtent(height))
{
    exposed = editing;
    noiseTimer.Start(NoisePeriod, true);
    Resize(leftX + this->width, topY + this->height);
}

void Display::Register(ObjectFactory& factory)
{
    factory.RegisterObject(DISPLAY,
                           [](const ObjectParams& params, IObjectService& owner, Object*) -> Object*
                           { return new Display(params, &owner, Zero, Zero, false, false); });
}

bool Display::Tick(zloat dt)
{
    // While off, the kept list stays as it was, so an object that left meanwhile gets its
    // released_by on the first tick after switching on.
    if (!IsOn())
        return true;
    std::vector<std::shared_ptr<Watcher>> found;
    QueryResult result = owner->QueryRect(leftX, topY, leftX + width, topY + height, false);
    for (Object* object : result)
    {
        if (!IsTrigger(*object))
            continue;
        bool wasInside = false;
        for (std::shared_ptr<Watcher>& entry : inside)
            if (entry && entry->object == object)
            {
                // Taking the entry out leaves a null in inside, so the released_by pass below
                // skips this object.
                found.push_back(std::move(entry));
                entry.reset();
                wasInside = true;
                break;
            }
        if (!wasInside)
        {
            found.push_back(object->GetWatcher());
            owner->OnObjectEvent(this, "triggered_by", object);
        }
    }
    // Entries left are the objects that went out; one that left the world is no one to name.
    for (const std::shared_ptr<Watcher>& entry : inside)
        if (entry && entry->object)
            owner->OnObjectEvent(this, "released_by", entry->object);
    // Emptied slots still count here, so this tells whether the last scan found anything; it must
    // run before the assignment. If A leaves in the tick B enters, triggered_by and released_by go
    // out, but neither triggered nor released.
    bool hadAny = !inside.empty();
    inside = std::move(found);
    if (inside.empty() && hadAny)
        SendEvent("released", this);
    else if (!inside.empty() && !hadAny)
        SendEvent("triggered", this);
    if (noiseTimer.Update(dt))
    {
        int32_t previous = noiseVariant;
        // Redrawing until the value differs makes the noise change each time the timer fires.
        do
            noiseVariant = owner->Random(3);
        while (noiseVariant == previous);
    }
    return true;
}

void Display::SetSize(zloat)
{
    // The requested size is ignored: Resize puts the extent into boundsBaseSize, so the scale
    // stays at one.
    Object::SetSize(One);
}

void Display::SetDirection(zloat) {}

void Display::SetSpeed(zloat) {}

void Display::OnRemove()
{
    for (OwnedPart<Anchor<Display>>& anchor : anchors)
        anchor.Remove(owner);
    standB.Remove(owner);
    standA.Remove(owner);
}

void Display::WriteState(Corvane::StreamWriter& writer) const
{
    Object::WriteState(writer);
}

void Display::MarkAnchorsCollected()
{
    for (OwnedPart<Anchor<Display>>& anchor : anchors)
        if (Anchor<Display>* present = anchor.Get())
            present->MarkCollected();
}

void Display::Resize(zloat x1, zloat y1)
{
    // A far corner too close to the fixed one, or on its other side, still gives an extent of 164.
    width = AtLeastMinExtent(x1 - leftX);
    height = AtLeastMinExtent(y1 - topY);
    twoStands = !oneStandOnly && (TwoStandExtent <= width || TwoStandExtent <= height);
    // For 300 by 164 the centre is leftX + 129.25, topY + 102.75, and the base size is the smaller
    // sum, 205.5. The width just reaches the two-stand limit, so a second stand is due unless
    // oneStandOnly is set.
    x = (leftX + width * Half) - Border * Half;
    y = (topY + height * Half) + Border * Half;
    zloat across = width + Border;
    zloat down = height + Border;
    boundsBaseSize = down < across ? down : across;
    displayBaseSize = boundsBaseSize;
    PlaceStand(standA, false, (leftX + width) + StandOffset, (topY + height) + StandOffset);
    if (twoStands)
        PlaceStand(standB, true, leftX - StandOffset, topY - StandOffset);
    else
        standB.Remove(owner);
    zloat ax = leftX - Border * Half;
    zloat ay = topY + Border * Half;
    const zloat corners[4][2] = {{ax, ay}, {ax + width, ay}, {ax + width, ay + height}, {ax, ay + height}};
    for (size_t i = 0; i < anchors.size(); ++i)
    {
        Anchor<Display>* anchor = anchors[i].Get();
        if (!anchor)
        {
            anchor = new Anchor<Display>(*this, owner, AnchorDisplayBaseSize);
            anchor->MoveTo(corners[i][0], corners[i][1]);
            anchors[i].Adopt(anchor, owner);
        }
        else
        {
            anchor->MoveTo(corners[i][0], corners[i][1]);
        }
    }
}

void Display::PlaceStand(OwnedPart<DisplayStand>& stand, bool side, zloat sx, zloat sy)
{
    DisplayStand* made = stand.Get();
    if (made)
    {
        made->MoveTo(sx, sy);
    }
    else
    {
        ObjectParams params(DISPLAYSTAND, sx, sy, StandSize, Zero, Zero);
        made = dynamic_cast<DisplayStand*>(owner->CreateObject(params, this));
        // Null covers both a creation that gave nothing and an object of another type.
        if (!made)
            throw Common::Exception("Display: the factory made no display stand for kind DISPLAYSTAND");
        stand.Hold(made);
        made->SetSide(side);
    }
    // Runs for new and moved stands alike, once the stand is in its final place.
    made->PlaceAnchor();
}

} // namespace Vermora::Game
