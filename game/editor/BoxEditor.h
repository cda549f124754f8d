#pragma once

#include "game/Object.h"
#include "game/level/Ramp.h"
#include "game/level/TerrainLayer.h"
#include "game/objects/creatures/LarvaHead.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace Vermora {
class GameFiles;
}

namespace Vermora::Game {

class Box;
class GameEngine;
class Layer;
class WormHead;

// What the pointer does in the editor.
enum EditorTool : int32_t {
    ToolObjects = 0,
    ToolTerrain = 1,
    ToolCreatures = 2,
    ToolDevices = 3,
    ToolRamp = 4,
};

// What a drag with the pointer does to the selected object.
enum EditorDragMode : int32_t {
    DragNone = 0,
    DragPlacing = 1, // the object placed by the last mouse down grows and turns
    DragInert = 2,   // a mode without drag effect
    DragResize = 3,
    DragTurn = 4, // turn and speed
    DragBrightness = 5,
    DragRoute = 6, // clicks add route points to the selected worm
};

// Codes of the editor's event queue, read by the editor view.
enum EditorEvent : int32_t {
    EditorNoEvent = 0, // the queue is empty
    EditorSelectionChanged = 1,
    EditorToolChanged = 2,
    EditorBrushChanged = 3,
    EditorDragModeChanged = 4, // drag mode or placement state: an object was placed, an edit ended
    EditorLayerChanged = 5,
    EditorLevelSaved = 6,
    EditorLevelNotSaved = 7,
};

// The level editor's model of the current box: its two terrain layers and its ramp, the
// editing state and the player assignments. Reads a box's map, applies the pointer's actions
// at world points, and saves the box back. Points outside the current layer and numbers that
// are not finite are refused without changing the level.
class BoxEditor {
public:
    using WatcherPtr = std::shared_ptr<Object::Watcher>;

    BoxEditor(GameEngine& engine, GameFiles* files);
    BoxEditor(const BoxEditor&) = delete;
    BoxEditor& operator=(const BoxEditor&) = delete;
    ~BoxEditor();

    // Terrain, ramp and objects of the "map" element into the box, which becomes the edited
    // one; the editing state starts afresh.
    void ReadMap(Box& box, const tinyxml2::XMLElement& map);
    // Forgets the terrain layers and the ramp of the box about to go.
    void FreeLayers();

    // Writes the box to its path in the data folder and gives it a copy of the blank script
    // when it has none; queues EditorLevelSaved. False, logged, with EditorLevelNotSaved
    // queued, when the level could not be written (no box, a path outside the levels folder,
    // a number with no text, a file that could not be written): the previous file is kept.
    [[nodiscard]] bool Save();
    // The path a loaded larva had in the file: saved again while the larva's path is as
    // loaded, the file keeps it, so a save of a loaded level changes nothing.
    void KeepReadPath(const LarvaHead& larva, std::vector<LarvaPoint> read);
    // Appends one "object" element per written object of the layer, in list order.
    void WriteObjects(const Layer& layer, tinyxml2::XMLElement& element) const;

    // The oldest queued event, removed; EditorNoEvent when none is queued.
    int32_t PopEvent();

    void SetTool(int32_t newTool);
    void SetBrush(int32_t newBrush);
    void SetLayer(bool front);
    // Modes DragInert to DragBrightness; other values are ignored.
    void SetDragMode(int32_t mode);
    // With a worm selected: route drawing, the worm's route emptied.
    void StartRoute();
    // Back to DragNone, queuing EditorDragModeChanged: the back key ends renaming and route drawing.
    void EndDragMode();

    // Pointer actions at world points of the current layer.
    void MouseDown(zloat x, zloat y);
    void DragTo(zloat x, zloat y);
    void PaintAt(zloat x, zloat y);
    void MouseUp();

    // player 1 or 2 gets the selected object (none when nothing is selected).
    void AssignSelectedToPlayer(int32_t player);
    void CycleWormAiMode();
    void DeleteSelected();
    bool IsRampCellMarked(int32_t cellX, int32_t cellY) const;

