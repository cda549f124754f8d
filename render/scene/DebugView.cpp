/*
 * Draws diagnostic lines, circles, dots and text over the scene from the live game objects,
 * without changing them. Draw() covers routes and object details, while DrawCellNumbers() is a
 * separate entry point. Routes come from the box's worm list, whereas object details come from the
 * visited cells, so SetCellRange() determines what the latter show. The drawing helpers take world
 * coordinates and convert them through the scene context, apart from the grid and the camera dots,
 * which work partly in screen pixels.
 */
#include "render/scene/DebugView.h"

#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/SpriteDrawer.h"
#include "DrawEngine/SpriteMetrics.h"
#include "game/Box.h"
#include "game/GameEngine.h"
#include "game/Layer.h"
#include "game/MapCell.h"
#include "game/Viewport.h"
#include "game/editor/BoxEditor.h"
#include "game/objects/creatures/Blob.h"
#include "game/objects/base/Food.h"
#include "game/objects/creatures/LarvaHead.h"
#include "game/objects/worm/WormControllerAI.h"
#include "game/objects/worm/WormHead.h"
#include "render/DottedCircle.h"
#include "render/FontSet.h"
#include "render/PreloadedSprites.h"
#include "render/PresentationSwitches.h"
#include "render/scene/SceneViewContext.h"
#include "render/scene/WormHeadReach.h"
#include "render/WorldFloat.h"

#include <cmath>
#include <string>
#include <utility>

