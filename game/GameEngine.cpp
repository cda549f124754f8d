/*
 * Runs the world: advances time, ticks the objects of the current box, keeps layer objects filed
 * in grid cells and deletes the finished ones. Tick drives it in the order back layer, front
 * layer, unfiled objects, player check, script. Filing, refiling and layer removal work on
 * whatever currentLayer points to, so it must be set before they are called. Finished objects are
 * queued and deleted after the pass, which lets the loops go by index. CreateBox and DeleteBox
 * replace the box together with the pointers into it.
 */
#include "game/GameEngine.h"

#include "game/IViewer.h"
#include "game/Viewport.h"
#include "game/editor/BoxEditor.h"
#include "zloat/ZloatHelpers.h"

#include <algorithm>

namespace Vermora::Game {

namespace {

constexpr zloat Zero;
constexpr zloat One = zloat::FromBits(0x3F800000);
constexpr zloat Half = zloat::FromBits(0x3F000000);
// The share of time taken away at full slow motion, which leaves 0.15 of the normal speed.
constexpr zloat SlowMotionShare = 0.85_z;

bool MovedSinceFiling(const Object& object)
{
    return object.GetX() != object.filedX || object.GetY() != object.filedY || object.GetSize() != object.filedSize;
}

// Files the object into, or takes it out of, each cell of the range.
void ApplyToCells(Layer& layer, Object* object, const CellRange& range, void (MapCell::*change)(Object*))
{
    layer.ForEachCell(range, [&](MapCell& cell) { (cell.*change)(object); });
}

// Queue entries in order, each object once.
std::vector<Object*> Distinct(std::vector<Object*> queue)
{
    std::vector<Object*> distinct;
    distinct.reserve(queue.size());
    for (Object* object : queue)
        if (object && std::find(distinct.begin(), distinct.end(), object) == distinct.end())
            distinct.push_back(object);
    return distinct;
}

// Removes every occurrence of the given objects, keeping the order of the rest.
void EraseAll(std::vector<Object*>& list, std::vector<Object*> gone)
{
    // Sorted for the binary search; the list came by value, so the caller's queue keeps its order
    // for the deletions that follow.
    std::sort(gone.begin(), gone.end());
    std::erase_if(list, [&gone](Object* object) { return std::binary_search(gone.begin(), gone.end(), object); });
}

} // namespace

GameEngine::GameEngine(GameFiles* files)
    : scriptTimerRemaining(One), files(files), boxEditor(std::make_unique<BoxEditor>(*this, files)),
      viewport(std::make_unique<Viewport>(*this))
{
    RegisterObjectFamilies(factory);
}

GameEngine::~GameEngine()
{
    // Runs while the editor and the viewport still exist, since DeleteBox calls both.
    DeleteBox();
    debugMark.reset();
}

void GameEngine::Tick(zloat dt)
{
    if (worldFrozen || paused || editing || !box)
        return;
    // The amount fades by the unslowed dt, so slow motion does not stretch its own fading.
    if (slowMotionRequested || forcedSlowMotion)
        ApproachUp(slowMotionAmount, dt, One);
    else
        ApproachDown(slowMotionAmount, dt, Zero);
    // With the amount at 1, a step of 0.1 becomes 0.1 x (1 - 0.85) = 0.015; with 0 it stays 0.1.
    zloat e = dt * (One - SlowMotionShare * slowMotionAmount);
    if (levelEnd == LevelEnd::None)
        gameClock += e;

    // A script with a lower level other than 0 keeps the back layer standing still; without a
    // script it is ticked.
    ILevelScript* script = box->GetScript();
    if (!script || script->GetLowerLevel() == 0) {
        currentLayer = &box->back;
        TickLayer(e);
    }
    currentLayer = &box->front;
    TickLayer(e);

    // Goes by index because a ticked object may add unfiled ones, which would invalidate
    // iterators; the additions are ticked in this pass too.
    for (size_t i = 0; i < box->unfiled.size(); ++i) {
        Object* object = box->unfiled[i];
        if (!object->Tick(e))
            box->removalQueue.push_back(object);
    }
    ProcessBoxRemovals();

    if (!IsMapWithoutPlayer())
        CheckPlayer();

    // Counts slowed time, so the script's second lengthens with slow motion. The timer restarts at
    // a full second, giving at most one ProcessTick per call.
    scriptTimerRemaining -= e;
    if (scriptTimerRemaining <= Zero) {
        scriptTimerRemaining = One;
        if (script)
            script->CallProcessTick();
    }
    if (script)
        script->CallProgressInfo();
}

bool GameEngine::IsPlayerAlive() const
{
    Object* creature = GetPlayerCreature();
    if (!creature)
        return false;
    // A kind without a registered test counts as alive for as long as the object exists.
    const ObjectTest& test = factory.GetAliveTest(creature->GetKind());
    return !test || test(*creature);
}

void GameEngine::CheckPlayer()
{
    if (IsPlayerAlive())
        return;
    // The script hears of the death first and may attach the player to another creature while
    // handling it. That is why the check is repeated below before the level is failed.
    if (ILevelScript* script = box->GetScript())
        script->CallWatchEvent("players_creature_is_dead", -1, "", -1, "");
    slowMotionAmount = Zero;
    if (!IsPlayerAlive())
        EndLevel(LevelEnd::Failed, "fail");
}

void GameEngine::TickLayer(zloat dt)
{
    std::vector<Object*>& objects = currentLayer->objects;
    // By index: objects made during a pass are appended and reached by the same pass.
    for (size_t i = 0; i < objects.size(); ++i) {
        Object* object = objects[i];
        // Catches an object changed between passes: it is compared with the values noted at the
        // last pass, before they are overwritten below.
        if (object->needsFiling) {
            object->needsFiling = false;
            if (MovedSinceFiling(*object))
                Refile(*object);
        }
        object->filedX = object->GetX();
        object->filedY = object->GetY();
        object->filedSize = object->GetSize();
        object->BeginTick();
    }
    for (size_t i = 0; i < objects.size(); ++i) {
        Object* object = objects[i];
        if (!object->Tick(dt))
            currentLayer->removalQueue.push_back(object);
    }
    ProcessLayerRemovals();
    // Comes after the removals, so no cell work is spent on objects that are gone. The comparison
    // is with the position and size from the start of this pass.
    for (size_t i = 0; i < objects.size(); ++i) {
        Object* object = objects[i];
        if (MovedSinceFiling(*object))
            Refile(*object);
    }
}

void GameEngine::ProcessLayerRemovals()
{
    Layer& layer = *currentLayer;
    if (layer.removalQueue.empty())
        return;
    // Taken out first: removals queued while these are deleted wait for the next pass.
    std::vector<Object*> queue = Distinct(std::move(layer.removalQueue));
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    layer.removalQueue.clear();
    // View and cells are released while the object still exists, because its stored ranges say
    // which cells hold it. Deleting before this would leave dangling pointers in the cells.
    for (Object* object : queue) {
        if (viewer)
            viewer->DestroyObjectView(object->view);
        object->view = nullptr;
        ApplyToCells(layer, object, object->boundsCells, &MapCell::RemoveBoundsObject);
        ApplyToCells(layer, object, object->displayCells, &MapCell::RemoveDisplayObject);
    }
    EraseAll(layer.objects, queue);
    for (Object* object : queue)
        delete object;
    // Has to follow the deletions: the purge goes by entries whose object is already gone.
    box->PurgeWatchLists();
}

void GameEngine::ProcessBoxRemovals()
{
    if (box->removalQueue.empty())
        return;
    std::vector<Object*> queue = Distinct(std::move(box->removalQueue));
    box->removalQueue.clear();
    for (Object* object : queue) {
        if (viewer)
            viewer->DestroyObjectView(object->view);
        object->view = nullptr;
    }
    EraseAll(box->unfiled, queue);
    for (Object* object : queue)
        delete object;
}

Box& GameEngine::CreateBox(zloat width, zloat height, std::unique_ptr<ILevelScript> script)
{
    // The old box goes first, so the editor and the viewport have let go of it before the new one
    // is made.
    DeleteBox();
    levelEnd = LevelEnd::None;
    box = std::make_unique<Box>(width, height, std::move(script));
    currentLayer = &box->front;
    return *box;
}

void GameEngine::DeleteBox()
{
    // Editor, viewport and currentLayer drop their references before the box and its objects are
    // destroyed. Calling it without a box is allowed.
    boxEditor->FreeLayers();
    viewport->SetBox(nullptr);
    currentLayer = nullptr;
    box.reset();
}

Object* GameEngine::GetPlayerCreature() const
{
    return box && box->player1 ? box->player1->object : nullptr;
}

void GameEngine::AttachPlayer(Object* object)
{
    slowMotionRequested = false;
    if (!box)
        return;
    // The detach hook runs while the slot still names the old creature, the attach hook once it
    // names the new one. Null leaves the slot empty.
    Object* previous = GetPlayerCreature();
    if (previous && previous->HasFlag(FlagCreature) && factory.GetPlayerDetached())
        factory.GetPlayerDetached()(*previous);
    box->player1 = object ? object->GetWatcher() : nullptr;
    if (object && object->HasFlag(FlagCreature) && factory.GetPlayerAttached())
        factory.GetPlayerAttached()(*object);
}

CellRange GameEngine::ComputeCellRange(const Object& object, zloat baseSize) const
{
    // Half the scaled size on each side of the centre: base size 2 at object size 0.5 gives 0.5,
    // so x = 10 spans 9.5 to 10.5.
    zloat r = (baseSize * object.GetSize()) * Half;
    zloat x = object.GetX();
    zloat y = object.GetY();
    return currentLayer->RangeOf(x - r, y - r, x + r, y + r);
}

void GameEngine::AddObject(Object* object)
{
    Layer& layer = *currentLayer;
    object->view = viewer ? viewer->CreateObjectView(*object) : nullptr;
    layer.objects.push_back(object);
    // The ranges stored here are the record of where the object is filed; Refile and the removal
    // take it out by them, so they must match the cells.
    object->filedX = object->GetX();
    object->filedY = object->GetY();
    object->filedSize = object->GetSize();
    object->boundsCells = ComputeCellRange(*object, object->GetBoundsBaseSize());
    object->displayCells = ComputeCellRange(*object, object->GetDisplayBaseSize());
    ApplyToCells(layer, object, object->boundsCells, &MapCell::AddBoundsObject);
    ApplyToCells(layer, object, object->displayCells, &MapCell::AddDisplayObject);
}

void GameEngine::Refile(Object& object)
{
    Layer& layer = *currentLayer;
    CellRange bounds = ComputeCellRange(object, object.GetBoundsBaseSize());
    // Cells are touched only when the range changes; a move within the same cells costs two range
    // computations. Bounds and display ranges are compared separately, as their base sizes may
    // differ.
    if (bounds != object.boundsCells) {
        ApplyToCells(layer, &object, object.boundsCells, &MapCell::RemoveBoundsObject);
        ApplyToCells(layer, &object, bounds, &MapCell::AddBoundsObject);
        object.boundsCells = bounds;
    }
    CellRange display = ComputeCellRange(object, object.GetDisplayBaseSize());
    if (display != object.displayCells) {
        ApplyToCells(layer, &object, object.displayCells, &MapCell::RemoveDisplayObject);
        ApplyToCells(layer, &object, display, &MapCell::AddDisplayObject);
        object.displayCells = display;
    }
}

void GameEngine::AddUnfiledObject(Object* object)
{
    if (!object)
        return;
    object->view = viewer ? viewer->CreateObjectView(*object) : nullptr;
    box->unfiled.push_back(object);
}

void GameEngine::RemoveUnfiledObjectNow(Object* object)
{
    object->OnRemove();
    box->removalQueue.push_back(object);
    // Both queues are emptied, so objects already waiting in the current layer are deleted here as
    // well.
    ProcessLayerRemovals();
    ProcessBoxRemovals();
}

std::string GameEngine::ScriptNameOf(const Object& object) const
{
    // Slots are compared by address, so another object with the same name is not taken for a
    // player.
    if (object.HasFlag(FlagPlayerDriven) && box) {
        if (box->player1 && box->player1->object == &object)
            return "Player1";
        if (box->player2 && box->player2->object == &object)
            return "Player2";
    }
    return object.GetName();
}

} // namespace Vermora::Game
