/*
 * Sorts the visible objects into the drawing layers by kind and state. Gather empties the lists
 * and passes each object of the visible cells to GatherObject, which updates its view and adds it
 * to one or more layers. Devices can also be reached through an anchor or base lying in another
 * cell, so they are drawn when only that part is visible. The gathered marks keep such a pair from
 * being listed twice, whichever of the two is met first.
 */
#include "render/scene/LayersView.h"

#include "common/Exception.h"
#include "game/objects/base/Anchor.h"
#include "game/Layer.h"
#include "game/objects/creatures/BugPart.h"
#include "game/objects/devices/Display.h"
#include "game/objects/devices/DisplayStand.h"
#include "game/objects/worm/Egg.h"
#include "game/objects/creatures/Flea.h"
#include "game/objects/creatures/Fly.h"
#include "game/objects/devices/Lamp.h"
#include "game/objects/devices/Light.h"
#include "game/objects/props/Puddle.h"
#include "game/objects/devices/Sprayer.h"
#include "game/objects/devices/SprayerBase.h"
#include "game/objects/devices/Tree.h"
#include "render/scene/ObjectView.h"
#include "render/scene/VisibleCells.h"

namespace Vermora::Render
{
namespace
{
// Something that is not food counts as not swallowed.
bool IsSwallowed(const Game::Object& object)
{
    const auto* food = dynamic_cast<const Game::Food*>(&object);
    return food && food->IsInMouth();
}

// Call only for a flea or a fly: every kind other than FLEA is cast to Fly unchecked.
bool IsInTheAir(const Game::Object& object)
{
    if (object.GetKind() == Game::FLEA)
        return static_cast<const Game::Flea&>(object).IsJumping();
    return static_cast<const Game::Fly&>(object).IsFlying();
}

// Marks the object; answers false when it was marked already.
bool Mark(Game::Object* object)
{
    // Null answers false like a marked object, so a lamp, tree or stand without an anchor is not
    // listed where the answer is tested.
    if (!object || object->gathered)
        return false;
    object->gathered = true;
    return true;
}

// A display has an anchor at each of its four corners; marking them all stops the others from
// listing it again.
void MarkDisplayAnchors(Game::Display& display)
{
    for (int32_t corner = 0; corner < 4; ++corner)
        Mark(display.GetAnchor(corner));
}
} // namespace

void LayersView::ForEachVisibleObject(const std::function<void(Game::Object&)>& visit)
{
    VisibleCells{layer, x0, y0, x1, y1}.ForEachObject(visit);
}

// The object needs a view, since the pointer is stored untested and later used by sorting and
// drawing; callers check it first.
void LayersView::Add(int32_t index, Game::Object& object)
{
    layers[size_t(index)].views.push_back(static_cast<ObjectView*>(object.view));
}

void LayersView::Gather()
{
    for (DrawingLayer& drawing : layers)
        drawing.views.clear();
    // The lists are already empty here, so without an object layer no pointers from the last frame
    // remain.
    if (!layer)
        return;
    ForEachVisibleObject([this](Game::Object& object) { GatherObject(object); });
}

// Lists a device met through its anchor, even when the device's own cell is not visible. A device
// already gathered is left alone, and kinds not named here are listed only when met themselves.
void LayersView::GatherAnchored(Game::Object& anchored)
{
    using namespace Game;
    if (anchored.gathered || !anchored.view)
        return;
    switch (anchored.GetKind())
    {
    case LAMP:
    case TREE:
        // The device itself still lists its other layers when met; only layer 18 comes from the anchor.
        static_cast<ObjectView*>(anchored.view)->Update();
        Add(18, anchored);
        return;
    case DISPLAY:
        // Marked by hand, because it was reached through the anchor and not by the visit;
        // otherwise its own cell would list it again.
        anchored.gathered = true;
        static_cast<ObjectView*>(anchored.view)->Update();
        Add(19, anchored);
        MarkDisplayAnchors(static_cast<Display&>(anchored));
        return;
    case DISPLAYSTAND:
        anchored.gathered = true;
        static_cast<ObjectView*>(anchored.view)->Update();
        Add(3, anchored);
        Add(18, anchored);
        Add(21, anchored);
        return;
    default: return;
    }
}

void LayersView::GatherObject(Game::Object& object)
{
    using namespace Game;
    const ObjectKind kind = object.GetKind();
    // Anchors and sprayer bases are handled before the view test, because they only lead to
    // another object and their own view is not used.
    if (kind == ANCHOR)
    {
        GatherAnchored(static_cast<AnchorBase&>(object).GetAnchoredObject());
        return;
    }
    if (kind == SPRAYERBASE)
    {
        Sprayer& sprayer = static_cast<SprayerBase&>(object).GetSprayer();
        if (Mark(&sprayer) && sprayer.view)
        {
            static_cast<ObjectView*>(sprayer.view)->Update();
            Add(19, sprayer);
        }
        return;
    }
    // An object without a view is passed over, even if its kind is unknown to the switch below.
    if (!object.view)
        return;
    // The view is updated before it is listed, so sorting and drawing work with this frame's
    // state.
    static_cast<ObjectView*>(object.view)->Update();
    switch (kind)
    {
    case BLACKWORMHEAD:
    case GREENWORMHEAD:
    case REDWORMHEAD:
        Add(7, object);
        // Swallowed worm parts go to 9 and 10, below 12 and 13, so they are drawn under the worms
        // that are not swallowed. Blobs do the same with 11 and 16.
        Add(IsSwallowed(object) ? 10 : 13, object);
        return;
    case WORMSEGMENT:
        Add(7, object);
        Add(IsSwallowed(object) ? 9 : 12, object);
        return;
    case LARVAHEAD:
    case LARVASEGMENT:
        Add(7, object);
        Add(8, object);
        return;
    case BERRY: Add(6, object); return;
    case GREENBUGHEAD:
    case GREENBUGBODY:
    case REDBUGHEAD:
    case REDBUGBODY:
    case FIREBUGHEAD:
    case FIREBUGBODY:
        // A part that still belongs to a bug is not listed; one without a bug falls through and is
        // drawn like a whole insect.
        if (static_cast<BugPart&>(object).GetBug())
            return;
        [[fallthrough]];
    case GREENAPHID:
    case REDAPHID:
    case WHITEAPHID:
    case GREENBUG:
    case REDBUG:
    case FIREBUG:
    case BLOBDROP:
        Add(4, object);
        Add(6, object);
        return;
    case FLEA:
    case FLY:
        // In the air they move from 4 and 6 to 18 and 23, which are drawn after the worms' layers.
        // One caught in a mouth stays in the low layers even if it still counts as flying.
        if (IsInTheAir(object) && !IsSwallowed(object))
        {
            Add(18, object);
            Add(23, object);
        }
        else
        {
            Add(4, object);
            Add(6, object);
        }
        return;
    // Colour 6 goes to the layer composed at half alpha, the others to the one at full alpha.
    case PUDDLE: Add(static_cast<Puddle&>(object).GetColour() == 6 ? 1 : 2, object); return;
    case DROP:
        Add(18, object);
        Add(15, object);
        return;
    case REDEGG:
    case GREENEGG:
    case WHITEEGG:
        if (static_cast<Egg&>(object).IsCracked() && !IsSwallowed(object))
        {
            Add(14, object);
            Add(15, object);
        }
        else
        {
            Add(4, object);
            Add(6, object);
        }
        return;
    case BERRYROOT:
    case VENTIDUCT:
    case STAIN:
    case DUST: Add(3, object); return;
    case VENTIPANE:
    case FLOORREEL:
    case FLOORTUBE: Add(0, object); return;
    case REDBUGFEEDER:
    case GREENBUGFEEDER:
    case GREENAPHIDFEEDER:
    case REDAPHIDFEEDER:
    case WHITEAPHIDFEEDER:
    case FLEAFEEDER:
    case TRIGGERFEEDER:
        Add(3, object);
        Add(17, object);
        return;
    case FLOORHUMIDIFIER: Add(17, object); return;
    case LAMP:
        Add(3, object);
        // False when the anchor was met first, as it has then listed layer 18 already. Marking it
        // here keeps a later visit from adding that layer again.
        if (Mark(static_cast<Lamp&>(object).GetAnchor()))
            Add(18, object);
        Add(21, object);
        return;
    // A lamp's light is composed at 20, before the flying insects of 23; the light of other
    // devices at 24 covers them too.
    case LIGHT: Add(static_cast<Light&>(object).GetDeviceKind() == LAMP ? 20 : 24, object); return;
    case DISPLAY:
        Add(19, object);
        MarkDisplayAnchors(static_cast<Display&>(object));
        return;
    case DISPLAYSTAND:
        // If the anchor is already marked, it has listed the stand in all three layers, so nothing
        // is left to add.
        if (!Mark(static_cast<DisplayStand&>(object).GetAnchor()))
            return;
        Add(3, object);
        Add(18, object);
        Add(21, object);
        return;
    case TREE:
        if (static_cast<Tree&>(object).IsInPot())
            Add(3, object);
        if (Mark(static_cast<Tree&>(object).GetAnchor()))
            Add(18, object);
        Add(21, object);
        return;
    case BLOB: Add(IsSwallowed(object) ? 11 : 16, object); return;
    case SPRAYER:
        Add(19, object);
        Mark(static_cast<Sprayer&>(object).GetBase());
        return;
    // A new kind that has a view needs a case above, or the first visible one stops the frame with
    // this exception.
    default: throw Common::Exception("Unknown object drawing");
    }
}
} // namespace Vermora::Render
