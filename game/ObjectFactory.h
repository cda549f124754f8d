#pragma once

#include "game/ObjectKind.h"
#include "game/ObjectParams.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace Vermora::Game {

class GameEngine;
class IObjectService;
class Object;

// Builds an object for IObjectService::CreateObject (linked: the linked object or null)
// or IObjectService::CreateBodyPart (linked: the part's owner).
using ObjectCreator = std::function<Object*(const ObjectParams& params, IObjectService& owner, Object* linked)>;
using PuddleCreator = std::function<Object*(const ObjectParams& params, IObjectService& owner, int32_t colour,
    Object* link1, Object* link2, bool splash)>;
using DropCreator = std::function<Object*(const ObjectParams& params, IObjectService& owner, int32_t colour)>;
// The engine's own reaction to an event of a source of one kind, after its built-in rules.
using EventRule = std::function<void(GameEngine& engine, Object& source, const std::string& event, Object* other)>;
// A test on one object: liveness of the player's creature, counting with a filter.
using ObjectTest = std::function<bool(const Object& object)>;
using CountTest = std::function<bool(const Object& object, const std::string& filter)>;
using SplashColorRule = std::function<int32_t(const Object& object)>;
using PlayerHook = std::function<void(Object& creature)>;

// The table through which object families make their classes known to the engine.
// Families register from one explicit function each, called from RegisterObjectFamilies.
class ObjectFactory {
public:
    void RegisterObject(ObjectKind kind, ObjectCreator creator);
    void RegisterBodyPart(ObjectKind kind, ObjectCreator creator);
    void RegisterPuddle(PuddleCreator creator);
    void RegisterDrop(DropCreator creator);
    void RegisterEventRule(ObjectKind kind, EventRule rule);
    // Whether a player's creature of this kind counts as alive (default: while it exists).
    void RegisterAliveTest(ObjectKind kind, ObjectTest test);
    // Whether GetCountOf counts an object of this kind (default: always).
    void RegisterCountTest(ObjectKind kind, CountTest test);
    // Splash colour for kinds whose colour depends on the object's state.
    void RegisterSplashColor(ObjectKind kind, SplashColorRule rule);
    // Creature::OnPlayerAttached and Creature::OnPlayerDetached, for objects with the creature flag.
    void RegisterPlayerHooks(PlayerHook attached, PlayerHook detached);

    const ObjectCreator& GetObjectCreator(ObjectKind kind) const;
    const ObjectCreator& GetBodyPartCreator(ObjectKind kind) const;
    const PuddleCreator& GetPuddleCreator() const { return puddle; }
    const DropCreator& GetDropCreator() const { return drop; }
    const EventRule& GetEventRule(ObjectKind kind) const;
    const ObjectTest& GetAliveTest(ObjectKind kind) const;
    const CountTest& GetCountTest(ObjectKind kind) const;
    const SplashColorRule& GetSplashColor(ObjectKind kind) const;
    const PlayerHook& GetPlayerAttached() const { return playerAttached; }
    const PlayerHook& GetPlayerDetached() const { return playerDetached; }

private:
    template <class T>
    using KindTable = std::array<T, ObjectKindCount>;

    KindTable<ObjectCreator> objects;
    KindTable<ObjectCreator> bodyParts;
    KindTable<EventRule> eventRules;
    KindTable<ObjectTest> aliveTests;
    KindTable<CountTest> countTests;
    KindTable<SplashColorRule> splashColors;
    PuddleCreator puddle;
    DropCreator drop;
    PlayerHook playerAttached;
    PlayerHook playerDetached;
};

// Registers every object family of the game; the one list of families.
void RegisterObjectFamilies(ObjectFactory& factory);

} // namespace Vermora::Game
