/*
 * Decides what a worm may eat and holds the foods on their way down. Swallow starts a food's
 * swallow and stores its mass with a watcher; Digest then pulls the food in on each call until the
 * watcher is empty, and only then credits the mass to controller, egg layer and growth. Swallowing
 * another worm's head also brings over the foods in its stomach. ReleaseAll lets foods out again,
 * without credit.
 */
#include "game/objects/worm/WormStomach.h"

#include "game/objects/worm/Egg.h"
#include "game/objects/worm/WormController.h"
#include "game/objects/worm/WormEggLayer.h"
#include "game/objects/worm/WormGrowth.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormSegment.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat HeadBoundsBaseSize = ZloatFromInt(190);
constexpr zloat HeadRatioFactor = 1.15_z;
constexpr zloat Zero;
constexpr zloat SwallowRate = zloat::FromBits(0x3E99999A);  // 0.3 per second
constexpr zloat ChewedEnough = 0.2_z;
constexpr zloat Half = zloat::FromBits(0x3F000000);

// The egg a worm of that colour lays.
ObjectKind OwnEggKind(int32_t colour)
{
    return colour == 2 ? REDEGG : colour == 1 ? GREENEGG : WHITEEGG;
}

} // namespace

WormStomach::WormStomach(WormHead& head, WormGrowth& growth) : head(head), growth(growth) {}

bool WormStomach::CanEat(const Object* object) const
{
    if (!object || object == &head || !object->IsExposed())
        return false;
    // This test must precede the casts to Food in this class, which are unchecked.
    if (!object->HasFlag(FlagEdible) || object->HasFlag(FlagHolder))
        return false;
    // Accepted before the mouth and size tests; WormJaws::Bite decides between swallowing it whole
    // and tearing off a drop.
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
        // Mode 0 refuses every worm part, and mode 2 refuses those of the same colour. A cut-off
        // segment has no head, so mode 2 lets it pass.
        if (worm == &head || eatingMode == 0)
            return false;
        if (eatingMode == 2 && worm && worm->GetColour() == colour)
            return false;
    }
    zloat ratio = (object->GetBoundsBaseSize() * object->GetSize()) /
                  ((HeadBoundsBaseSize * head.GetSize()) * WormConst::MouthFactor[colour]);
    // Heads count as 15% larger: a ratio of 0.9 becomes 1.035. A ratio equal to the limit still
    // passes.
    if (object->HasFlag(FlagWormHead))
        ratio = ratio * HeadRatioFactor;
    if (WormConst::FoodRatioLimit[colour] < ratio)
        return false;
    if (object->HasFlag(FlagEgg))
    {
        const Egg& egg = *static_cast<const Egg*>(object);
        // Cracking lifts the parent and colour rules, but the size limit above has already been
        // applied.
        if (egg.IsCracked())
            return true;
        if (egg.GetParent() == &head)
            return false;
        if (eatingMode == 2 && object->GetKind() == OwnEggKind(colour))
            return false;
    }
    return true;
}

void WormStomach::Swallow(Object& object)
{
    std::shared_ptr<Object::Watcher> link = object.GetWatcher();
    Food& food = static_cast<Food&>(object);
    food.Eaten(&head, head.GetDirection(), SwallowRate, Zero, Zero);
    // Stored now because the object is gone by the time it is digested. A segment is worth half
    // its mass.
    zloat mass = food.GetMass();
    if (object.GetKind() == WORMSEGMENT)
        mass = mass * Half;
    // Taken over before the head itself is added, so its foods come first in swallow order.
    if (object.HasFlag(FlagWormHead))
        TakeOver(static_cast<WormHead&>(object).GetStomach());
    entries.push_back({link, mass});
}

void WormStomach::TakeOver(WormStomach& other)
{
    for (const Entry& entry : other.entries)
    {
        if (!entry.link->object)
            continue;
        entries.push_back(entry);
        // Restarts the swallow without calling Eaten again. The other stomach must not be this
        // one, since entries grows during the loop; CanEat refuses the worm's own head.
        static_cast<Food*>(entry.link->object)->StartSwallow(&head, head.GetDirection(), SwallowRate, Zero, Zero);
    }
    other.entries.clear();
}

void WormStomach::Digest(zloat dt)
{
    chewing = false;
    // By index: the controller's and the growth's calls may reach scripts.
    for (size_t i = 0; i < entries.size();)
    {
        if (Object* object = entries[i].link->object)
        {
            Food& food = *static_cast<Food*>(object);
            if (food.GetProgress() < ChewedEnough)
                chewing = true;
            food.AdvanceSwallow(head, head.GetDirection(), dt);
            ++i;
            continue;
        }
        zloat mass = entries[i].mass;
        // The mass is copied and the entry removed before the calls below, so nothing they reach
        // can find it and credit it twice. The index stays, as the next entry has moved into this
        // place.
        entries.erase(entries.begin() + std::ptrdiff_t(i));
        head.GetController().OnDigested(mass);
        head.GetEggLayer().AddDigested(mass);
        growth.AddMass(mass);
    }
}

void WormStomach::ReleaseAll(zloat limit)
{
    for (size_t i = 0; i < entries.size();)
    {
        Object* object = entries[i].link->object;
        Food* food = static_cast<Food*>(object);
        // An entry whose food is already gone is kept, so that Digest can still credit it.
        if (food && food->GetProgress() <= limit)
        {
            entries.erase(entries.begin() + std::ptrdiff_t(i));
            food->LetGo();
        }
        else
        {
            ++i;
        }
    }
}

} // namespace Vermora::Game
