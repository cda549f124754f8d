/*
 * Gathers into one HudState value what the HUD shows, so that drawing needs no access to the game
 * world. Read fills the values that exist without a box, then hands the same state to ReadBox,
 * which adds the object count, the script's progress, the creature and the boss. A source that is
 * absent leaves its fields at the defaults of HudState. ReadWorm depends on its arguments alone,
 * so it can also serve a head that is not the player's. World numbers pass through ToFloat on the
 * way, so the HUD side works in plain floats.
 */
#include "render/screens/HudStateReader.h"

#include "DrawEngine/SpriteBatcher.h"
#include "core/CoreMode.h"
#include "core/ICore4Renderer.h"
#include "core/LevelSet.h"
#include "dialogues/DialogueEngine.h"
#include "game/Box.h"
#include "game/GameEngine.h"
#include "game/LevelScript.h"
#include "game/objects/creatures/Blob.h"
#include "game/objects/worm/WormBody.h"
#include "game/objects/worm/WormControllerAI.h"
#include "game/objects/worm/WormControllerPlayer.h"
#include "game/objects/worm/WormEggLayer.h"
#include "game/objects/worm/WormGrowth.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormStomach.h"
#include "input/InputDeviceIndicator.h"
#include "render/FadeView.h"
#include "render/WorldFloat.h"

