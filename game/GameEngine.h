#pragma once

#include "game/Box.h"
#include "game/IEngineScriptService.h"
#include "game/IObjectService.h"
#include "game/ObjectFactory.h"
#include "game/QueryResult.h"
#include "zloat/Zloat.h"

#include <memory>
#include <random>
#include <string>

namespace tinyxml2 {
class XMLElement;
}

namespace Vermora {
class GameFiles;
}

namespace Vermora::Game {

class BoxEditor;
class IViewer;
class Layer;
class Viewport;

enum class LevelEnd { None, Won, Failed };

// The simulation core: owns the current box, ticks its layers in a fixed order, routes
// events and serves the objects. Only the game thread enters it.
class GameEngine : public IEngineScriptService, public IObjectService {
public:
    // files: the game file service through which levels are read (null: LoadBox refuses).
    explicit GameEngine(GameFiles* files = nullptr);
    GameEngine(const GameEngine&) = delete;
    GameEngine& operator=(const GameEngine&) = delete;
    ~GameEngine() override;

    // Set once at start-up; the presentation root.
    void SetViewer(IViewer* newViewer) { viewer = newViewer; }
    IViewer* GetViewer() const { return viewer; }
    ObjectFactory& GetFactory() { return factory; }

    // Advances the world by the frame's time step (seconds, at most 0.1).
    void Tick(zloat dt);

    // Deletes the current box (views first) and makes an empty one of the given size in
    // world units, which becomes the current box with the front layer current.
    Box& CreateBox(zloat width, zloat height, std::unique_ptr<ILevelScript> script);
    Box* GetBox() const { return box.get(); }
    // Which copy of a level file LoadBox reads: a saved one (the data folder's, then the game
    // folder's) before the archive's, or the archive's alone.
    enum class LevelCopy { Saved, Archived };
    // Replaces the current box by the level file's: terrain, ramp, objects and script; the
    // camera is placed and the viewer told. Raises Common::Exception for a file that cannot
    // be used; the engine then has no box or a partly read one.
    Box& LoadBox(const std::string& path, LevelCopy copy = LevelCopy::Saved);
    // Reads every object element of a "front-objects" or "back-objects" element into the
    // current layer.
    void ReadObjects(const tinyxml2::XMLElement& layerElement);
    BoxEditor& GetBoxEditor() { return *boxEditor; }
    Viewport& GetViewport() { return *viewport; }
    const Viewport& GetViewport() const { return *viewport; }

    Object* GetPlayerCreature() const;
    void AttachPlayer(Object* object);
    // The presentation's debug click in game mode at a world point: the first object there
    // of a kind it acts on takes the player, is fed, is eaten or (a white aphid) is marked.
    void ActOnObjectsAt(zloat x, zloat y);
    // The white aphid the debug click marked, or null.
    Object* GetDebugMark() const { return debugMark ? debugMark->object : nullptr; }

    // Gives the object a view and files it into the current layer.
    void AddObject(Object* object);
    // Moves the object between cells when its cell ranges changed.
    void Refile(Object& object);
    CellRange ComputeCellRange(const Object& object, zloat baseSize) const;
    void RemoveUnfiledObjectNow(Object* object);
    void TickLayer(zloat dt);
    void ProcessLayerRemovals();
    void ProcessBoxRemovals();

    Layer* GetCurrentLayer() const { return currentLayer; }
    // The level reader and the editor switch to the back layer while they fill it.
    void SetCurrentLayer(Layer* layer) { currentLayer = layer; }

    bool IsPaused() const { return paused; }
    void SetPaused(bool value) { paused = value; }
    bool IsEditing() const { return editing; }
    void SetEditing(bool value) { editing = value; }
    // Debug switches of the input layer.
    bool IsWorldFrozen() const { return worldFrozen; }
    void SetWorldFrozen(bool value) { worldFrozen = value; }
    void SetForcedSlowMotion(bool value) { forcedSlowMotion = value; }
    zloat GetSlowMotionAmount() const { return slowMotionAmount; }
    bool IsSlowMotionRequested() const { return slowMotionRequested; }
    void SetSlowMotionRequested(bool value) { slowMotionRequested = value; }
    zloat GetGameClock() const { return gameClock; }
    void SetGameClock(zloat value) { gameClock = value; }
    std::mt19937& GetRandom() { return random; }
    // "Player1" or "Player2" for a player-driven object in a player slot, else its name.
    std::string ScriptNameOf(const Object& object) const;

