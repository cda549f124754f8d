/*
 * Frees the objects of both layers and those not yet filed, and keeps two watch lists that refer
 * to objects through watchers.
 */
#include "game/Box.h"

#include "game/IObjectView.h"

#include <algorithm>

namespace Vermora::Game {

namespace {

// Added to both sides: a front of 1000 by 800 gets a back of 1480 by 1280.
constexpr zloat BackMargin = 480_z;

void DeleteObjects(std::vector<Object*>& objects)
{
    for (Object* object : objects) {
        // The pointer to the view is in the object, so the view goes first.
        delete object->view;
        delete object;
    }
    objects.clear();
}

void EraseWhere(std::vector<Box::WatcherPtr>& list, Object* object)
{
    std::erase_if(list, [object](const Box::WatcherPtr& watcher) { return watcher->object == object; });
}

} // namespace

Box::Box(zloat width, zloat height, std::unique_ptr<ILevelScript> script)
    : script(std::move(script)), front(width, height), back(width + BackMargin, height + BackMargin)
{
}

Box::~Box()
{
    DeleteObjects(unfiled);
    for (Layer* layer : {&front, &back}) {
        layer->cells.clear();
        DeleteObjects(layer->objects);
    }
}

void Box::AddToWatchList(Object& object, bool tracked)
{
    (tracked ? trackedList : wormList).push_back(object.GetWatcher());
}

void Box::ForgetWatched(Object& object)
{
    EraseWhere(wormList, &object);
    EraseWhere(trackedList, &object);
}

void Box::PurgeWatchLists()
{
    // Drops the entries whose watcher no longer points to an object.
    EraseWhere(wormList, nullptr);
    EraseWhere(trackedList, nullptr);
}

} // namespace Vermora::Game
