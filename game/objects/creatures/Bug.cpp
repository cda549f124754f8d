/*
 * Runs a bug as the coordinator of a separate head and body. The constructor has the owner make
 * both parts and keeps only watchers on them, so every use tests whether the part still exists.
 * Changes of size and direction reach the parts through ticks of zero length, which move them
 * without time passing. When either part is eaten it calls back into Eaten, and Tick ends the bug
 * once a part is missing. Register supplies the factory with builders and with the puddle rules
 * for eaten parts.
 */
#include "game/objects/creatures/Bug.h"

#include "game/GameEngine.h"
#include "game/IObjectService.h"
#include "game/ObjectFactory.h"
#include "game/objects/creatures/BugBody.h"
#include "game/objects/creatures/BugHead.h"
#include "game/objects/creatures/FireBug.h"
#include "game/objects/creatures/FireBugBody.h"
#include "game/objects/creatures/FireBugHead.h"
#include "game/objects/creatures/GreenBug.h"
#include "game/objects/creatures/GreenBugBody.h"
#include "game/objects/creatures/GreenBugHead.h"
#include "game/objects/creatures/RedBug.h"
#include "game/objects/creatures/RedBugBody.h"
#include "game/objects/creatures/RedBugHead.h"
#include "game/objects/base/Squeal.h"
#include "game/objects/worm/WormHead.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero = zloat::FromBits(0);
// These three hold for every bug; what differs between kinds arrives in BugValues.
constexpr zloat TurnRate = 0.4_z;
constexpr zloat Acceleration = ZloatFromInt(20);
constexpr zloat TopSpeed = ZloatFromInt(50);
constexpr zloat PartPuddle = 1.2_z;
constexpr zloat FireBodyPuddle = 1.4_z;

// A part that is eaten but still exists counts as absent. The cast relies on both parts being
// Food.
bool IsPresent(const std::shared_ptr<Object::Watcher>& part)
{
    return part && part->object && !static_cast<Food*>(part->object)->IsEaten();
}

// Gives null for an object that is not a bug, and the part is then built without one.
Bug* BugOf(Object& object)
{
    return dynamic_cast<Bug*>(&object);
}

template <class Part> void RegisterPart(ObjectFactory& factory, ObjectKind kind)
{
    factory.RegisterBodyPart(kind,
                             [](const ObjectParams& params, IObjectService& owner, Object* linked) -> Object*
                             { return new Part(params, &owner, linked ? BugOf(*linked) : nullptr); });
}

// A puddle under the eaten part, linked to the other part of its bug while that is present.
void RegisterPartPuddle(ObjectFactory& factory, ObjectKind kind, zloat factor, bool head)
{
    factory.RegisterEventRule(kind,
                              [factor, head](GameEngine& engine, Object& source, const std::string& event, Object*)
                              {
                                  if (event != "eaten")
                                      return;
                                  Object* link = nullptr;
                                  // The link stays null when the bug is gone or its other part is
                                  // absent. A head kills its bug before sending this event, but
                                  // GetBody looks only at the part, so a dead bug that still
                                  // exists yields the link.
                                  if (Bug* bug = static_cast<BugPart&>(source).GetBug())
                                      link = head ? static_cast<Object*>(bug->GetBody())
                                                  : static_cast<Object*>(bug->GetHead());
                                  // The puddle grows with the part: at size 0.5 a factor of 1.2
                                  // gives 0.6, and the fire bug's body with 1.4 gives 0.7.
                                  engine.SpawnPuddle(source.GetX(), source.GetY(), source.GetSize() * factor,
                                                     engine.GetSplashColor(source), false, link, nullptr);
                              });
}

} // namespace

Bug::Bug(const ObjectParams& params, IObjectService* owner, bool player, const BugValues& values)
    : Walker(params, owner, values.boundsBaseSize, values.displayBaseSize, values.minSize, values.maxSize, TurnRate,
             Acceleration, TopSpeed)
{
    flags |= FlagHolder | FlagBug;
    if (player)
        flags |= FlagPlayerDriven;
    // The part builder casts this object to Bug while the constructor is still running. That works
    // here because the Walker base is complete and the object already counts as a Bug; from a base
    // constructor the cast would give null. The result is used untested, so the owner must be able
    // to make both kinds.
    head = owner->CreateBodyPart(values.headKind, *this)->GetWatcher();
    body = owner->CreateBodyPart(values.bodyKind, *this)->GetWatcher();
    // BugBody's constructor does not place the body, so this zero tick puts it behind the bug
    // before the first real one.
    RefreshParts();
    // Tick, WriteState and FleeFrom use the behaviour without testing it, so it must be set before
    // the constructor ends.
    ai.emplace(*this, *owner, values.turnTime, values.walkTime);
}

