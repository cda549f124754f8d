/*
 * Turns the chosen tool, brush, layer and drag mode into edits of the open box. A press goes
 * through MouseDown to the current tool; the creature and device tools meet in Place, while
 * terrain painting carries on through PaintAt until MouseUp ends it. The drag mode carries a
 * gesture from one call to the next, and Queue announces the changes. A brush of -1 means that
 * none is chosen.
 */
#include "game/editor/BoxEditor.h"

#include "game/Box.h"
#include "game/GameEngine.h"
#include "game/editor/EditorBrushes.h"
#include "game/objects/worm/WormHead.h"

namespace Vermora::Game {

namespace {

constexpr int32_t PlacePieceBrush = 0;
constexpr int32_t PlaceLampBrush = 1;
constexpr int32_t PlaceHumidifierBrush = 2;
constexpr int32_t RemoveRampBrush = 3;

int32_t CellOf(zloat v)
{
    return Binary32ToInt32(v / ZloatFromInt(Layer::TerrainCellSize));
}

// The terrain corner whose catchment holds the coordinate.
int32_t CornerOf(zloat v)
{
    // Half a cell is added before the fraction is dropped, so the nearest corner wins: 0.4 of a
    // cell gives corner 0, 0.6 gives corner 1.
    return Binary32ToInt32((v + ZloatFromInt(Layer::TerrainCellSize / 2)) / ZloatFromInt(Layer::TerrainCellSize));
}

} // namespace

void BoxEditor::SetTool(int32_t newTool)
{
    if (currentLayer)
        engine.SetCurrentLayer(currentLayer);
    tool = newTool;
    // Brush numbers mean something different in each tool, so the old one must not carry over:
    // brush 1 is a terrain, a black berry or a ramp lamp depending on the tool.
    if (tool != ToolObjects) {
        selected.reset();
        selectedRoutePoint = -1;
        brush = -1;
        dragMode = DragNone;
        Queue(EditorSelectionChanged);
    }
    Queue(EditorToolChanged);
}

void BoxEditor::SetBrush(int32_t newBrush)
{
    brush = newBrush;
    Queue(EditorBrushChanged);
}

void BoxEditor::SetLayer(bool front)
{
    frontLayer = front;
    currentTerrain = front ? frontTerrain.get() : backTerrain.get();
    if (box) {
        currentLayer = front ? &box->front : &box->back;
        engine.SetCurrentLayer(currentLayer);
    }
    selected.reset();
    selectedRoutePoint = -1;
    Queue(EditorLayerChanged);
}

void BoxEditor::SetDragMode(int32_t mode)
{
    // Relies on the order of the drag mode values; a mode outside this span is ignored without an
    // event.
    if (mode < DragInert || mode > DragBrightness)
        return;
    dragMode = mode;
    Queue(EditorDragModeChanged);
}

void BoxEditor::EndDragMode()
{
    dragMode = DragNone;
    Queue(EditorDragModeChanged);
}

void BoxEditor::StartRoute()
{
    Object* object = LiveSelection();
    if (!object || !object->HasFlag(FlagWormHead))
        return;
    dragMode = DragRoute;
    selectedRoutePoint = -1;
    // The old route goes at once, so the next click in AddRoutePoint finds it empty and starts it
    // at the worm's head.
    static_cast<WormHead*>(object)->GetRoute().clear();
    Queue(EditorDragModeChanged);
}

void BoxEditor::MouseDown(zloat x, zloat y)
{
    if (!AcceptsPoint(x, y))
        return;
    // Building and point queries work on the engine's current layer, so it is set before any tool
    // runs.
    engine.SetCurrentLayer(currentLayer);
    mouseHeld = true;
    switch (tool) {
    case ToolObjects:
        if (dragMode == DragRoute)
            AddRoutePoint(x, y);
        else if (dragMode == DragNone)
            Pick(x, y);
        break;
    case ToolTerrain:
        StartPainting(x, y);
        break;
    case ToolCreatures:
        PlaceCreature(x, y);
        break;
    case ToolDevices:
        PlaceDevice(x, y);
        break;
    case ToolRamp:
        ActOnRamp(x, y);
        break;
    default:
        break;
    }
}

void BoxEditor::MouseUp()
{
    painting = false;
    mouseHeld = false;
    // DragRoute is left out on purpose of the cases: a route takes several clicks and must outlive
    // each release. Placing also drops the selection, while the other modes listed keep it.
    switch (dragMode) {
    case DragPlacing:
        dragMode = DragNone;
        Queue(EditorDragModeChanged);
        selected.reset();
        selectedRoutePoint = -1;
        break;
    case DragInert:
    case DragResize:
    case DragTurn:
    case DragBrightness:
        dragMode = DragNone;
        Queue(EditorDragModeChanged);
        break;
    default:
        break;
    }
}

void BoxEditor::PaintAt(zloat x, zloat y)
{
    if (brush == -1 || brush == CycleVariationBrush || !painting || !AcceptsPoint(x, y))
        return;
    int32_t cx = CornerOf(x);
    int32_t cy = CornerOf(y);
    // The pointer reports many positions near one corner; only reaching a different corner paints
    // again.
    if (cx == paintedCornerX && cy == paintedCornerY)
        return;
    currentTerrain->PaintCorner(cx, cy, TerrainOfBrush(brush));
    paintedCornerX = cx;
    paintedCornerY = cy;
}

void BoxEditor::StartPainting(zloat x, zloat y)
{
    if (brush == -1 || !currentTerrain)
        return;
    // Cycling works on the cell under the pointer, not on a corner, and returns before painting is
    // set, so dragging on does not step further cells.
    if (brush == CycleVariationBrush) {
        currentTerrain->CycleVariation(CellOf(x), CellOf(y));
        return;
    }
    paintedCornerX = CornerOf(x);
    paintedCornerY = CornerOf(y);
    currentTerrain->PaintCorner(paintedCornerX, paintedCornerY, TerrainOfBrush(brush));
    painting = true;
}

void BoxEditor::AddRoutePoint(zloat x, zloat y)
{
    Object* object = LiveSelection();
    if (!object || !object->HasFlag(FlagWormHead))
        return;
    std::vector<WorldPoint>& route = static_cast<WormHead*>(object)->GetRoute();
    WorldPoint own{object->GetX(), object->GetY()};
    // A route starts and ends at the head: clicks at A, B and then on the worm give head, A, B,
    // head. The click on the worm also ends route mode.
    if (route.empty())
        route.push_back(own);
    for (Object* found : engine.QueryPoint(x, y, false)) {
        if (found == object) {
            route.push_back(own);
            dragMode = DragNone;
            Queue(EditorDragModeChanged);
            return;
        }
    }
    route.push_back({x, y});
}

void BoxEditor::PlaceCreature(zloat x, zloat y)
{
    Place(BuildCreature(engine, brush, x, y));
}

void BoxEditor::PlaceDevice(zloat x, zloat y)
{
    int32_t terrain = currentLayer->TerrainAt(x, y).terrain;
    Place(BuildDevice(engine, brush, x, y, terrain));
}

// Takes what the builders made; null, which they return for a brush without an object, changes
// nothing. Only worms placed in the front layer join the box's worm list. The object stays
// selected in DragPlacing until MouseUp lets it go.
void BoxEditor::Place(Object* object)
{
    if (!object)
        return;
    object->SetSize(zloat());
    engine.AddObject(object);
    if (object->HasFlag(FlagWormHead) && currentLayer == &box->front)
        box->wormList.push_back(object->GetWatcher());
    // Parts made with the object were filed where they were made.
    RefileLayer();
    Select(object);
    dragMode = DragPlacing;
    Queue(EditorDragModeChanged);
}

void BoxEditor::ActOnRamp(zloat x, zloat y)
{
    int32_t cx = CellOf(x);
    int32_t cy = CellOf(y);
    // This test also guarantees that a ramp exists, so the calls below use it without checking
    // again.
    if (brush == -1 || !IsRampCellMarked(cx, cy))
        return;
    switch (brush) {
    case PlacePieceBrush:
        ramp->PlacePiece(cx, cy);
        break;
    case PlaceLampBrush:
        ramp->PlaceLamp(cx, cy);
        break;
    case PlaceHumidifierBrush:
        ramp->PlaceHumidifier(cx, cy);
        break;
    case RemoveRampBrush:
        ramp->Remove(cx, cy);
        break;
    default:
        break;
    }
}

bool BoxEditor::IsRampCellMarked(int32_t cellX, int32_t cellY) const
{
    if (tool != ToolRamp || !ramp)
        return false;
    switch (brush) {
    case PlacePieceBrush:
    case RemoveRampBrush:
        return ramp->CellAt(cellX, cellY) != nullptr;
    case PlaceLampBrush:
    case PlaceHumidifierBrush:
        return ramp->CanHoldObject(cellX, cellY);
    default:
        return false;
    }
}

} // namespace Vermora::Game
