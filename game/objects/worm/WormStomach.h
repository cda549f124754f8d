#pragma once

#include "game/Object.h"
#include "zloat/Zloat.h"

#include <memory>
#include <vector>

namespace Vermora::Game
{

class WormGrowth;
class WormHead;

// Food in a worm's mouth and the game's one can-eat test: it pulls each bitten food in and
// credits its mass once the food has been swallowed whole.
class WormStomach
{
public:
    WormStomach(WormHead& head, WormGrowth& growth);

    // Whether the worm may swallow the object.
    bool CanEat(const Object* object) const;
    // object must be a food.
    void Swallow(Object& object);
    // Pulls every food in; a food that is gone is digested.
    void Digest(zloat dt);
    // Lets go of every food swallowed no further than limit.
    void ReleaseAll(zloat limit);
    // Moves the other stomach's foods into this one, restarting their swallow.
    void TakeOver(WormStomach& other);

    // A swallowed food, in swallow order; its watcher is empty once the food is gone.
    struct Entry
    {
        std::shared_ptr<Object::Watcher> link;
        zloat mass;
    };

    bool IsChewing() const { return chewing; }
    size_t GetEntryCount() const { return entries.size(); }
    const std::vector<Entry>& GetEntries() const { return entries; }

private:

    bool chewing = false;
    WormHead& head;
    WormGrowth& growth;
    std::vector<Entry> entries;
};

} // namespace Vermora::Game
