/*
 * Defines how the game reacts to worm events and registers these reactions with the object
 * factory. An event arrives by name, and the registered lambda passes it to ApplyHeadRule or
 * ApplySegmentRule, which spawn puddles, lay an egg or hand the player on to one. Both cast the
 * source without a check, so each must be registered only for the kinds it is written for. An
 * event name they do not know has no effect.
 */
#include "game/GameEngine.h"
#include "game/ObjectFactory.h"
#include "game/objects/worm/Egg.h"
#include "game/objects/worm/WormBody.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormSegment.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero;
constexpr zloat Half = zloat::FromBits(0x3F000000);
constexpr zloat DeathPuddle = 1.4_z;
constexpr zloat SplashPuddle = 1.3_z;
constexpr zloat SegmentPuddle = 1.2_z;

constexpr ObjectKind HeadKinds[] = {BLACKWORMHEAD, GREENWORMHEAD, REDWORMHEAD};

ObjectKind EggKindOf(int32_t colour)
{
    return colour == 2 ? REDEGG : colour == 1 ? GREENEGG : WHITEEGG;
}

// Gives player 1 to the dead worm's biggest egg in the front layer.
void PassPlayerToEgg(GameEngine& engine, WormHead& head)
{
    Box* box = engine.GetBox();
    if (!box)
        return;
    Egg* biggest = nullptr;
    for (Object* object : box->front.objects)
    {
        if (!object->HasFlag(FlagEgg))
            continue;
        auto* egg = static_cast<Egg*>(object);
        // The parent is the head that LayEgg passed to the egg, so eggs of other worms are left
        // out. Of two equally big eggs the one found first is kept, and with no match the player
        // is not moved.
        if (egg->GetParent() == &head && (!biggest || biggest->GetSize() < egg->GetSize()))
            biggest = egg;
    }
    if (biggest)
        engine.AttachPlayer(biggest);
}

void LayEgg(GameEngine& engine, WormHead& head)
{
    WormSegment* tail = head.GetBody().GetTailSegment();
    if (!tail)
        return;
    int32_t colour = engine.GetSplashColor(head);
    engine.SpawnPuddle(tail->GetX(), tail->GetY(), head.GetSize() * SplashPuddle, colour, true, nullptr, nullptr);
    engine.SpawnPuddle(tail->GetX(), tail->GetY(), head.GetSize(), colour, false, nullptr, nullptr);
    ObjectKind kind = EggKindOf(head.GetColour());
    // The egg takes half the size of the tail, not of the head: a tail of 0.8 gives an egg of 0.4.
    ObjectParams params(kind, tail->GetX(), tail->GetY(), tail->GetSize() * Half, tail->GetDirection(), Zero);
    engine.AdoptObject(new Egg(kind, params, &engine, false, &head));
}

void ApplyHeadRule(GameEngine& engine, Object& source, const std::string& event)
{
    auto& head = static_cast<WormHead&>(source);
    if (event == "death")
    {
        if (Box* box = engine.GetBox())
            box->ForgetWatched(head);
        engine.SpawnPuddle(head.GetX(), head.GetY(), head.GetSize() * DeathPuddle, engine.GetSplashColor(head), false,
                           &head, head.GetFirstSegment());
        if (head.HasFlag(FlagPlayerDriven))
            PassPlayerToEgg(engine, head);
    }
    else if (event == "eaten")
    {
        // WormHead::Eaten sends this event before death, so a worm swallowed alive goes through
        // both branches, while one that was already dead comes only here.
        if (head.HasFlag(FlagPlayerDriven))
            PassPlayerToEgg(engine, head);
    }
    else if (event == "drop_egg")
    {
        LayEgg(engine, head);
    }
}

// An eaten segment's puddle links to what it was joined to: the first segment to its head, any
// other to a previous segment cut off its worm, and each to the next segment.
void ApplySegmentRule(GameEngine& engine, Object& source, const std::string& event)
{
    if (event != "eaten")
        return;
    auto& segment = static_cast<WormSegment&>(source);
    // Stays null for a segment in the middle of a worm that still has its head, so that puddle is
    // linked only to the next segment.
    Object* first = nullptr;
    if (segment.IsFirst())
        first = segment.GetHead();
    else if (WormSegment* previous = segment.GetPrevious(); previous && !previous->GetHead())
        first = previous;
    engine.SpawnPuddle(segment.GetX(), segment.GetY(), segment.GetSize() * SegmentPuddle, engine.GetSplashColor(segment),
                       false, first, segment.GetNext());
}

} // namespace

void WormHead::Register(ObjectFactory& factory)
{
    factory.RegisterEventRule(WORMSEGMENT, [](GameEngine& engine, Object& source, const std::string& event, Object*)
                              { ApplySegmentRule(engine, source, event); });
    for (ObjectKind kind : HeadKinds)
    {
        factory.RegisterEventRule(kind, [](GameEngine& engine, Object& source, const std::string& event, Object*)
                                  { ApplyHeadRule(engine, source, event); });
        // Goes by the neck and not by the alive field: the test turns false with Die or Eaten,
        // although a dead head goes on ticking.
        factory.RegisterAliveTest(kind, [](const Object& object)
                                  { return static_cast<const WormHead&>(object).IsNeckIntact(); });
    }
    factory.RegisterSplashColor(WORMSEGMENT,
                                [](const Object& object)
                                {
                                    // Colour 0 has no case of its own and shares the default with
                                    // every value other than 1 and 2.
                                    switch (static_cast<const WormSegment&>(object).GetColour())
                                    {
                                    case 1:
                                        return 5;
                                    case 2:
                                        return 0;
                                    default:
                                        return 3;
                                    }
                                });
}

} // namespace Vermora::Game
