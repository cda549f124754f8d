/*
 * Fills the canvases of the puddle, shadow and light layers and later composes them onto the
 * scene, and highlights what the player's worm can eat. FillCanvases runs after Gather and Sort
 * and before any layer is drawn; each fill draws its views into a cleared canvas and records the
 * screen area they cover. The compose methods read only that record, and do nothing for a canvas
 * not marked as filled. Puddles and shadows share the rect members as scratch space, so one fill
 * has to finish before the next begins.
 */
#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/Drawing.h"
#include "DrawEngine/Shadings.h"
#include "DrawEngine/SpriteBatcher.h"
#include "DrawEngine/SpriteDrawer.h"
#include "DrawEngine/SpriteRegistry.h"
#include "game/Box.h"
#include "game/GameEngine.h"
#include "game/Layer.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormStomach.h"
#include "render/WorldFloat.h"
#include "render/scene/DisjointRects.h"
#include "render/scene/LayersView.h"
#include "render/scene/ObjectView.h"
#include "render/scene/views/DeviceViews.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace Vermora::Render
{
namespace
{
// Tests a range of the enumeration, so a kind inserted between these two enumerators would cast a
// shadow as well.
bool CastsShadow(const Game::Object& object)
{
    return object.GetKind() >= Game::BLACKWORMHEAD && object.GetKind() <= Game::LARVASEGMENT;
}

// Null for a view that is no light and for a light that is dark. AnyDraws uses the pointer as a
// yes or no.
LightView* ShiningLight(ObjectView* view)
{
    auto* light = dynamic_cast<LightView*>(view);
    return light && light->Brightness() > 0 ? light : nullptr;
}

// Whether any view of the layer draws into its canvas: an empty canvas is neither opened nor composed.
template <typename Draws> bool AnyDraws(const DrawingLayer& drawing, Draws draws)
{
    return std::any_of(drawing.views.begin(), drawing.views.end(), draws);
}

// Half the side of the object's square in screen pixels: zoom 2, base size 50 and size 1.5 give
// 75.
float DisplayHalfSide(const SceneViewContext& context, const Game::Object& object)
{
    return context.zoom * ToFloat(object.GetDisplayBaseSize()) * ToFloat(object.GetSize()) / 2;
}
} // namespace

void LayersView::Extend(float x, float y, float e)
{
    rectLeft = std::min(rectLeft, x - e);
    rectTop = std::min(rectTop, y - e);
    rectRight = std::max(rectRight, x + e);
    rectBottom = std::max(rectBottom, y + e);
}

// For objects wholly outside the output this leaves an inverted rectangle: a square from -40 to
// -20 becomes left 0, right -20. The fills therefore test HasArea before composing.
void LayersView::ClampRect()
{
    rectLeft = std::max(rectLeft, 0.0f);
    rectTop = std::max(rectTop, 0.0f);
    rectRight = std::min(rectRight, float(context.OutputWidth()));
    rectBottom = std::min(rectBottom, float(context.OutputHeight()));
}

Graphics::Rect LayersView::Rectangle() const
{
    return {rectLeft, rectTop, rectRight, rectBottom};
}

// The sprite's scale turns screen coordinates into canvas coordinates. With a scale of 0.1, screen
// x 200 to 400 reads canvas x 20 to 40, so callers can pass screen rectangles for the small light
// canvases too.
void LayersView::DrawCanvasRegion(int32_t canvas, const Graphics::Rect& rect, const Graphics::Colour& colour,
                                  Graphics::BlendMode mode)
{
    const Graphics::Sprite* sprite = context.engine->registry->GetSprite(canvas);
    const float s = sprite ? sprite->scale : 1.0f;
    context.drawer->DrawSpriteRegion(canvas, rect, {rect.left * s, rect.top * s, rect.right * s, rect.bottom * s},
                                     colour, mode);
}

namespace
{
constexpr float Huge = std::numeric_limits<float>::max();
}

std::unique_ptr<Graphics::CanvasDrawing> LayersView::OpenCanvas(CanvasFill& fill)
{
    if (!context.engine || !sized)
        return nullptr;
    if (fill.canvas <= 0)
    {
        // Made on first use: a layer that never holds anything costs no memory.
        const float scale = fill.IsLights() ? 0.1f : 1.0f;
        // The fraction of the size is dropped: an output 1925 pixels wide gives a light canvas of
        // 192.
        fill.canvas = context.engine->registry->CreateRenderTarget(
            int32_t(uint32_t(scale * float(context.OutputWidth()))),
            int32_t(uint32_t(scale * float(context.OutputHeight()))), -1);
    }
    auto drawing = std::make_unique<Graphics::CanvasDrawing>(*context.engine, fill.canvas);
    // Cleared on every opening, because the canvas is kept between frames and would still show the
    // last picture.
    context.engine->GetContext().ClearColor(0, {0.0f, 0.0f, 0.0f, 0.0f});
    return drawing;
}

LayersView::CanvasFill* LayersView::FillOf(int32_t layer)
{
    for (CanvasFill& fill : fills)
        if (fill.layer == layer)
            return &fill;
    return nullptr;
}

void LayersView::FillCanvases()
{
    for (CanvasFill& fill : fills)
    {
        // Reset before the empty test, so a layer that has lost its last view does not compose
        // last frame's canvas. The old rect may stay, as it is read only when filled is set.
        fill.filled = false;
        fill.squares.clear();
        DrawingLayer& drawing = layers[size_t(fill.layer)];
        if (drawing.views.empty())
            continue;
        if (fill.layer == 7)
            FillShadows(drawing, fill);
        else if (fill.IsLights())
            FillLights(drawing, fill);
        else
            FillPuddles(drawing, fill);
    }
}

void LayersView::FillPuddles(DrawingLayer& drawing, CanvasFill& fill)
{
    // Starts inverted, so the first Extend sets all four edges.
    rectLeft = rectTop = Huge;
    rectRight = rectBottom = -Huge;
    {
        // The inner block ends the canvas drawing as soon as the views are drawn. A null canvas
        // returns with filled still false, so nothing is composed.
        auto canvas = OpenCanvas(fill);
        if (!canvas)
            return;
        for (ObjectView* view : drawing.views)
        {
            const Game::Object& object = view->GetObject();
            Extend(context.ScreenX(ToFloat(object.GetX())), context.ScreenY(ToFloat(object.GetY())),
                   DisplayHalfSide(context, object));
            // Layer 1 puddles are also drawn as layer 2; the two differ only in the alpha given to
            // ComposePuddles.
            view->Draw(2);
        }
    }
    ClampRect();
    fill.rect = Rectangle();
    fill.filled = Graphics::HasArea(fill.rect);
}

// Works in an order that matters: the puddle colour first, then the puddles' alpha into the scene,
// then two highlights blended by that alpha, which keeps them inside the puddles.
void LayersView::ComposePuddles(const CanvasFill& fill, float alpha)
{
    if (!fill.filled)
        return;
    const Graphics::Rect& rect = fill.rect;
    // At least 1, because the width is a divisor below.
    const float textureWidth = std::max(context.TextureWidth(Preloaded.puddle), 1.0f);
    const float w = float(context.OutputWidth()), h = float(context.OutputHeight());
    context.engine->BindSecondTexture(Preloaded.puddle);
    context.batcher->SetPixelShading(Graphics::PixelShading::Puddle);
    // The colour carries numbers for the Puddle shading, not a tint. With w 1600, texture width
    // 800 and zoom 2 the first is 6400 / 1600 = 4; a viewLeft of 100 gives 200 / 1600 = 0.125 for
    // the second.
    DrawCanvasRegion(fill.canvas, rect,
                     {4 * w / (textureWidth * context.zoom), context.viewLeft * context.zoom / w,
                      context.viewTop * context.zoom / h, alpha},
                     Graphics::BlendMode::Alpha);
    context.batcher->SetPixelShading(Graphics::PixelShading::Plain);
    DrawCanvasRegion(fill.canvas, rect, {1, 1, 1, 1}, Graphics::BlendMode::AlphaOnly);
    const auto [bx, by] = BlinkOffset(context, 0);
    // Reading the source from a shifted rectangle slides the pattern across the puddles as the
    // offset changes.
    context.drawer->DrawSpriteRegion(Preloaded.blink_sharp, rect,
                                     {rect.left + bx, rect.top + by, rect.right + bx, rect.bottom + by},
                                     {0.902f, 0.902f, 0.902f, 0}, Graphics::BlendMode::AddByDestAlpha);
    const auto [rx, ry] = ReflectionOffset(context, 0);
    const float z = context.zoom;
    // Dividing by the zoom makes the reflection grow with the scene: at zoom 2 a rectangle 400
    // pixels wide reads 200 texels.
    context.drawer->DrawSpriteRegion(
        Preloaded.reflection, rect,
        {(rect.left + rx) / z, (rect.top + ry) / z, (rect.right + rx) / z, (rect.bottom + ry) / z},
        {0.0706f, 0.0706f, 0.0706f, 0}, Graphics::BlendMode::AddByDestAlpha);
}

void LayersView::FillShadows(DrawingLayer& drawing, CanvasFill& fill)
{
    // Asked before the canvas is opened, so a list without any caster costs no canvas.
    if (!AnyDraws(drawing, [](ObjectView* view) { return CastsShadow(view->GetObject()); }))
        return;
    rectLeft = rectTop = Huge;
    rectRight = rectBottom = -Huge;
    {
        auto canvas = OpenCanvas(fill);
        if (!canvas)
            return;
        for (ObjectView* view : drawing.views)
        {
            const Game::Object& object = view->GetObject();
            if (!CastsShadow(object))
                continue;
            view->Draw(7);
            const float z = ToFloat(object.GetElevation()), size = ToFloat(object.GetSize());
            const float h = view->ShadowOffset();
            // On the ground this equals DisplayHalfSide, and it grows with elevation: with size 1,
            // zoom 2 and base size 50 it is 50 at elevation 0 and 100 at elevation 70.
            const float e = (z / 140 + 0.5f) * size * context.zoom * ToFloat(object.GetDisplayBaseSize());
            // The offset is applied in world units, before the conversion to the screen, and moves
            // the square to smaller X and larger Y.
            Extend(context.ScreenX(ToFloat(object.GetX()) - h), context.ScreenY(ToFloat(object.GetY()) + h), e);
        }
    }
    ClampRect();
    fill.rect = Rectangle();
    fill.filled = Graphics::HasArea(fill.rect);
}

void LayersView::ComposeShadows(const CanvasFill& fill)
{
    // The shadow layer goes down in one black draw at about 63% opacity, instead of each shadow
    // being blended onto the scene by itself.
    if (fill.filled)
        DrawCanvasRegion(fill.canvas, fill.rect, {0, 0, 0, 0.627451f}, Graphics::BlendMode::Alpha);
}

void LayersView::FillLights(DrawingLayer& drawing, CanvasFill& fill)
{
    if (!AnyDraws(drawing, ShiningLight))
        return;
    // Outside every light the canvas is clear and composing leaves the scene as it is, so only the lights'
    // own squares are composed, each pixel once.
    std::vector<Graphics::Rect> squares;
    {
        auto canvas = OpenCanvas(fill);
        if (!canvas)
            return;
        for (ObjectView* view : drawing.views)
        {
            LightView* light = ShiningLight(view);
            if (!light)
                continue;
            light->DrawLight();
            const Game::Object& object = view->GetObject();
            const float x = context.ScreenX(ToFloat(object.GetX())), y = context.ScreenY(ToFloat(object.GetY()));
            const float e = DisplayHalfSide(context, object);
            // Cut to the output first, so a light partly outside adds only its visible part and
            // one wholly outside adds nothing.
            squares.push_back(Graphics::Intersection(
                {x - e, y - e, x + e, y + e}, {0, 0, float(context.OutputWidth()), float(context.OutputHeight())}));
        }
    }
    // Two squares spanning x 0 to 100 and 60 to 160 on the same rows become rectangles covering
    // 160 columns once, not 200 with 40 of them doubled.
    fill.squares = DisjointRects(squares);
    fill.filled = true;
}

void LayersView::ComposeLights(const CanvasFill& fill)
{
    if (!fill.filled)
        return;
    for (const Graphics::Rect& rect : fill.squares)
        DrawCanvasRegion(fill.canvas, rect, {1, 1, 1, 1}, Graphics::BlendMode::MultiplyAdd);
}

// Visits the visible cells again instead of using the gathered lists. That visit clears and sets
// the gathered marks anew, which is fine here because Gather has finished with them.
void LayersView::DrawEdibleHighlights()
{
    if (!engine || !box || !box->player1 || !context.drawer || !layer)
        return;
    const float s = ToFloat(engine->GetSlowMotionAmount());
    Game::Object* player = box->player1->object;
    // The flag test has to precede the cast to WormHead below.
    if (s == 0 || !player || !(player->GetFlags() & Game::FlagWormHead))
        return;
    const Game::WormStomach& stomach = static_cast<Game::WormHead*>(player)->GetStomach();
    // Rises steeply at first and levels off at 0.6: an amount of 0.5 gives 0.6 - 0.15 = 0.45, and
    // 1 gives 0.6.
    const float alpha = 1.2f * s - 0.6f * s * s;
    const int32_t sprite = Preloaded.light;
    ForEachVisibleObject(
        [&](Game::Object& object)
        {
            if (!stomach.CanEat(&object))
                return;
            // The glow follows the object's bounds and the zoom: base size 100, size 1 and zoom 2
            // give a sprite scale of 0.42.
            const float scale =
                ToFloat(object.GetBoundsBaseSize()) * ToFloat(object.GetSize()) * 0.0021f * context.zoom;
            context.drawer->DrawSpriteRotated(context.ScreenX(ToFloat(object.GetX())),
                                              context.ScreenY(ToFloat(object.GetY())), sprite, scale, 0,
                                              {0.4667f, 0.7373f, 0.2588f, alpha}, Graphics::BlendMode::Additive);
        });
}
} // namespace Vermora::Render
