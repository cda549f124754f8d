#pragma once

#include <cstdint>
#include <vector>

namespace Vermora::Game {

class Object;

// One 120 x 120 cell of a layer's spatial grid, holding the objects filed in it twice:
// by their bounds circle and by their display circle.
struct MapCell {
    void AddBoundsObject(Object* object);
    void AddDisplayObject(Object* object);
    // Erase keeping the order of the rest; raise Common::Exception when the object is missing.
    void RemoveBoundsObject(Object* object);
    void RemoveDisplayObject(Object* object);

    std::vector<Object*> boundsObjects;
    std::vector<Object*> displayObjects;
    bool hasBoundsObjects = false;
    bool hasDisplayObjects = false;
    int32_t boundsCount = 0;
    int32_t displayCount = 0;
};

} // namespace Vermora::Game