namespace Vermora::Render
{
namespace
{
constexpr Graphics::Colour Red{0.7059f, 0.0392f, 0.0392f, 1};
constexpr Graphics::Colour Green{0.4667f, 0.7373f, 0.2588f, 1};
constexpr Graphics::Colour Yellow{1, 0.8f, 0, 1};
constexpr Graphics::Colour Salmon{1, 0.5922f, 0.3373f, 1};
constexpr Graphics::Colour Violet{0.8588f, 0.6392f, 1, 1};
constexpr Graphics::Colour Cyan{0, 0.6667f, 0.8314f, 1};
constexpr Graphics::Colour White{1, 1, 1, 1};
constexpr Graphics::Colour Black{0, 0, 0, 1};
constexpr Graphics::Colour RouteColour{0.0667f, 0.604f, 0.0275f, 1};
constexpr float CellSize = 120; // world units

// The flag is the sole check before the static cast, so it must be set on nothing but a WormHead.
const Game::WormHead* AsWormHead(const Game::Object& object)
{
    return object.HasFlag(Game::FlagWormHead) ? static_cast<const Game::WormHead*>(&object) : nullptr;
}

// Objects that are not Food count as not swallowed.
bool IsSwallowed(const Game::Object& object)
{
    const auto* food = dynamic_cast<const Game::Food*>(&object);
    return food && food->IsInMouth();
}

float X(const Game::Object& object)
{
    return ToFloat(object.GetX());
}
float Y(const Game::Object& object)
{
    return ToFloat(object.GetY());
}
} // namespace

DebugView::DebugView(SceneViewContext& context, Game::GameEngine* engine) : context(context), engine(engine) {}

// The second pass puts the route lines back on top of whatever the object details drew over them.
void DebugView::Draw()
{
    DrawRoutes();
    DrawObjectDetails();
    DrawRoutes();
}

// Drawn at scale 1, so the dot keeps its pixel size at any zoom.
void DebugView::Marker(float x, float y, const Graphics::Colour& colour)
{
    context.drawer->DrawSpriteRotated(context.ScreenX(x), context.ScreenY(y), Preloaded.dot, 1, 0,
                                      colour, Graphics::BlendMode::Alpha);
}

// The radius is in world units and grows with the zoom. For a fixed size on screen, callers divide
// by the zoom first.
void DebugView::Circle(float x, float y, float radius, const Graphics::Colour& colour)
{
    DrawDottedCircle(*context.drawer, Preloaded.dash, colour, context.ScreenX(x),
                     context.ScreenY(y), radius * context.zoom);
}

void DebugView::Line(float x0, float y0, float x1, float y1, const Graphics::Colour& colour)
{
    context.drawer->DrawLine(context.ScreenX(x0), context.ScreenY(y0), context.ScreenX(x1), context.ScreenY(y1),
                             colour);
}

void DebugView::DrawCellNumbers()
{
    if (!engine || !context.drawer || !Switches.debug[8])
        return;
    const float lineHeight = context.engine->metrics->GetLineHeight(Fonts.SmallFont);
    cells.ForEachCell(
        [&](int column, int row, Game::MapCell& cell)
        {
            const float x = context.ScreenX(float(column) * CellSize), y = context.ScreenY(float(row) * CellSize);
            // The bounds counter is on top in green, with the display counter below it in white.
            // At 0.7 of a line height the two rows sit close together.
            context.drawer->DrawText(x, y, Fonts.SmallFont, std::to_string(cell.boundsCount), Green);
            context.drawer->DrawText(x, y + 0.7f * lineHeight, Fonts.SmallFont, std::to_string(cell.displayCount),
                                     White);
        });
    DrawGrid(CellSize, Black);
}

void DebugView::DrawGrid(float step, const Graphics::Colour& colour)
{
    const float w = float(context.OutputWidth()), h = float(context.OutputHeight());
    const float pixels = step * context.zoom;
    // Lines a pixel or less apart would fill the screen and make the loops very long, or endless
    // for a step of zero. Written as a negation, the test also rejects NaN.
    if (!(pixels > 1))
        return;
    // The first line at or left of (above) the screen's edge, aligned to the world origin.
    for (float x = context.ScreenX(std::floor(context.viewLeft / step) * step); x <= w; x += pixels)
        context.drawer->DrawLine(x, 0, x, h, colour);
    for (float y = context.ScreenY(std::floor(context.viewTop / step) * step); y <= h; y += pixels)
        context.drawer->DrawLine(0, y, w, y, colour);
}

// Walks the whole worm list, not just the visited cells, so a route shows even if its worm is far
// outside the view.
void DebugView::DrawRoutes()
{
    if (!box || !engine || !context.drawer || !(engine->IsEditing() || Switches.debug[6]))
        return;
    // An entry may be empty or may have lost its object; both are skipped, as are objects that are
    // not worm heads.
    for (const Game::Box::WatcherPtr& watcher : box->wormList)
        if (const Game::WormHead* head = watcher && watcher->object ? AsWormHead(*watcher->object) : nullptr)
            DrawWormRoute(*head);
}

// Draws the route for any worm and adds the controller's aims for computer worms in a running
// game. The caller must have checked the engine, which is used here without a test.
void DebugView::DrawWormRoute(const Game::WormHead& head)
{
    const Game::BoxEditor& editor = engine->GetBoxEditor();
    const bool selected = engine->IsEditing() && editor.GetSelected() == &head;
    const Graphics::Colour colour = selected ? White : RouteColour;
    const std::vector<Game::WorldPoint>& route = head.GetRoute();
    for (size_t i = 0; i < route.size(); ++i)
    {
        const float x = ToFloat(route[i].x), y = ToFloat(route[i].y);
        // Joins a point to its successor; the last one is not joined back to the first. Adding to
        // i instead of subtracting from size() avoids wrapping round on an empty route.
        if (i + 1 < route.size())
            Line(x, y, ToFloat(route[i + 1].x), ToFloat(route[i + 1].y), colour);
        // Half a pixel to the right at any zoom, since the offset is divided by the zoom.
        Marker(x + 0.5f / context.zoom, y, Green);
        // The editor's chosen point gets a ring of 10 screen pixels.
        if (selected && int32_t(i) == editor.GetSelectedRoutePoint())
            Circle(x, y, 10 / context.zoom, Red);
    }
    const Game::WormControllerAI* ai = head.GetComputerController();
    // In the editor, or when a player steers the worm, the controller's target and ranges are not
    // shown.
    if (!ai || engine->IsEditing() || head.HasFlag(Game::FlagPlayerDriven))
        return;
    if (const Game::Object* target = ai->GetTarget())
    {
        Line(X(head), Y(head), X(*target), Y(*target), Red);
        Marker(X(*target), Y(*target), Red);
    }
    // The controller's current route position is drawn only for worms that have a route.
    if (!route.empty())
    {
        const float wx = ToFloat(ai->GetRouteX()), wy = ToFloat(ai->GetRouteY());
        Line(X(head), Y(head), wx, wy, Salmon);
        Marker(wx, wy, Salmon);
    }
    Circle(X(head), Y(head), ToFloat(ai->GetAttackDistance()), Red);
    Circle(X(head), Y(head), ToFloat(ai->GetSearchRange()), Violet);
}

void DebugView::DrawObjectDetails()
{
    if (!engine || !context.drawer)
        return;
    // Objects first, then the coarse grid and the camera dots, so those lie on top.
    cells.ForEachObject([this](Game::Object& object) { DrawObject(object); });
    if (Switches.debug[7])
        DrawGrid(2 * CellSize, Yellow);
    if (Switches.debug[9])
        DrawCamera();
}

// The switches work independently, so one object can carry several overlays at once. Only the
// bounds are limited to objects the viewport reports as visible.
void DebugView::DrawObject(Game::Object& object)
{
    const Game::WormHead* head = AsWormHead(object);
    if (Switches.debug[3])
    {
        // A worm head shows its size figures, a larva head its stored path. A larva in a mouth is
        // skipped.
        if (head)
            DrawWormMetrics(*head);
        else if (object.GetKind() == Game::LARVAHEAD && !IsSwallowed(object))
        {
            const std::vector<Game::LarvaPoint>& path = static_cast<const Game::LarvaHead&>(object).GetPath();
            for (size_t i = 0; i + 1 < path.size(); ++i)
                Line(ToFloat(path[i].x), ToFloat(path[i].y), ToFloat(path[i + 1].x), ToFloat(path[i + 1].y), Red);
        }
    }
    if (Switches.debug[4] && engine->GetViewport().IsObjectVisible(object))
        DrawBounds(object);
    // Radius of the display size: a base size of 100 at size 1.5 gives 75.
    if (Switches.debug[5])
        Circle(X(object), Y(object), ToFloat(object.GetDisplayBaseSize()) * ToFloat(object.GetSize()) / 2, Violet);
    if (Switches.debug[6])
        DrawAims(object);
}

// Colour tells where the size is heading: green when the wanted size is larger, red when smaller,
// white when equal.
void DebugView::DrawWormMetrics(const Game::WormHead& head)
{
    const float size = ToFloat(head.GetSize()), wanted = ToFloat(head.GetWantedSize());
    const float scaled = ToFloat(head.GetBoundsBaseSize()) * size;
    const Graphics::Colour colour = wanted > size ? Green : wanted < size ? Red : White;
    Circle(X(head), Y(head), scaled / 2, colour);
    const std::string text = "size " + std::to_string(size) + " wanted " + std::to_string(wanted) + " segments " +
                             std::to_string(head.GetSegmentCount());
    // The text starts at the upper right corner of the square around the circle: a scaled size of
    // 100 puts it 50 units right of and above the head.
    context.drawer->DrawText(context.ScreenX(X(head) + scaled / 2), context.ScreenY(Y(head) - scaled / 2),
                             Fonts.SmallFont, text, colour);
}

// Shows the object's centre and bounds circle, plus a blob's tail point or a worm head's reach
// circles.
void DebugView::DrawBounds(Game::Object& object)
{
    Marker(X(object), Y(object), Green);
    // Testing the flag first spares objects that are not edible the dynamic cast.
    const bool swallowed = object.HasFlag(Game::FlagEdible) && IsSwallowed(object);
    Circle(X(object), Y(object), ToFloat(object.GetBoundsBaseSize()) * ToFloat(object.GetSize()) / 2,
           swallowed ? Salmon : Green);
    if (object.GetKind() == Game::BLOB)
    {
        const auto& blob = static_cast<const Game::Blob&>(object);
        Marker(ToFloat(blob.GetTailX()), ToFloat(blob.GetTailY()), Red);
    }
    if (const Game::WormHead* head = AsWormHead(object))
    {
        const WormHeadReach reach = MeasureWormHeadReach(*head);
        // The snap and bite circles share red, so they differ on screen just by place and radius.
        for (const auto& [circle, colour] : {std::pair{reach.search, Yellow}, std::pair{reach.snap, Red},
                                             std::pair{reach.bite, Red}, std::pair{reach.probe, Cyan}})
            Circle(circle.x, circle.y, circle.radius, colour);
    }
}

// Covers larva heads and blobs; worms show their aims in DrawWormRoute() instead.
void DebugView::DrawAims(Game::Object& object)
{
    if (object.GetKind() == Game::LARVAHEAD && !IsSwallowed(object))
    {
        // The circle the larva looks for threats in.
        const auto& larva = static_cast<const Game::LarvaHead&>(object);
        // The look value is halved and divided by the size, so a larger larva gets a smaller
        // circle: 200 at size 2 gives 50. The test avoids a division by zero.
        if (const float size = ToFloat(larva.GetSize()); size > 0)
            Circle(X(object), Y(object), ToFloat(larva.GetLook()) / 2 / size, Yellow);
        return;
    }
    if (object.GetKind() != Game::BLOB)
        return;
    const Game::BlobAI& ai = static_cast<const Game::Blob&>(object).GetAI();
    Circle(X(object), Y(object), ToFloat(ai.GetSearchRadius()), Red);
    // A blob without a target shows its search circle alone.
    if (const Game::Object* target = ai.GetTarget())
    {
        Line(X(object), Y(object), X(*target), Y(*target), Red);
        Marker(X(*target), Y(*target), Red);
    }
}

// The green dot marks the screen's centre and the red one where the camera is heading, so their
// distance is the way still to go. A target 40 units to the right at zoom 0.5 puts the red dot 20
// pixels to the right; once the view arrives, the two coincide.
void DebugView::DrawCamera()
{
    const Game::Viewport& viewport = engine->GetViewport();
    const float w = float(context.OutputWidth()), h = float(context.OutputHeight());
    context.drawer->DrawSpriteRotated((viewport.GetTargetLeft() - context.viewLeft) * context.zoom + w / 2,
                                      (viewport.GetTargetTop() - context.viewTop) * context.zoom + h / 2,
                                      Preloaded.dot, 1, 0, Red, Graphics::BlendMode::Alpha);
    context.drawer->DrawSpriteRotated(w / 2, h / 2, Preloaded.dot, 1, 0, Green,
                                      Graphics::BlendMode::Alpha);
}
} // namespace Vermora::Render