    QueryResult QueryRect(zloat x0, zloat y0, zloat x1, zloat y1, bool filtered) override;
    QueryResult QueryCircle(zloat x, zloat y, zloat elevation, zloat radius, bool filtered) override;
    QueryResult QueryPoint(zloat x, zloat y, bool filtered) override;
    int32_t GetCountOf(ObjectKind kind, const std::string& filter) override;
    int32_t Random(int32_t n) override;
    zloat RandomAngle() override;
    zloat Jitter(zloat a, zloat b) override;
    zloat RandomFraction() override;
    void RandomPoint(zloat& x, zloat& y) override;
    bool IsOutside(zloat x, zloat y) override;
    void OnObjectEvent(Object* source, const std::string& event, Object* other) override;
    Object* CreateObject(const ObjectParams& params, Object* linked) override;
    Object* CreateBodyPart(ObjectKind kind, Object& partOwner) override;
    void AdoptObject(Object* object) override;
    void RemoveObject(Object* object) override;
    void AddUnfiledObject(Object* object) override;
    int32_t GetSplashColor(const Object& object) override;
    void SpawnPuddle(zloat x, zloat y, zloat size, int32_t colour, bool splash, Object* link1,
        Object* link2) override;
    void SpawnDrop(zloat x, zloat y, zloat size, zloat direction, int32_t colour) override;
    zloat GetWidth() override;
    zloat GetHeight() override;
    zloat GetGrowMultiplier() override;
    bool IsDumbWormsMode() override;
    bool IsMapWithoutPlayer() override;
    bool IsAdrenalineEnabled() override;
    bool IsJumpingEnabled() override;
    bool IsEggLayingEnabled() override;

    // The level script's requests; GetCountOf above serves both faces.
    void CreateRandomBerry() override;
    void CreateRandomInvisibleAphid() override;
    bool GetDisplayState(const std::string& name, uint8_t& on, std::string& text) override;
    void SetDisplayState(const std::string& name, uint8_t on, const std::string& text, int32_t indication) override;
    void SetDisplayMode(const std::string& name, uint8_t on, int32_t indication) override;
    void SetDisplayText(const std::string& name, const std::string& text, int32_t indication) override;
    bool GetLampState(const std::string& name, uint8_t& mode) override;
    void SetLampState(const std::string& name, uint8_t mode) override;
    void SetFeederState(const std::string& name, bool power, bool announce, zloat rate) override;
    bool GetWormLength(const std::string& name, int32_t& length) override;
    void StartTimeCounter() override;
    void GetTimeCounter(int32_t& minutes, int32_t& seconds, int32_t& tenths) override;
    bool CanAttachPlayerTo(const std::string& name) override;
    void AttachPlayerTo(const std::string& name) override;
    void StartTracking(const std::string& name) override;
    void StopTracking(const std::string& name) override;
    void Win() override;
    void Fail() override;

private:
    // The first object of the front layer with the name, of the kind (NOTHING: any) and with
    // the flag (0: any).
    Object* FindScriptObject(const std::string& name, ObjectKind kind, uint32_t flag) const;
    uint32_t Draw();
    bool IsPlayerAlive() const;
    void CheckPlayer();
    // Tells the viewer the level's end; once it ended one way, the other way is not told.
    void EndLevel(LevelEnd end, const char* event);
    void ApplyEventRules(Object& source, const std::string& event, Object* other);
    void AddToCurrentLayer(Object* object);
    void DeleteBox();

    bool paused = true;
    bool editing = false;
    bool worldFrozen = false;
    bool forcedSlowMotion = false;
    zloat slowMotionAmount;
    bool slowMotionRequested = false;
    zloat gameClock; // stands still once the level has ended
    LevelEnd levelEnd = LevelEnd::None;
    zloat scriptTimerRemaining; // fires the script's ProcessTick once per second of game time
    GameFiles* files;
    IViewer* viewer = nullptr;
    ObjectFactory factory;
    std::unique_ptr<BoxEditor> boxEditor;
    std::unique_ptr<Viewport> viewport;
    std::unique_ptr<Box> box;
    Layer* currentLayer = nullptr;
    QueryPool queryPool;
    std::shared_ptr<Object::Watcher> debugMark;
    std::mt19937 random; // default seed 5489, never reseeded
};

} // namespace Vermora::Game
