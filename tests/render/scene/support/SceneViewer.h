#pragma once

#include "game/IViewer.h"
#include "render/scene/ObjectViewFactory.h"

namespace Vermora::Render::Testing
{
// The world's viewer for scene tests: views from the scene's factory, events dropped.
class SceneViewer : public Game::IViewer
{
public:
    explicit SceneViewer(ObjectViewFactory& factory) : factory(factory) {}
    void SetBox(Game::Box* shown) override { box = shown; }
    void OnObjectEvent(Game::Object*, const std::string&, Game::Object*) override {}
    Game::IObjectView* CreateObjectView(Game::Object& object) override { return factory.CreateObjectView(object); }
    void DestroyObjectView(Game::IObjectView* view) override { ObjectViewFactory::DestroyObjectView(view); }

    Game::Box* box = nullptr;

private:
    ObjectViewFactory& factory;
};
} // namespace Vermora::Render::Testing
