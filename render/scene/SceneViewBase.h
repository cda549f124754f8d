#pragma once

namespace Vermora::Game
{
class Box;
}

namespace Vermora::Render
{
// One view of the scene renderer: it draws part of the box each frame.
class SceneViewBase
{
public:
    virtual ~SceneViewBase() = default;
    virtual void SetBox(Game::Box* newBox) { box = newBox; }
    virtual void Draw() = 0;

protected:
    Game::Box* box = nullptr;
};
} // namespace Vermora::Render
