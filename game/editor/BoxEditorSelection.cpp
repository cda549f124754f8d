/*
 * Finds what a click selects and acts on the selected object. Pick tries route points first, then
 * the objects under the point, where a part is either passed over or stands for the object it
 * belongs to. The other actions work on that selection, which is held as a watcher, and refuse one
 * that has left the world. Deleting takes the object's parts along, and both picking and deleting
 * queue an event for the view.
 */
#include "game/editor/BoxEditor.h"

#include "game/Box.h"
#include "game/GameEngine.h"
#include "game/objects/creatures/Bug.h"
#include "game/objects/creatures/BugBody.h"
#include "game/objects/creatures/BugHead.h"
#include "game/objects/devices/Feeder.h"
#include "game/objects/creatures/LarvaHead.h"
#include "game/objects/devices/Light.h"
#include "game/objects/devices/Sprayer.h"
#include "game/objects/devices/SprayerBase.h"
#include "game/objects/worm/WormBody.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormSegment.h"

namespace Vermora::Game {

namespace {

// Targeting and eating modes the computer-mode button steps through.
constexpr int32_t TargetNoWorms = 0;
constexpr int32_t TargetNoLiveWorms = 1;
constexpr int32_t TargetAnyWorms = 2;
constexpr int32_t TargetOtherColors = 3;
constexpr int32_t TargetPlayerAndOtherColors = 4;
constexpr int32_t EatNoWorms = 0;
constexpr int32_t EatAnyWorms = 1;
constexpr int32_t EatOtherColors = 2;

// The object a click on the found one selects, or null for parts that are never picked.
Object* PickedFor(Object& found)
{
    // Kinds in this list are passed over, so the click goes to whatever else lies under the point.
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
    // A lamp's light gives way to the lamp itself; other lights can be picked.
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
    // Pointers are gathered before anything is removed, so the removals do not run while a worm's
    // segment list is being walked.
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
    } else if (object.HasFlag(FlagFeeder)) {
        auto* feeder = dynamic_cast<Feeder*>(&object);
        // The feeder is tested in the loop condition, so a failed cast gives no parts.
        for (int32_t i = 0; feeder && i < Feeder::StandCount; ++i)
            if (Object* stand = feeder->GetStand(i))
                parts.push_back(stand);
    } else if (object.GetKind() == LARVAHEAD) {
        auto& larva = static_cast<LarvaHead&>(object);
        // Part 0 is left out; DeleteSelected removes the larva object itself after its parts.
        for (int i = 1; i < LarvaHead::PartCount; ++i)
            if (LarvaPart* part = larva.GetPart(i))
                parts.push_back(part);
    }
    return parts;
}

} // namespace

void BoxEditor::Pick(zloat x, zloat y)
{
    // Kept for the comparison at the end: picking the same object again, or another route point of
    // the same worm, queues no event.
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
            // The smallest object wins, so one lying on a larger one can be reached. With extents
            // 200, 40 and 40 the third is chosen, since a tie goes to the later one. The test of
            // best comes first because bestExtent means nothing until then.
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
    // The reach is a square: an offset of (10, -10) hits and (11, 0) misses. The first hit in list
    // order is taken, not the nearest, and its worm becomes the selection even if another was
    // selected before.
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

void BoxEditor::AssignSelectedToPlayer(int32_t player)
{
    if ((player != 1 && player != 2) || !box)
        return;
    // A selection that has left the world is refused rather than taken for none.
    if (selected && !LiveSelection())
        return;
    Object* object = GetSelected();
    // With nothing selected the handle is null, which clears the player.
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
        // Targeting steps from 2 to 3 to 4 and back to 2, and a value outside this round also
        // leads to 2. Eating follows it: any worms at 2, other colours at 3 and 4.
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
    // The player handles are released while the object can still be compared with them.
    if (IsPlayer(player1, *object))
        player1.reset();
    if (IsPlayer(player2, *object))
        player2.reset();
    // Each part through the service, so that what a part owns (a fire bug's light) goes too.
    for (Object* part : PartsOf(*object))
        engine.RemoveObject(part);
    engine.RemoveObject(object);
    // Carries out the removals queued above before the method returns; do not use object after
    // this call.
    engine.ProcessLayerRemovals();
    selected.reset();
    selectedRoutePoint = -1;
    Queue(EditorSelectionChanged);
}

} // namespace Vermora::Game