    Box* GetBox() const { return box; }
    TerrainLayer* GetFrontTerrain() const { return frontTerrain.get(); }
    TerrainLayer* GetBackTerrain() const { return backTerrain.get(); }
    TerrainLayer* GetCurrentTerrain() const { return currentTerrain; }
    Ramp* GetRamp() const { return ramp.get(); }
    Layer* GetCurrentLayer() const { return currentLayer; }
    bool IsFrontLayer() const { return frontLayer; }
    int32_t GetTool() const { return tool; }
    int32_t GetDragMode() const { return dragMode; }
    int32_t GetBrush() const { return brush; }
    bool IsPainting() const { return painting; }
    bool IsMouseHeld() const { return mouseHeld; }
    // The selected object, or null when none is selected or it has left the world.
    Object* GetSelected() const { return selected ? selected->object : nullptr; }
    int32_t GetSelectedRoutePoint() const { return selectedRoutePoint; }

    Object* GetPlayer1Creature() const { return player1 ? player1->object : nullptr; }
    Object* GetPlayer2Creature() const { return player2 ? player2->object : nullptr; }
    const WatcherPtr& GetPlayer1() const { return player1; }
    const WatcherPtr& GetPlayer2() const { return player2; }
    void SetPlayer1(Object* object) { player1 = object ? object->GetWatcher() : nullptr; }
    void SetPlayer2(Object* object) { player2 = object ? object->GetWatcher() : nullptr; }

private:
    // Save's work; raises Common::Exception where it cannot go on.
    bool WriteLevelFile();
    // The larva's path as read while it is as loaded, else its path.
    const std::vector<LarvaPoint>& WrittenPath(const LarvaHead& larva) const;
    void ResetState();
    void Queue(EditorEvent event) { events.push_back(event); }
    void Select(Object* object);
    // The selection when it still lives in the world; a selection that has left it is null.
    Object* LiveSelection() const;
    // Inside the current layer with finite coordinates.
    bool AcceptsPoint(zloat x, zloat y) const;
    bool IsPlayer(const WatcherPtr& player, const Object& object) const;

    void Pick(zloat x, zloat y);
    bool PickRoutePoint(zloat x, zloat y);
    void StartPainting(zloat x, zloat y);
    void PlaceCreature(zloat x, zloat y);
    void PlaceDevice(zloat x, zloat y);
    void Place(Object* object);
    void ActOnRamp(zloat x, zloat y);
    void AddRoutePoint(zloat x, zloat y);

    // The drag handles, by drag mode.
    void HandlePlacing(Object& object, zloat px, zloat py);
    void HandleResize(Object& object, zloat px, zloat py);
    void HandleTurn(Object& object, zloat px, zloat py);
    void HandleBrightness(Object& object, zloat px, zloat py);
    // Files every object of the current layer where it now is.
    void RefileLayer();

    GameEngine& engine;
    GameFiles* files;
    Box* box = nullptr;
    std::unique_ptr<TerrainLayer> frontTerrain;
    std::unique_ptr<TerrainLayer> backTerrain;
    TerrainLayer* currentTerrain = nullptr;
    std::unique_ptr<Ramp> ramp;
    Layer* currentLayer = nullptr;
    bool frontLayer = true;
    int32_t tool = ToolObjects;
    int32_t dragMode = DragNone;
    int32_t brush = -1;
    WatcherPtr selected;
    int32_t selectedRoutePoint = -1;
    bool mouseHeld = false;
    bool painting = false;
    int32_t paintedCornerX = 0;
    int32_t paintedCornerY = 0;
    WatcherPtr player1;
    WatcherPtr player2;
    std::deque<int32_t> events;
    struct ReadLarvaPath {
        WatcherPtr larva;
        std::vector<LarvaPoint> read;
        std::vector<LarvaPoint> loaded;
    };
    std::vector<ReadLarvaPath> readLarvaPaths;
};

} // namespace Vermora::Game
