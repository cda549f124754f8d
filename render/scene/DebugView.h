#pragma once

#include "DrawEngine/Rect.h"
#include "render/scene/SceneViewBase.h"
#include "render/scene/VisibleCells.h"

namespace Vermora::Game
{
class GameEngine;
class Object;
class WormHead;
} // namespace Vermora::Game

namespace Vermora::Render
{
struct SceneViewContext;

// Debugging overlays switched by the renderer's debug switches 3 to 9, and the worms' routes, which the
// editor shows whatever the switches.
class DebugView : public SceneViewBase
{
public:
    // engine may be null: nothing is drawn.
    DebugView(SceneViewContext& context, Game::GameEngine* engine);

    void SetGameEngine(Game::GameEngine* newEngine) { engine = newEngine; }
    void SetCellRange(const VisibleCells& range) { cells = range; }
    // The drawings after the front pass's layers: routes, object details, routes.
    void Draw() override;
    // Switch 8: each visited cell's two object counters and the cell grid.
    void DrawCellNumbers();
    // In the editor or with switch 6: the worms' routes and the computer worms' aims.
    void DrawRoutes();
    // Switches 3, 4, 5, 6, 7 and 9, each object of the visited cells once.
    void DrawObjectDetails();

private:
    void DrawObject(Game::Object& object);
    void DrawWormMetrics(const Game::WormHead& head);
    void DrawBounds(Game::Object& object);
    void DrawAims(Game::Object& object);
    void DrawWormRoute(const Game::WormHead& head);
    void DrawGrid(float step, const Graphics::Colour& colour);
    void DrawCamera();
    // Markers, circles and lines at world points.
    void Marker(float x, float y, const Graphics::Colour& colour);
    void Circle(float x, float y, float radius, const Graphics::Colour& colour);
    void Line(float x0, float y0, float x1, float y1, const Graphics::Colour& colour);

    SceneViewContext& context;
    Game::GameEngine* engine;
    VisibleCells cells;
};
} // namespace Vermora::Render
