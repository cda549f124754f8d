/*
 * Stores, per object kind, the functions the engine uses to create objects, react to events, test
 * and colour them. Registration goes through Put, which rejects unknown kinds by throwing, while
 * lookup goes through Get, which answers them with an empty function. Puddles, drops and player
 * hooks have one slot each instead of a table.
 */
#include "game/ObjectFactory.h"

namespace Vermora::Game {

namespace {

template <class T>
void Put(std::array<T, ObjectKindCount>& table, ObjectKind kind, T entry)
{
    // Throws for a kind outside the list.
    ObjectKindName(kind);
    // Registering the same kind again replaces the earlier entry.
    table[size_t(kind)] = std::move(entry);
}

template <class T>
const T& Get(const std::array<T, ObjectKindCount>& table, ObjectKind kind)
{
    // Static, so the returned reference stays valid. Unregistered kinds also yield an empty
    // std::function, which tests false and throws std::bad_function_call if called.
    static const T none;
    if (kind < 0 || kind >= ObjectKindCount)
        return none;
    return table[size_t(kind)];
}

} // namespace

void ObjectFactory::RegisterObject(ObjectKind kind, ObjectCreator creator)
{
    Put(objects, kind, std::move(creator));
}

void ObjectFactory::RegisterBodyPart(ObjectKind kind, ObjectCreator creator)
{
    Put(bodyParts, kind, std::move(creator));
}

void ObjectFactory::RegisterPuddle(PuddleCreator creator)
{
    puddle = std::move(creator);
}

void ObjectFactory::RegisterDrop(DropCreator creator)
{
    drop = std::move(creator);
}

void ObjectFactory::RegisterEventRule(ObjectKind kind, EventRule rule)
{
    Put(eventRules, kind, std::move(rule));
}

void ObjectFactory::RegisterAliveTest(ObjectKind kind, ObjectTest test)
{
    Put(aliveTests, kind, std::move(test));
}

void ObjectFactory::RegisterCountTest(ObjectKind kind, CountTest test)
{
    Put(countTests, kind, std::move(test));
}

void ObjectFactory::RegisterSplashColor(ObjectKind kind, SplashColorRule rule)
{
    Put(splashColors, kind, std::move(rule));
}

void ObjectFactory::RegisterPlayerHooks(PlayerHook attached, PlayerHook detached)
{
    // Both hooks are replaced together, so passing an empty one removes the hook set before.
    playerAttached = std::move(attached);
    playerDetached = std::move(detached);
}

const ObjectCreator& ObjectFactory::GetObjectCreator(ObjectKind kind) const
{
    return Get(objects, kind);
}

const ObjectCreator& ObjectFactory::GetBodyPartCreator(ObjectKind kind) const
{
    return Get(bodyParts, kind);
}

const EventRule& ObjectFactory::GetEventRule(ObjectKind kind) const
{
    return Get(eventRules, kind);
}

const ObjectTest& ObjectFactory::GetAliveTest(ObjectKind kind) const
{
    return Get(aliveTests, kind);
}

const CountTest& ObjectFactory::GetCountTest(ObjectKind kind) const
{
    return Get(countTests, kind);
}

// An empty result means that no colour rule was registered for the kind.
const SplashColorRule& ObjectFactory::GetSplashColor(ObjectKind kind) const
{
    return Get(splashColors, kind);
}

} // namespace Vermora::Game
