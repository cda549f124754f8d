#include "game/editor/BoxEditor.h"

#include "common/Exception.h"
#include "game/Box.h"
#include "game/GameEngine.h"
#include "game/LevelFormat.h"
#include "game/editor/EditorBrushes.h"
#include "game/editor/FiniteNumber.h"
#include "game/objects/Bug.h"
#include "game/objects/BugBody.h"
#include "game/objects/BugHead.h"
#include "game/objects/LarvaHead.h"
#include "game/objects/Light.h"
#include "game/objects/Sprayer.h"
#include "game/objects/SprayerBase.h"
#include "game/objects/WormBody.h"
#include "game/objects/WormHead.h"
#include "game/objects/WormSegment.h"

#include <tinyxml2.h>

namespace Vermora::Game {

namespace {

constexpr int32_t PlacePieceBrush = 0;
constexpr int32_t PlaceLampBrush = 1;
constexpr int32_t PlaceHumidifierBrush = 2;
constexpr int32_t RemoveRampBrush = 3;

// Targeting and eating modes the computer-mode button steps through.
constexpr int32_t TargetNoWorms = 0;
constexpr int32_t TargetNoLiveWorms = 1;
constexpr int32_t TargetAnyWorms = 2;
constexpr int32_t TargetOtherColors = 3;
constexpr int32_t TargetPlayerAndOtherColors = 4;
constexpr int32_t EatNoWorms = 0;
constexpr int32_t EatAnyWorms = 1;
constexpr int32_t EatOtherColors = 2;

// Puts the front layer back as the engine's current one however reading ends.
class FrontLayerRestorer {
public:
    FrontLayerRestorer(GameEngine& engine, Box& box) : engine(engine), box(box) {}
    FrontLayerRestorer(const FrontLayerRestorer&) = delete;
    FrontLayerRestorer& operator=(const FrontLayerRestorer&) = delete;
    ~FrontLayerRestorer() { engine.SetCurrentLayer(&box.front); }

private:
    GameEngine& engine;
    Box& box;
};

int32_t CellOf(zloat v)
{
    return Binary32ToInt32(v / ZloatFromInt(Layer::TerrainCellSize));
}

// The terrain corner whose catchment holds the coordinate.
int32_t CornerOf(zloat v)
{
    return Binary32ToInt32((v + ZloatFromInt(Layer::TerrainCellSize / 2)) / ZloatFromInt(Layer::TerrainCellSize));
}

// The object a click on the found one selects, or null for parts that are never picked.
Object* PickedFor(Object& found)
{
    switch (found.GetKind()) {
    case WORMSEGMENT:
    case LARVASEGMENT:
    case BERRY:
    case PUDDLE:
    case GREENBUGHEAD:
    case GREENBUGBODY:
    case REDBUGHEAD:
    case REDBUGBODY:
    case FIREBUGHEAD:
    case FIREBUGBODY:
    case FEEDERSTAND:
    case ANCHOR:
    case DISPLAYSTAND:
        return nullptr;
    case LARVAHEAD:
        return static_cast<LarvaHead&>(found).IsRear() ? nullptr : &found;
    case LIGHT:
        return static_cast<Light&>(found).GetDeviceKind() == LAMP ? nullptr : &found;
    case SPRAYERBASE:
        return &static_cast<SprayerBase&>(found).GetSprayer();
    default:
        return &found;
    }
}

// The parts that go with the object when it is deleted.
std::vector<Object*> PartsOf(Object& object)
{
    std::vector<Object*> parts;
    if (object.GetKind() == GREENBUG || object.GetKind() == REDBUG || object.GetKind() == FIREBUG) {
        auto& bug = static_cast<Bug&>(object);
        if (BugHead* head = bug.GetHead())
            parts.push_back(head);
        if (BugBody* body = bug.GetBody())
            parts.push_back(body);
    } else if (object.HasFlag(FlagWormHead)) {
        for (WormSegment* segment : static_cast<WormHead&>(object).GetBody().GetSegments())
            parts.push_back(segment);
    } else if (object.GetKind() == LARVAHEAD) {
        auto& larva = static_cast<LarvaHead&>(object);
        for (int i = 1; i < LarvaHead::PartCount; ++i)
            if (LarvaPart* part = larva.GetPart(i))
                parts.push_back(part);
    }
    return parts;
}

} // namespace

BoxEditor::BoxEditor(GameEngine& engine, GameFiles* files) : engine(engine), files(files) {}

BoxEditor::~BoxEditor() = default;

void BoxEditor::FreeLayers()
{
    currentTerrain = nullptr;
    frontTerrain.reset();
    backTerrain.reset();
    ramp.reset();
    currentLayer = nullptr;
    box = nullptr;
    selected.reset();
    player1.reset();
    player2.reset();
}

void BoxEditor::ResetState()
{
    frontLayer = true;
    tool = ToolObjects;
    dragMode = DragNone;
    brush = -1;
    selected.reset();
    selectedRoutePoint = -1;
    mouseHeld = false;
    painting = false;
    events.clear();
}

void BoxEditor::ReadMap(Box& newBox, const tinyxml2::XMLElement& map)
{
    FreeLayers();
    if (!files)
        throw Common::Exception("Levels cannot be read without the game file service");
    box = &newBox;
    ResetState();

    frontTerrain = std::make_unique<TerrainLayer>(
        newBox.front.terrain, newBox.front.terrainColumns, newBox.front.terrainRows, *files);
    frontTerrain->Fill(LevelFormat::FrontTerrainDefault);
    if (const tinyxml2::XMLElement* grid = map.FirstChildElement(LevelFormat::FrontTerrainElement))
        frontTerrain->Read(*grid);

    backTerrain = std::make_unique<TerrainLayer>(
        newBox.back.terrain, newBox.back.terrainColumns, newBox.back.terrainRows, *files);
    backTerrain->Fill(LevelFormat::BackTerrainDefault);
    if (const tinyxml2::XMLElement* grid = map.FirstChildElement(LevelFormat::BackTerrainElement))
        backTerrain->Read(*grid);

    ramp = std::make_unique<Ramp>(engine, newBox.front.terrainColumns, newBox.front.terrainRows);
    ramp->Clear();
    if (const tinyxml2::XMLElement* frame = map.FirstChildElement(LevelFormat::RampElement))
        ramp->Read(*frame);

    newBox.player1.reset();
    {
        FrontLayerRestorer restorer(engine, newBox);
        if (const tinyxml2::XMLElement* objects = map.FirstChildElement(LevelFormat::FrontObjectsElement)) {
            engine.SetCurrentLayer(&newBox.front);
            currentLayer = &newBox.front;
            engine.ReadObjects(*objects);
        }
        if (const tinyxml2::XMLElement* objects = map.FirstChildElement(LevelFormat::BackObjectsElement)) {
            engine.SetCurrentLayer(&newBox.back);
            currentLayer = &newBox.back;
            engine.ReadObjects(*objects);
        }
    }
    currentLayer = &newBox.front;
    currentTerrain = frontTerrain.get();
    player1 = newBox.player1;
    player2 = newBox.player2;
}

int32_t BoxEditor::PopEvent()
{
    if (events.empty())
        return EditorNoEvent;
    int32_t event = events.front();
    events.pop_front();
    return event;
}

void BoxEditor::SetTool(int32_t newTool)
{
    if (currentLayer)
        engine.SetCurrentLayer(currentLayer);
    tool = newTool;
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
    if (mode < DragInert || mode > DragBrightness)
        return;
    dragMode = mode;
    Queue(EditorDragModeChanged);
}

void BoxEditor::StartRoute()
{
    Object* object = LiveSelection();
    if (!object || !object->HasFlag(FlagWormHead))
        return;
    dragMode = DragRoute;
    selectedRoutePoint = -1;
    static_cast<WormHead*>(object)->GetRoute().clear();
    Queue(EditorDragModeChanged);
}

void BoxEditor::MouseDown(zloat x, zloat y)
{
    if (!AcceptsPoint(x, y))
        return;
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
    if (brush == CycleVariationBrush) {
        currentTerrain->CycleVariation(CellOf(x), CellOf(y));
        return;
    }
    paintedCornerX = CornerOf(x);
    paintedCornerY = CornerOf(y);
    currentTerrain->PaintCorner(paintedCornerX, paintedCornerY, TerrainOfBrush(brush));
    painting = true;
}

void BoxEditor::Pick(zloat x, zloat y)
{
    Object* before = GetSelected();
    selectedRoutePoint = -1;
    if (!PickRoutePoint(x, y)) {
        selected.reset();
        Object* best = nullptr;
        zloat bestExtent;
        for (Object* found : engine.QueryPoint(x, y, false)) {
            Object* candidate = PickedFor(*found);
            if (!candidate)
                continue;
            zloat extent = candidate->GetDisplayBaseSize() * candidate->GetSize();
            if (!best || extent <= bestExtent) {
                best = candidate;
                bestExtent = extent;
            }
        }
        Select(best);
    }
    if (GetSelected() != before)
        Queue(EditorSelectionChanged);
}

bool BoxEditor::PickRoutePoint(zloat x, zloat y)
{
    const zloat reach = ZloatFromInt(10);
    for (Object* object : currentLayer->objects) {
        if (!object->HasFlag(FlagWormHead))
            continue;
        const std::vector<WorldPoint>& route = static_cast<WormHead*>(object)->GetRoute();
        for (size_t i = 0; i < route.size(); ++i) {
            if (ZloatAbs(route[i].x - x) <= reach && ZloatAbs(route[i].y - y) <= reach) {
                Select(object);
                selectedRoutePoint = int32_t(i);
                return true;
            }
        }
    }
    return false;
}

void BoxEditor::AddRoutePoint(zloat x, zloat y)
{
    Object* object = LiveSelection();
    if (!object || !object->HasFlag(FlagWormHead))
        return;
    std::vector<WorldPoint>& route = static_cast<WormHead*>(object)->GetRoute();
    WorldPoint own{object->GetX(), object->GetY()};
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

void BoxEditor::AssignSelectedToPlayer(int32_t player)
{
    if ((player != 1 && player != 2) || !box)
        return;
    // A selection that has left the world is refused rather than taken for none.
    if (selected && !LiveSelection())
        return;
    Object* object = GetSelected();
    WatcherPtr handle = object ? object->GetWatcher() : nullptr;
    WatcherPtr& own = player == 1 ? player1 : player2;
    WatcherPtr& other = player == 1 ? player2 : player1;
    own = handle;
    (player == 1 ? box->player1 : box->player2) = handle;
    if (object && IsPlayer(other, *object))
        other.reset();
}

void BoxEditor::CycleWormAiMode()
{
    Object* object = LiveSelection();
    if (!object || !object->HasFlag(FlagWormHead))
        return;
    auto& head = static_cast<WormHead&>(*object);
    int32_t targeting = head.GetTargetingMode();
    switch (head.GetKind()) {
    case GREENWORMHEAD:
        head.SetModes(TargetNoWorms, EatNoWorms);
        break;
    case BLACKWORMHEAD:
        head.SetModes(TargetNoLiveWorms, targeting == TargetNoLiveWorms ? EatOtherColors : EatAnyWorms);
        break;
    case REDWORMHEAD:
        if (targeting == TargetAnyWorms)
            head.SetModes(TargetOtherColors, EatOtherColors);
        else if (targeting == TargetOtherColors)
            head.SetModes(TargetPlayerAndOtherColors, EatOtherColors);
        else
            head.SetModes(TargetAnyWorms, EatAnyWorms);
        break;
    default:
        break;
    }
}

void BoxEditor::DeleteSelected()
{
    Object* object = LiveSelection();
    if (!object || !currentLayer)
        return;
    engine.SetCurrentLayer(currentLayer);
    if (IsPlayer(player1, *object))
        player1.reset();
    if (IsPlayer(player2, *object))
        player2.reset();
    // Each part through the service, so that what a part owns (a fire bug's light) goes too.
    for (Object* part : PartsOf(*object))
        engine.RemoveObject(part);
    engine.RemoveObject(object);
    engine.ProcessLayerRemovals();
    selected.reset();
    selectedRoutePoint = -1;
    Queue(EditorSelectionChanged);
}

void BoxEditor::Select(Object* object)
{
    selected = object ? object->GetWatcher() : nullptr;
}

Object* BoxEditor::LiveSelection() const
{
    Object* object = GetSelected();
    return object && object->IsAlive() ? object : nullptr;
}

bool BoxEditor::AcceptsPoint(zloat x, zloat y) const
{
    if (!box || !currentLayer || !IsFinite(x) || !IsFinite(y))
        return false;
    return zloat() <= x && x < currentLayer->width && zloat() <= y && y < currentLayer->height;
}

void BoxEditor::RefileLayer()
{
    for (Object* object : currentLayer->objects)
        engine.Refile(*object);
}

bool BoxEditor::IsPlayer(const WatcherPtr& player, const Object& object) const
{
    return player && player->object == &object;
}

} // namespace Vermora::Game
