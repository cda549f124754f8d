/*
 * Sets up a box with a viewer and script that share one log, then lets tests add worms, run the
 * engine and look up events or front-layer objects.
 */
#include "tests/game/objects/WormWorld.h"

#include <algorithm>
#include <memory>

namespace Vermora::Game::Testing
{

WormWorld::WormWorld(int32_t width, int32_t height)
{
    engine.SetViewer(&viewer);
    auto fake = std::make_unique<WormLevelScript>(log);
    // The raw pointer is taken before the move, since fake is empty once it has been handed to
    // CreateBox.
    script = fake.get();
    script->lowerLevel = 1;
    engine.CreateBox(ZloatFromInt(width), ZloatFromInt(height), std::move(fake));
    engine.SetPaused(false);
}

WormHead& WormWorld::AddWorm(const std::string& name, zloat x, zloat y, zloat heading, bool player, ObjectKind kind,
                             bool hatchling)
{
    // The worm's size is 0.175.
    ObjectParams params(kind, x, y, zloat::FromBits(0x3E333333), heading, zloat());
    params.name = name;
    auto* head = new WormHead(params, &engine, player, hatchling);
    engine.AdoptObject(head);
    // The head is adopted first, so the player is attached to an object the engine already holds.
    if (player)
        engine.AttachPlayer(head);
    return *head;
}

void WormWorld::Run(int ticks, zloat dt)
{
    for (int i = 0; i < ticks; ++i)
        engine.Tick(dt);
}

int WormWorld::Count(const std::string& line) const
{
    return int(std::count(log.begin(), log.end(), line));
}

std::vector<Object*> WormWorld::ObjectsOf(ObjectKind kind) const
{
    std::vector<Object*> found;
    for (Object* object : engine.GetBox()->front.objects)
        if (object->GetKind() == kind)
            found.push_back(object);
    return found;
}

} // namespace Vermora::Game::Testing
