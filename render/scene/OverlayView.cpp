/*
 * Draws the player's aids on top of the scene in screen space. Draw runs two independent passes,
 * each with its own guards, and the private drawing helpers rely on those guards for a valid
 * engine and drawer. The first pass walks the box's worm and tracked lists and draws an arrow for
 * each listed object the viewport reports as not visible. The second looks at the player's
 * creature and draws either a blob's direction arrow or a flea's jump gauge. Nothing is kept
 * between frames, so positions and visibility are read anew each time.
 */
#include "render/scene/OverlayView.h"

#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/SpriteDrawer.h"
#include "game/Box.h"
#include "game/GameEngine.h"
#include "game/Viewport.h"
#include "game/objects/base/Creature.h"
#include "game/objects/creatures/Flea.h"
#include "render/FontSet.h"
#include "render/PreloadedSprites.h"
#include "render/PresentationSwitches.h"
#include "render/screens/PresentationTables.h"
#include "render/scene/SceneViewContext.h"
#include "render/scene/TrackArrow.h"
#include "render/VerticalGauge.h"
#include "render/ViewContext.h"
#include "render/WorldFloat.h"

#include <cmath>

namespace Vermora::Render
{
namespace
{
constexpr Graphics::Colour FrameColour{1, 1, 1, 1};
constexpr Graphics::Colour PlainFill{1, 1, 1, 1};
constexpr Graphics::Colour DefaultFill = ViewColours::Gold;

// The fill of a worm's arrow: its own colour.
Graphics::Colour WormFill(Game::ObjectKind kind)
{
    // The caller tests IsWormHead first, so in practice the default branch is the black worm,
    // shown in dark grey.
    switch (kind)
    {
    case Game::GREENWORMHEAD:
        return ViewColours::Green;
    case Game::REDWORMHEAD:
        return ViewColours::Red;
    default:
        return {0.25f, 0.25f, 0.25f, 1};
    }
}

bool IsWormHead(Game::ObjectKind kind)
{
    return kind == Game::BLACKWORMHEAD || kind == Game::GREENWORMHEAD || kind == Game::REDWORMHEAD;
}
} // namespace

OverlayView::OverlayView(SceneViewContext& context, Game::GameEngine* engine) : context(context), engine(engine) {}

void OverlayView::Draw()
{
    DrawTrackArrows();
    DrawPlayerAids();
}

void OverlayView::DrawTrackArrows()
{
    // The interface switch and the map-without-player test apply to the arrows only;
    // DrawPlayerAids does not check them.
    if (!box || !engine || !context.drawer || engine->IsEditing() || engine->IsMapWithoutPlayer() ||
        !Switches.interface)
        return;
    const Game::Viewport& viewport = engine->GetViewport();
    for (const Game::Box::WatcherPtr& watcher : box->wormList)
    {
        // Both the watcher and the object it points to may be null, and such entries are skipped.
        const Game::Object* worm = watcher ? watcher->object : nullptr;
        if (worm && IsWormHead(worm->GetKind()) && !viewport.IsObjectVisible(*worm))
            DrawTrackArrow(*worm, WormFill(worm->GetKind()), FrameColour, false, 1);
    }
    for (const Game::Box::WatcherPtr& watcher : box->trackedList)
    {
        const Game::Object* object = watcher ? watcher->object : nullptr;
        if (!object || viewport.IsObjectVisible(*object))
            continue;
        // A firebug gets a white arrow and a blob a half-transparent one with the extra point
        // sprite, enlarged by half when the blob is named BOSS. Other tracked kinds use the
        // default fill.
        if (object->GetKind() == Game::FIREBUG)
            DrawTrackArrow(*object, PlainFill, FrameColour, false, 1);
        else if (object->GetKind() == Game::BLOB)
            DrawTrackArrow(*object, WithAlpha(DefaultFill, 0.5f), FrameColour, true,
                           object->GetName() == "BOSS" ? 1.5f : 1.0f);
        else
            DrawTrackArrow(*object, DefaultFill, FrameColour, false, 1);
    }
}

void OverlayView::DrawTrackArrow(const Game::Object& object, Graphics::Colour fill, const Graphics::Colour& frame,
                                 bool point, float scale)
{
    const Game::Viewport& viewport = engine->GetViewport();
    const TrackArrowView view{
        viewport.GetVisibleLeft(), viewport.GetVisibleTop(), viewport.GetVisibleRight(), viewport.GetVisibleBottom(),
        viewport.GetZoom(),        viewport.GetWidth(),      ScreenMetrics[13]};
    const TrackArrow arrow = PlaceTrackArrow(view, ToFloat(object.GetX()), ToFloat(object.GetY()), scale);
    Graphics::SpriteDrawer& drawer = *context.drawer;
    // The fill is a by-value copy, so the caller's constant stays intact. Its own transparency is
    // combined with the arrow's: a blob's 0.5 with an arrow alpha of 0.8 gives 0.4, while the
    // outline gets 0.8.
    fill.a *= arrow.alpha;
    const Graphics::Colour outline = WithAlpha(frame, arrow.alpha);
    using Graphics::BlendMode;
    // The fill is drawn at nine tenths of the frame's size and before it, so the frame lies over
    // its edge.
    drawer.DrawSpriteRotated(arrow.x, arrow.y, Preloaded.track_arrow, 0.9f * arrow.size,
                             arrow.angle, fill, BlendMode::Alpha);
    drawer.DrawSpriteRotated(arrow.x, arrow.y, Preloaded.track_arrow_frame, arrow.size, arrow.angle,
                             outline, BlendMode::Alpha);
    if (point)
        drawer.DrawSpriteRotated(arrow.x, arrow.y, Preloaded.track_point, arrow.size, arrow.angle,
                                 outline, BlendMode::Alpha);
}

void OverlayView::DrawPlayerAids()
{
    if (!box || !engine || !context.drawer || engine->IsEditing())
        return;
    const Game::Object* player = engine->GetPlayerCreature();
    if (!player)
        return;
    if (player->GetKind() == Game::BLOB)
    {
        const auto& blob = static_cast<const Game::Creature&>(*player);
        // The arrow shows only while at least one of the five inputs is set, so an idle blob has
        // none.
        if (blob.GetInput1() || blob.GetInput2() || blob.GetInput3() || blob.GetInput4() || blob.GetInput5())
            DrawBlobArrow(blob);
    }
    else if (std::optional<float> value = FleaGaugeValue(*player))
        DrawFleaGauge(*player, *value);
}

std::optional<float> OverlayView::FleaGaugeValue(const Game::Object& creature)
{
    if (creature.GetKind() != Game::FLEA)
        return std::nullopt;
    const auto& flea = static_cast<const Game::Flea&>(creature);
    const float readiness = ToFloat(flea.GetJumpReadiness());
    // Written as a negation so that a NaN readiness is turned away too. A readiness of exactly 1
    // already hides the gauge.
    if (flea.IsInMouth() || !(readiness < 1))
        return std::nullopt;
    // Squaring keeps values from 0 to 1 in that range but makes the gauge lag at first: 0.5 shows
    // as 0.25 and 0.9 as 0.81.
    return readiness * readiness;
}

void OverlayView::DrawBlobArrow(const Game::Object& blob)
{
    const float direction = ToFloat(blob.GetDirection());
    // The arrow sits just outside the body: radius 20 at zoom 2 puts it 44 pixels from the centre.
    // Its distance follows the zoom, its sprite scale stays 1.
    const float reach = 1.1f * ToFloat(blob.GetRadius()) * engine->GetViewport().GetZoom();
    const float x = context.ScreenX(ToFloat(blob.GetX())) + reach * std::cos(direction);
    const float y = context.ScreenY(ToFloat(blob.GetY())) + reach * std::sin(direction);
    context.drawer->DrawSpriteRotated(x, y, Preloaded.direction_arrow, 1, direction,
                                      {1, 1, 1, 0.5f}, Graphics::BlendMode::Alpha);
}

void OverlayView::DrawFleaGauge(const Game::Object& flea, float value)
{
    const float zoom = engine->GetViewport().GetZoom();
    // The gauge stands left of the flea, clear of its body by a fifth of the radius and then by
    // the height of the frame sprite. Only the radius part follows the zoom.
    const float x = context.ScreenX(ToFloat(flea.GetX())) - 1.2f * ToFloat(flea.GetRadius()) * zoom -
                    context.SpriteHeight(GuiSprites.hbar_frame_middle);
    const float y = context.ScreenY(ToFloat(flea.GetY())) - 15;
    VerticalGaugeSprites gauge;
    // The gauge sprites are filled in on each draw, so they must be applied before
    // DrawVerticalGauge reads them.
    ApplyPresentationTables(gauge);
    DrawVerticalGauge(*context.drawer, *context.engine->metrics, gauge, x, y, 30, value, 0.1f, 0.5f, {1, 0.8f, 0, 1});
}
} // namespace Vermora::Render