namespace Vermora::Render
{
namespace
{
// Null for an empty watcher as well as for one whose object is gone, so callers make a single
// test.
const Game::Object* Tracked(const Game::Box::WatcherPtr& watcher)
{
    return watcher ? watcher->object : nullptr;
}

// Objects that are not Food count as not eaten.
bool IsEaten(const Game::Object& object)
{
    const auto* food = dynamic_cast<const Game::Food*>(&object);
    return food && food->IsEaten();
}

int32_t CountObjects(const Game::Box& box)
{
    return int32_t(box.front.objects.size() + box.back.objects.size() + box.unfiled.size());
}
} // namespace

HudState HudStateReader::Read() const
{
    HudState state;
    state.inGame = sources.core.GetMode() == Virevoru::ModeGame;
    state.dialogueActive = sources.dialogues.IsActive();
    state.glassLevel = sources.fader.GetGlass().level;
    state.gamepad = sources.indicator.GetCurrent() == InputDeviceIndicator::Gamepad;
    // Without a current level the key stays empty, and the HUD then offers the next level rather
    // than the credits.
    if (const LevelInfo* level = sources.levels.GetCurrentLevel())
        state.nextLevelKey = level->nextLevelKey;
    state.framesPerSecond = sources.framesPerSecond;
    state.batches = sources.batcher.GetPreviousDrawCalls();
    ReadBox(state);
    return state;
}

// Returns early twice: without a box nothing is filled in, and without a boss the boss part stays
// absent. Code added after the boss search is therefore skipped in levels that have none.
void HudStateReader::ReadBox(HudState& state) const
{
    Game::Box* box = sources.engine.GetBox();
    if (!box)
        return;
    state.objects = CountObjects(*box);
    // The cast gives null for a missing script as well as for one of another type; replay then
    // stays off and the progress lines stay empty.
    if (const auto* script = dynamic_cast<const Game::LevelScript*>(box->GetScript()))
    {
        state.canReplay = script->CanReplay();
        state.progress = script->GetProgressLines();
    }
    state.adrenalineEnabled = sources.engine.IsAdrenalineEnabled();
    state.eggLayingEnabled = sources.engine.IsEggLayingEnabled();
    // hasCreature is set for a creature of whatever type, but the worm part is filled for a
    // WormHead alone, so the HUD must also test isWormHead.
    if (const Game::Object* creature = sources.engine.GetPlayerCreature())
    {
        state.hasCreature = true;
        if (const auto* head = dynamic_cast<const Game::WormHead*>(creature))
            state.worm = ReadWorm(*head, ToFloat(sources.engine.GetGrowMultiplier()));
    }
    // The first match in list order is the boss; a second blob of that name would be counted among
    // the others below.
    const Game::Object* boss = nullptr;
    for (const Game::Box::WatcherPtr& watcher : box->trackedList)
        if (const Game::Object* object = Tracked(watcher);
            object && object->GetKind() == Game::BLOB && object->GetName() == "BOSS")
        {
            boss = object;
            break;
        }
    if (!boss)
        return;
    state.boss.present = true;
    // Places the size within the boss's own range: with limits 2 and 6, size 3 gives 0.25. Equal
    // limits give 0 instead of a division by zero. The result is not clamped here;
    // DrawHorizontalBar does that.
    const float low = ToFloat(boss->GetMinSize()), high = ToFloat(boss->GetMaxSize());
    state.boss.value = high > low ? (ToFloat(boss->GetSize()) - low) / (high - low) : 0;
    if (const auto* blob = dynamic_cast<const Game::Blob*>(boss))
        state.boss.reproducing = blob->IsReproducing();
    // Needs the boss pointer from the first pass, so the two loops cannot simply be merged: others
    // may stand before the boss in the list.
    for (const Game::Box::WatcherPtr& watcher : box->trackedList)
        if (const Game::Object* object = Tracked(watcher); object && object != boss && !IsEaten(*object))
            ++state.boss.others;
}

HudWorm HudStateReader::ReadWorm(const Game::WormHead& head, float growMultiplier)
{
    HudWorm worm;
    // Both answers come from the object's flags, not from its C++ type or from which controller it
    // has.
    worm.isWormHead = (head.GetFlags() & Game::FlagWormHead) != 0;
    worm.playerDriven = (head.GetFlags() & Game::FlagPlayerDriven) != 0;
    worm.size = ToFloat(head.GetSize());
    worm.targetSize = ToFloat(head.GetWantedSize());
    worm.headSegments = head.GetSegmentCount();
    const Game::WormBody& body = head.GetBody();
    worm.bodySegments = body.GetSegmentCount();
    worm.tailCut = body.IsCut();
    worm.speed = ToFloat(head.GetSpeed());
    worm.acceleration = ToFloat(head.GetAcceleration());
    worm.baseSpeed = ToFloat(body.GetTopSpeed());
    worm.sharpTurn = head.IsFreeTurnMode();
    const Game::WormGrowth& growth = head.GetGrowth();
    worm.mass = {ToFloat(growth.GetBodyMass()), ToFloat(growth.GetStore())};
    worm.growMultiplier = growMultiplier;
    worm.eggReadiness = ToFloat(head.GetEggLayer().GetShownReadiness());
    // A head without a player controller keeps 0 in these fields, which draws as no charge, no
    // pulse and no falling egg.
    if (const Game::WormControllerPlayer* player = head.GetPlayerController())
    {
        worm.adrenalineCharge = ToFloat(player->GetAdrenaline());
        worm.adrenalineUse = ToFloat(player->GetReadyPulse());
        worm.eggPulse = ToFloat(player->GetEggPulse());
        worm.eggWobble = ToFloat(player->GetEggHintShown());
        worm.eggDrop = ToFloat(player->GetAfterPushTime());
    }
    if (const Game::WormControllerAI* computer = head.GetComputerController())
        worm.aiTurn = computer->GetSide();
    // Entries keep their order, and those whose food is gone are still passed on with live false
    // and progress 0. DrawStomachBars relies on this: it counts the gone items at the front to
    // move the remaining bars.
    for (const Game::WormStomach::Entry& entry : head.GetStomach().GetEntries())
    {
        const auto* food = entry.link ? dynamic_cast<const Game::Food*>(entry.link->object) : nullptr;
        worm.stomach.push_back({food != nullptr, food ? ToFloat(food->GetProgress()) : 0, ToFloat(entry.mass)});
    }
    return worm;
}
} // namespace Vermora::Render
