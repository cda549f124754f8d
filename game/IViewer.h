#pragma once

#include <string>

namespace Vermora::Game {

class Box;
class IObjectView;
class Object;

// What the world needs of the presentation.
class IViewer {
public:
    virtual ~IViewer() = default;
    // A box was loaded and its script initialised.
    virtual void SetBox(Box* box) = 0;
    // Every event raised while the front layer ticks, before the engine's rules;
    // "win" and "fail" with no source and no other object.
    virtual void OnObjectEvent(Object* source, const std::string& event, Object* other) = 0;
    // A new view owned by the presentation, or null for kinds without a view.
    virtual IObjectView* CreateObjectView(Object& object) = 0;
    // Deletes the view; null is allowed.
    virtual void DestroyObjectView(IObjectView* view) = 0;
};

} // namespace Vermora::Game
