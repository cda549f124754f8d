/*
 * Decides what a worm may swallow by running cheap flag tests first, then the rules on worms, size
 * and eggs. Digest merely clears the chewing flag.
 */
#include "game/objects/WormStomach.h"

#include "game/objects/Egg.h"
#include "game/objects/WormHead.h"
#include "game/objects/WormSegment.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat HeadBoundsBaseSize = ZloatFromInt(190);
constexpr zloat HeadRatioFactor = zloat::FromBits(0x3F933333); // 1.15

// The egg a worm of that colour lays.
ObjectKind OwnEggKind(int32_t colour)
{
    return colour == 2 ? REDEGG : colour == 1 ? GREENEGG : WHITEEGG;
}

} // namespace

WormStomach::WormStomach(WormHead& head) : head(head) {}

bool WormStomach::CanEat(const Object* object) const
{
    if (!object || object == &head || !object->IsExposed())
        return false;
    if (!object->HasFlag(FlagEdible) || object->HasFlag(FlagHolder))
        return false;
    // A blob is accepted before the cast to Food and before any size test.
    if (object->GetKind() == BLOB)
        return true;
    const Food& food = *static_cast<const Food*>(object);
    if (food.IsInMouth())
        return false;
    int32_t colour = head.GetColour();
    int32_t eatingMode = head.GetEatingMode();
    if (object->HasFlag(FlagWormPart))
    {
        const WormHead* worm = object->HasFlag(FlagWormHead) ? static_cast<const WormHead*>(object)
                                                             : static_cast<const WormSegment*>(object)->GetHead();
        // Mode 0 rules out all worm parts, and the worm's own parts are refused in every mode.
        if (worm == &head || eatingMode == 0)
            return false;
        // Mode 2 spares worms of the same colour. A segment without a head has no colour to
        // compare and passes.
        if (eatingMode == 2 && worm && worm->GetColour() == colour)
            return false;
    }
    // The ratio is the object's extent over the mouth's. With a mouth factor of 1 and head size 1,
    // an extent of 95 gives 95 / 190 = 0.5, or 0.575 if the object is a worm's head. The colour
    // must be a valid index into both tables.
    zloat ratio = (object->GetBoundsBaseSize() * object->GetSize()) /
                  ((HeadBoundsBaseSize * head.GetSize()) * WormConst::MouthFactor[colour]);
    if (object->HasFlag(FlagWormHead))
        ratio = ratio * HeadRatioFactor;
    if (WormConst::FoodRatioLimit[colour] < ratio)
        return false;
    if (object->HasFlag(FlagEgg))
    {
        // A cracked egg that passed the size test is food even for its parent; the two refusals
        // below cover whole eggs only.
        const Egg& egg = *static_cast<const Egg*>(object);
        if (egg.IsCracked())
            return true;
        if (egg.GetParent() == &head)
            return false;
        if (eatingMode == 2 && object->GetKind() == OwnEggKind(colour))
            return false;
    }
    return true;
}

void WormStomach::Digest(zloat)
{
    chewing = false;
}

void WormStomach::ReleaseAll(zloat) {}

} // namespace Vermora::Game
