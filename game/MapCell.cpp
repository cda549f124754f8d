/*
 * Files objects in a cell's bounds list and display list, which are independent of each other.
 * Both go through the same two helpers, which keep each list's flag and count in step with its
 * contents.
 */
#include "game/MapCell.h"

#include "common/Exception.h"

#include <algorithm>

namespace Vermora::Game {

namespace {

void Add(std::vector<Object*>& list, bool& has, int32_t& count, Object* object)
{
    // Duplicates are not refused: an object added twice is listed twice, and each Remove takes out
    // the first entry found.
    list.push_back(object);
    if (count == 0)
        has = true;
    ++count;
}

void Remove(std::vector<Object*>& list, bool& has, int32_t& count, Object* object, const char* error)
{
    auto found = std::find(list.begin(), list.end(), object);
    // Thrown before anything changes, so the list, flag and count still agree.
    if (found == list.end())
        throw Common::Exception(error);
    list.erase(found);
    if (--count == 0)
        has = false;
}

} // namespace

void MapCell::AddBoundsObject(Object* object)
{
    Add(boundsObjects, hasBoundsObjects, boundsCount, object);
}

void MapCell::AddDisplayObject(Object* object)
{
    Add(displayObjects, hasDisplayObjects, displayCount, object);
}

void MapCell::RemoveBoundsObject(Object* object)
{
    Remove(boundsObjects, hasBoundsObjects, boundsCount, object, "Remove object from bounds map error");
}

void MapCell::RemoveDisplayObject(Object* object)
{
    Remove(displayObjects, hasDisplayObjects, displayCount, object, "Remove object from display map error");
}

} // namespace Vermora::Game
