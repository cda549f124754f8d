#pragma once

#include "game/IObjectView.h"

namespace Vermora::Game
{
class Object;
}

namespace Vermora::Render
{
struct SceneViewContext;

// Makes each object's view by its kind. The renderer's Game::IViewer CreateObjectView and DestroyObjectView
// forward here.
class ObjectViewFactory
{
public:
    explicit ObjectViewFactory(SceneViewContext& context) : context(context) {}

    // A new view owned by the caller, or null for the kinds without one (0, 1, 8, 39, 41, 52 and any other).
    Game::IObjectView* CreateObjectView(Game::Object& object);
    static void DestroyObjectView(Game::IObjectView* view) { delete view; }

private:
    SceneViewContext& context;
};
} // namespace Vermora::Render
