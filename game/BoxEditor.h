#pragma once

#include "game/Object.h"
#include "game/Ramp.h"
#include "game/TerrainLayer.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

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

// The level editor's model of the current box: its two terrain layers and its ramp, the
// editing state and the player assignments. Reads a box's map and saves the box back.
class BoxEditor {
public:
    using WatcherPtr = std::shared_ptr<Object::Watcher>;

    BoxEditor(GameEngine& engine, GameFiles* files);
    BoxEditor(const BoxEditor&) = delete;
    BoxEditor& operator=(const BoxEditor&) = delete;
    ~BoxEditor();

    // Terrain, ramp and objects of the "map" element into the box, which becomes the edited one.
    void ReadMap(Box& box, const tinyxml2::XMLElement& map);
    // Forgets the terrain layers and the ramp of the box about to go.
    void FreeLayers();

    // Writes the box to its path and gives it a copy of the blank script when it has none.
    // False when the file could not be written; the previous file is then kept.
    [[nodiscard]] bool Save();
    // Appends one "object" element per written object of the layer, in list order.
    void WriteObjects(const Layer& layer, tinyxml2::XMLElement& element) const;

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
    Object* GetSelected() const { return selected ? selected->object : nullptr; }
    void SetDragMode(int32_t value) { dragMode = value; }

    // The change codes the editor view reads: 1 selection, 2 tool, 3 brush, 4 drag mode or
    // placement, 5 layer, 6 saved.
    void QueueEvent(int32_t code) { events.push_back(code); }
    // The oldest queued code, removed; 0 when none is queued.
    int32_t PopEvent();

    const WatcherPtr& GetPlayer1() const { return player1; }
    const WatcherPtr& GetPlayer2() const { return player2; }
    void SetPlayer1(Object* object) { player1 = object ? object->GetWatcher() : nullptr; }
    void SetPlayer2(Object* object) { player2 = object ? object->GetWatcher() : nullptr; }

private:
    bool IsPlayer(const WatcherPtr& player, const Object& object) const;

    GameEngine& engine;
    GameFiles* files;
    Box* box = nullptr;
    std::unique_ptr<TerrainLayer> frontTerrain;
    std::unique_ptr<TerrainLayer> backTerrain;
    TerrainLayer* currentTerrain = nullptr;
    std::unique_ptr<Ramp> ramp;
    Layer* currentLayer = nullptr;
    bool frontLayer = true;
    int32_t tool = 0;
    int32_t dragMode = 0;
    int32_t brush = -1;
    WatcherPtr selected;
    bool painting = false;
    WatcherPtr player1;
    WatcherPtr player2;
    std::deque<int32_t> events;
};

} // namespace Vermora::Game
