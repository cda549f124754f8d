#pragma once

#include "game/IObjectService.h"
#include "game/Object.h"

#include <memory>

namespace Vermora::Game
{

// A part an object made and takes out of the world with itself (a light, an anchor, a
// stand). Held through the part's watcher, so a part removed by someone else is seen as gone.
template <class T> class OwnedPart
{
public:
    void Hold(T* part) { watcher = part ? part->GetWatcher() : nullptr; }

    // Holds a part just made and hands it to the world.
    void Adopt(T* part, IObjectService* owner)
    {
        Hold(part);
        owner->AdoptObject(part);
    }

    // The part, or null when there is none or it is gone.
    T* Get() const { return watcher && watcher->object ? static_cast<T*>(watcher->object) : nullptr; }

    // Removes the part when it still exists and forgets it.
    void Remove(IObjectService* owner)
    {
        if (T* part = Get())
            owner->RemoveObject(part);
        watcher.reset();
    }

private:
    std::shared_ptr<Object::Watcher> watcher;
};

} // namespace Vermora::Game
