/*
 * Holds the editor's state for one box: its terrain layers, ramp, current layer, selection,
 * players and queued events. ReadMap must run first, as it drops the previous box's state and
 * builds everything from the map element; the remaining methods work on what it left behind.
 * Objects are held through watchers and the box through a plain pointer, so the editor does not
 * own the box.
 */
#include "game/editor/BoxEditor.h"

#include "common/Exception.h"
#include "game/Box.h"
#include "game/GameEngine.h"
#include "game/level/LevelFormat.h"
#include "game/editor/FiniteNumber.h"

#include <tinyxml2.h>

namespace Vermora::Game {

namespace {

// Puts the front layer back as the engine's current one however reading ends.
class FrontLayerRestorer {
public:
    FrontLayerRestorer(GameEngine& engine, Box& box) : engine(engine), box(box) {}
    FrontLayerRestorer(const FrontLayerRestorer&) = delete;
    FrontLayerRestorer& operator=(const FrontLayerRestorer&) = delete;
    // Runs during an exception too, so a failed object read cannot leave the back layer current in
    // the engine.
    ~FrontLayerRestorer() { engine.SetCurrentLayer(&box.front); }

private:
    GameEngine& engine;
    Box& box;
};

} // namespace

BoxEditor::BoxEditor(GameEngine& engine, GameFiles* files) : engine(engine), files(files) {}

BoxEditor::~BoxEditor() = default;

void BoxEditor::FreeLayers()
{
    // The plain pointer is cleared before the terrain it may point to is destroyed.
    currentTerrain = nullptr;
    frontTerrain.reset();
    backTerrain.reset();
    ramp.reset();
    currentLayer = nullptr;
    box = nullptr;
    selected.reset();
    player1.reset();
    player2.reset();
    readLarvaPaths.clear();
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
    // Happens before the file service check, so a refused read leaves the editor with no box.
    FreeLayers();
    if (!files)
        throw Common::Exception("Levels cannot be read without the game file service");
    box = &newBox;
    ResetState();

    frontTerrain = std::make_unique<TerrainLayer>(
        newBox.front.terrain, newBox.front.terrainColumns, newBox.front.terrainRows, *files);
    // Filling first means a map without this grid still gets defined tiles; the back layer and the
    // cleared ramp follow the same pattern.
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
            // ReadObjects receives no layer, so the engine's current one is set beforehand.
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
    // The restorer resets only the engine's layer; the editor's own pointers are set to the front
    // here.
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

void BoxEditor::Select(Object* object)
{
    // Keeps the object's watcher instead of its address; null clears the selection.
    selected = object ? object->GetWatcher() : nullptr;
}

Object* BoxEditor::LiveSelection() const
{
    Object* object = GetSelected();
    return object && object->IsAlive() ? object : nullptr;
}

bool BoxEditor::AcceptsPoint(zloat x, zloat y) const
{
    // NaN and infinities are turned away before the range test, as is any point while no layer is
    // open.
    if (!box || !currentLayer || !IsFinite(x) || !IsFinite(y))
        return false;
    // The far edges are excluded: in a layer 1000 wide, x = 0 is accepted and x = 1000 is not.
    return zloat() <= x && x < currentLayer->width && zloat() <= y && y < currentLayer->height;
}

void BoxEditor::RefileLayer()
{
    // Needs a current layer, since the pointer is used unchecked.
    for (Object* object : currentLayer->objects)
        engine.Refile(*object);
}

bool BoxEditor::IsPlayer(const WatcherPtr& player, const Object& object) const
{
    // Compares addresses, so an empty watcher matches nothing.
    return player && player->object == &object;
}

} // namespace Vermora::Game