void Bug::Register(ObjectFactory& factory)
{
    // Bugs built through the factory are not player driven, hence the false.
    factory.RegisterObject(GREENBUG,
                           [](const ObjectParams& params, IObjectService& owner, Object*) -> Object*
                           { return new GreenBug(params, &owner, false); });
    factory.RegisterObject(REDBUG,
                           [](const ObjectParams& params, IObjectService& owner, Object*) -> Object*
                           { return new RedBug(params, &owner, false); });
    factory.RegisterObject(FIREBUG,
                           [](const ObjectParams& params, IObjectService& owner, Object*) -> Object*
                           { return new FireBug(params, &owner, false); });
    RegisterPart<GreenBugHead>(factory, GREENBUGHEAD);
    RegisterPart<GreenBugBody>(factory, GREENBUGBODY);
    RegisterPart<RedBugHead>(factory, REDBUGHEAD);
    RegisterPart<RedBugBody>(factory, REDBUGBODY);
    RegisterPart<FireBugHead>(factory, FIREBUGHEAD);
    RegisterPart<FireBugBody>(factory, FIREBUGBODY);
    for (ObjectKind kind : {GREENBUGHEAD, REDBUGHEAD, FIREBUGHEAD})
        RegisterPartPuddle(factory, kind, PartPuddle, true);
    RegisterPartPuddle(factory, GREENBUGBODY, PartPuddle, false);
    RegisterPartPuddle(factory, REDBUGBODY, PartPuddle, false);
    RegisterPartPuddle(factory, FIREBUGBODY, FireBodyPuddle, false);
}

bool Bug::Tick(zloat dt)
{
    // Tested before the behaviour and the walk, so a bug that has lost a part makes no further
    // move.
    if (!HasBothParts())
        return false;
    if (!HasFlag(FlagPlayerDriven))
        ai->Think(dt);
    // A bug that answers false leaves its parts in the world as food.
    return Walker::Tick(dt);
}

void Bug::SetSize(zloat s)
{
    Walker::SetSize(s);
    for (const auto& part : {head, body})
    {
        if (part && part->object)
        {
            // Takes the size the walker stored, not the argument, so that the parts match the bug
            // even if the two differ.
            part->object->SetSize(size);
            // A part's distance from the centre scales with the bug's size, so it must be placed
            // again: with base size 100 and offset 0.35, going from size 1 to 2 moves it from 35
            // to 70 units. Walker::SetSize has to come first, since PlaceAt reads the bug's new
            // size.
            part->object->Tick(Zero);
        }
    }
}

void Bug::SetDirection(zloat d)
{
    Walker::SetDirection(d);
    // The parts copy the bug's direction when placed; without this they would point the old way
    // until their own next tick.
    RefreshParts();
}

void Bug::WriteState(Corvane::StreamWriter& writer) const
{
    Walker::WriteState(writer);
    ai->WriteState(writer);
}

void Bug::Eaten(Object* eater, zloat, zloat, zloat, zloat)
{
    // Each part reports here when eaten, so the second one finds the bug dead and causes no second
    // event or squeal.
    if (!alive)
        return;
    alive = false;
    SendEatenAndSqueal(*this, eater, 3);
}

bool Bug::ShouldAvoid(Object& object)
{
    // The parts overlap the bug, which would otherwise try to avoid itself. The match is by
    // identity, so the parts of other bugs are still avoided.
    return (!head || head->object != &object) && (!body || body->object != &object);
}

bool Bug::HasBothParts() const
{
    return IsPresent(head) && IsPresent(body);
}

BugHead* Bug::GetHead() const
{
    // The cast relies on headKind having been registered with a BugHead type.
    return IsPresent(head) ? static_cast<BugHead*>(head->object) : nullptr;
}

BugBody* Bug::GetBody() const
{
    return IsPresent(body) ? static_cast<BugBody*>(body->object) : nullptr;
}

WormStomach* Bug::ReactingTo(Object& threat) const
{
    // The flag test must precede the cast below, which is valid only for a worm head.
    if (HasFlag(FlagPlayerDriven) || !HasBothParts() || !threat.HasFlag(FlagWormHead))
        return nullptr;
    return &static_cast<WormHead&>(threat).GetStomach();
}

void Bug::FleeFrom(Object& threat)
{
    ai->Flee(threat);
    // Naming Walker bypasses the virtual call, so an override of Frighten that uses FleeFrom does
    // not call itself again.
    Walker::Frighten(threat);
}

void Bug::RefreshParts()
{
    for (const auto& part : {head, body})
        if (part && part->object)
            part->object->Tick(Zero);
}

} // namespace Vermora::Game
