/*
 * Runs one object layer through a frame: take the camera, gather the visible objects' views, sort
 * each list, fill the canvases, then draw the drawing layers in ascending index, so a higher index
 * lies on top. Prepare can do everything but the last step ahead of time, and Draw does the whole
 * sequence when nothing was prepared. The lists hold plain pointers, so no listed view may be
 * destroyed between Prepare and Draw.
 */
#include "render/scene/LayersView.h"

#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/Shadings.h"
#include "DrawEngine/SpriteBatcher.h"
#include "DrawEngine/SpriteRegistry.h"
#include "common/Exception.h"
#include "game/Box.h"
#include "game/GameEngine.h"
#include "game/Viewport.h"
#include "game/objects/creatures/LarvaPart.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormSegment.h"
#include "render/scene/ObjectView.h"
#include "render/PresentationSwitches.h"

#include <algorithm>
#include <functional>

namespace Vermora::Render
{
namespace
{
const Game::Object& Of(const ObjectView* view) { return view->GetObject(); }

// Groups a layer by kind, and within one kind puts the smaller Y first, so the object with the
// larger Y is drawn over it.
bool KindThenY(const ObjectView* a, const ObjectView* b)
{
    if (Of(a).GetKind() != Of(b).GetKind())
        return Of(a).GetKind() < Of(b).GetKind();
    return Of(a).GetY() < Of(b).GetY();
}

bool ByY(const ObjectView* a, const ObjectView* b) { return Of(a).GetY() < Of(b).GetY(); }

bool BySize(const ObjectView* a, const ObjectView* b) { return Of(a).GetSize() < Of(b).GetSize(); }

// Orders by address: it says nothing about position, but stays the same from frame to frame while
// the views live. std::less is used because a plain < on unrelated pointers has no guaranteed
// order.
bool ByIdentity(const ObjectView* a, const ObjectView* b) { return std::less<const ObjectView*>()(a, b); }

// The cast is unchecked, so this rule fits only a layer that holds nothing but larva parts, as
// layer 8 does. Higher indices are drawn first and end up underneath.
bool PartIndexDescending(const ObjectView* a, const ObjectView* b)
{
    return static_cast<const Game::LarvaPart&>(Of(a)).GetIndex() > static_cast<const Game::LarvaPart&>(Of(b)).GetIndex();
}

// For layers 9 and 12, where Gather puts only worm segments; the cast relies on that. The lowest
// rank is drawn last, on top.
bool RankDescending(const ObjectView* a, const ObjectView* b)
{
    return static_cast<const Game::WormSegment&>(Of(a)).GetDrawingRank() >
           static_cast<const Game::WormSegment&>(Of(b)).GetDrawingRank();
}

// For layers 10 and 13, which hold only worm heads. Heads whose neck is no longer intact are drawn
// beneath the others, and Y decides within each group.
bool DeadFirst(const ObjectView* a, const ObjectView* b)
{
    const bool deadA = !static_cast<const Game::WormHead&>(Of(a)).IsNeckIntact();
    const bool deadB = !static_cast<const Game::WormHead&>(Of(b)).IsNeckIntact();
    if (deadA != deadB)
        return deadA;
    return Of(a).GetY() < Of(b).GetY();
}

struct LayerRow
{
    DrawingLayer::SortRule rule;
    bool lit;
};

// The row's position is the drawing layer's index, so rows cannot be moved without changing the
// indices used in Gather and DrawLayer. A null rule keeps the order in which the objects were
// gathered.
constexpr LayerRow LayerTable[LayersView::LayerCount] = {
    {KindThenY, false},          {ByIdentity, false}, {ByIdentity, false}, {KindThenY, false},
    {nullptr, false},            {nullptr, false},    {KindThenY, true},   {nullptr, false},
    {PartIndexDescending, true}, {RankDescending, true}, {DeadFirst, true}, {nullptr, false},
    {RankDescending, true},      {DeadFirst, true},   {nullptr, false},    {ByY, true},
    {BySize, false},             {nullptr, false},    {nullptr, false},    {KindThenY, false},
    {nullptr, false},            {nullptr, false},    {nullptr, false},    {KindThenY, true},
    {nullptr, false},
};
} // namespace

LayersView::LayersView(SceneViewContext& context, Game::GameEngine* engine) : context(context), engine(engine)
{
    for (int32_t index = 0; index < LayerCount; ++index)
        AddLayer(index, LayerTable[index].rule, LayerTable[index].lit);
}

LayersView::~LayersView()
{
    if (!context.engine)
        return;
    for (const CanvasFill& fill : fills)
        if (fill.canvas > 0)
            context.engine->registry->Free(fill.canvas);
}

void LayersView::AddLayer(int32_t index, DrawingLayer::SortRule rule, bool lit)
{
    if (index != int32_t(layers.size()))
        throw Common::Exception("Wrong drawing layer creation order");
    layers.push_back({index, {}, rule, lit});
}

void LayersView::Resize()
{
    if (!context.engine)
        return;
    Graphics::SpriteRegistry& registry = *context.engine->registry;
    for (CanvasFill& fill : fills)
        if (fill.canvas > 0)
            registry.Free(fill.canvas);
    // Zero makes OpenCanvas create the canvas again at the new output size.
    for (CanvasFill& fill : fills)
        fill.canvas = 0;
    sized = true;
}

// Has to be called before Prepare: Draw recognises prepared lists by the object layer alone and
// would not notice a changed range.
void LayersView::SetCellRange(Game::Layer* newLayer, float newX0, float newY0, float newX1, float newY1)
{
    layer = newLayer;
    x0 = newX0;
    y0 = newY0;
    x1 = newX1;
    y1 = newY1;
}

void LayersView::Sort()
{
    for (DrawingLayer& drawing : layers)
        if (drawing.rule)
            std::stable_sort(drawing.views.begin(), drawing.views.end(), drawing.rule);
}

// Writes the camera into the shared context, which ScreenX, ScreenY and the views' drawing depend
// on, so it has to come before any canvas is filled.
bool LayersView::FollowCamera()
{
    if (!Switches.objectDrawing || !box || !layer)
        return false;
    if (engine)
    {
        const Game::Viewport& viewport = engine->GetViewport();
        context.viewLeft = viewport.GetLeft();
        context.viewTop = viewport.GetTop();
        context.zoom = viewport.GetZoom();
    }
    // The front layer is always drawn; another layer only when the box has no script or the
    // script's lower level is 0.
    return layer == &box->front || !box->GetScript() || box->GetScript()->GetLowerLevel() == 0;
}

void LayersView::Prepare()
{
    // Cleared first, so that an early return or an exception in Gather leaves nothing marked as
    // ready.
    preparedLayer = nullptr;
    if (!FollowCamera())
        return;
    Gather();
    Sort();
    FillCanvases();
    preparedLayer = layer;
}

void LayersView::Draw()
{
    // The mark is used up by this Draw, so a second Draw without a Prepare gathers afresh. If both
    // pointers are null this is true, but FollowCamera then stops the drawing.
    const bool prepared = preparedLayer == layer;
    preparedLayer = nullptr;
    if (!FollowCamera())
        return;
    if (!prepared)
    {
        Gather();
        Sort();
        FillCanvases();
    }
    Graphics::SpriteBatcher* batcher = context.batcher;
    for (DrawingLayer& drawing : layers)
    {
        // Layer 5 has no list: its highlights are found while drawing, so it must run although it
        // is empty.
        if (drawing.views.empty() && drawing.index != 5)
            continue;
        // Shading changes only where lit and unlit layers meet. Layers 8, 9 and 10 drawn in a row
        // share one setup, and skipped empty layers cause no change.
        if (batcher && drawing.lit && !litActive)
        {
            batcher->SetVertexShading(Graphics::VertexShading::Lit);
            batcher->SetPixelShading(Graphics::PixelShading::Lit);
            batcher->parameterB = 1.0f;
            batcher->parameterC = 0.0f;
            litActive = true;
        }
        else if (batcher && !drawing.lit && litActive)
        {
            batcher->SetPixelShading(Graphics::PixelShading::Plain);
            batcher->SetVertexShading(Graphics::VertexShading::Plain);
            litActive = false;
        }
        DrawLayer(drawing);
    }
    if (batcher)
    {
        batcher->SetPixelShading(Graphics::PixelShading::Plain);
        batcher->SetVertexShading(Graphics::VertexShading::Plain);
    }
    litActive = false;
}

// Each index handled through FillOf must have an entry in fills, since the result is used without
// a null test. The default passes the index on, because one view can be listed in several layers
// and draw something different in each.
void LayersView::DrawLayer(DrawingLayer& drawing)
{
    switch (drawing.index)
    {
    case 1: ComposePuddles(*FillOf(1), 0.5f); break;
    case 2: ComposePuddles(*FillOf(2), 1.0f); break;
    case 5: DrawEdibleHighlights(); break;
    case 7: ComposeShadows(*FillOf(7)); break;
    case 20:
    case 24: ComposeLights(*FillOf(drawing.index)); break;
    default:
        for (ObjectView* view : drawing.views)
            view->Draw(drawing.index);
    }
}
} // namespace Vermora::Render
