#pragma once

#include "game/ILevelScript.h"
#include "game/Layer.h"
#include "game/Object.h"
#include "zloat/Zloat.h"

#include <memory>
#include <string>
#include <vector>

namespace Vermora::Game {

// One loaded level: the front (play) layer, the back layer 480 units larger each way,
// the unfiled objects, the player slots and the watch lists. Owns every object in it.
class Box {
    std::string pathText;
    std::unique_ptr<ILevelScript> script; // null for a level without a script

public:
    using WatcherPtr = std::shared_ptr<Object::Watcher>;

    // Raises Common::Exception for a width or height of 0 or less.
    Box(zloat width, zloat height, std::unique_ptr<ILevelScript> script);
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;
    // Deletes every object and its view without telling the viewer.
    ~Box();

    void AddToWatchList(Object& object, bool tracked);
    // Removes from both lists every entry naming the object.
    void ForgetWatched(Object& object);
    // Removes from both lists every entry whose object is gone.
    void PurgeWatchLists();

    ILevelScript* GetScript() const { return script.get(); }

    const std::string& GetPath() const { return pathText; }
    void SetPath(const std::string& path) { pathText = path; }

    Layer front;
    Layer back;
    std::vector<Object*> unfiled;      // ramp objects and vapours: ticked, never filed
    std::vector<Object*> removalQueue; // unfiled objects to delete
    WatcherPtr player1;
    WatcherPtr player2;
    std::vector<WatcherPtr> wormList;
    std::vector<WatcherPtr> trackedList;
};

} // namespace Vermora::Game
