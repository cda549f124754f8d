/*
 * Turns brush numbers into terrain indices and new objects. For creatures and devices the brush is
 * a position in a kind table; the kind then picks the class to construct, and where several
 * brushes share a kind, the brush number is looked at again for the variant. The builders only
 * create the object, with the engine as its owner service. Adding it to the engine is left to the
 * caller, as BoxEditor::Place does.
 */
#include "game/editor/EditorBrushes.h"

#include "game/GameEngine.h"
#include "game/objects/creatures/Aphid.h"
#include "game/objects/props/BerryRoot.h"
#include "game/objects/creatures/Blob.h"
#include "game/objects/devices/Display.h"
#include "game/objects/worm/Egg.h"
#include "game/objects/devices/Feeder.h"
#include "game/objects/creatures/FireBug.h"
#include "game/objects/creatures/Flea.h"
#include "game/objects/devices/FloorHumidifier.h"
#include "game/objects/devices/FloorReel.h"
#include "game/objects/devices/FloorTube.h"
#include "game/objects/creatures/Fly.h"
#include "game/objects/creatures/GreenBug.h"
#include "game/objects/devices/Lamp.h"
#include "game/objects/creatures/LarvaHead.h"
#include "game/objects/devices/Light.h"
#include "game/objects/creatures/RedBug.h"
#include "game/objects/devices/Sprayer.h"
#include "game/objects/props/Stain.h"
#include "game/objects/devices/Tree.h"
#include "game/objects/devices/TriggerFeeder.h"
#include "game/objects/devices/Ventiduct.h"
#include "game/objects/devices/Ventipane.h"
#include "game/objects/worm/WormHead.h"

#include <array>
#include <cstdlib>

namespace Vermora::Game
{

namespace
{

constexpr int32_t TerrainBrushCount = 7;
constexpr int32_t StainVariations = 4;
// A new display starts as a square of its least extent, its corner this far up and left.
constexpr zloat DisplayStartExtent = ZloatFromInt(164);

// The position is the creature brush number. Brushes 0 and 1 are both berries, told apart by
// BlackBerryBrush, and brush 11 makes nothing; its entry keeps the eggs, worms and blob at 12 to
// 18.
constexpr std::array<ObjectKind, 19> CreatureKinds = {
    BERRYROOT, BERRYROOT, GREENAPHID, REDAPHID, WHITEAPHID, FLEA,          LARVAHEAD,     FLY,         FIREBUG, REDBUG,
    GREENBUG,  NOTHING,   WHITEEGG,   GREENEGG, REDEGG,     BLACKWORMHEAD, GREENWORMHEAD, REDWORMHEAD, BLOB};

// The position is the device brush number. Repeated kinds are variants of one object, and the
// constants below point at their positions, so inserting or moving an entry means changing those
// too.
constexpr std::array<ObjectKind, 33> DeviceKinds = {GREENAPHIDFEEDER,
                                                    REDAPHIDFEEDER,
                                                    WHITEAPHIDFEEDER,
                                                    REDBUGFEEDER,
                                                    GREENBUGFEEDER,
                                                    FLEAFEEDER,
                                                    TRIGGERFEEDER,
                                                    VENTIPANE,
                                                    VENTIDUCT,
                                                    VENTIPANE,
                                                    VENTIDUCT,
                                                    DISPLAY,
                                                    LAMP,
                                                    TREE,
                                                    TREE,
                                                    TREE,
                                                    TREE,
                                                    TREE,
                                                    TREE,
                                                    LIGHT,
                                                    LIGHT,
                                                    LIGHT,
                                                    LIGHT,
                                                    LIGHT,
                                                    LIGHT,
                                                    STAIN,
                                                    STAIN,
                                                    SPRAYER,
                                                    FLOORTUBE,
                                                    FLOORTUBE,
                                                    FLOORREEL,
                                                    FLOORREEL,
                                                    FLOORHUMIDIFIER};

// BlackBerryBrush is a position in CreatureKinds, the others are positions in DeviceKinds. A
// repeated kind that is not at its rusty or coloured position is the other variant: ventipane 7 is
// plain and 9 rusty, stain 25 is coloured and 26 is not.
constexpr int32_t BlackBerryBrush = 1;
constexpr int32_t RustyVentipaneBrush = 9;
constexpr int32_t RustyVentiductBrush = 10;
constexpr int32_t FirstTreeBrush = 13;
constexpr int32_t FirstLightBrush = 19;
constexpr int32_t ColouredStainBrush = 25;
constexpr int32_t RustyFloorTubeBrush = 29;
constexpr int32_t RustyFloorReelBrush = 31;

// The sign is tested before the cast, because -1, the value for no brush, would turn into a huge
// index. Anything outside the table becomes NOTHING, for which the builders return null.
template <size_t N> ObjectKind KindOf(const std::array<ObjectKind, N>& kinds, int32_t brush)
{
    return brush >= 0 && size_t(brush) < N ? kinds[size_t(brush)] : NOTHING;
}

// Terrains 0, 5 and 6 are soil; 1 and 2 plain metal; 3 and 4 rusty metal.
bool IsSoil(int32_t terrain)
{
    return terrain == 0 || terrain == 5 || terrain == 6;
}

// A vent goes without a mount only on metal of its own sort. On terrain 1 a plain vent has none
// but a rusty one does; on terrain 3 it is the other way round, and on soil both are mounted.
bool IsVentMounted(bool rusty, int32_t terrain)
{
    return rusty ? terrain != 3 && terrain != 4 : terrain != 1 && terrain != 2;
}

} // namespace

// Brushes -1 and 0 end up as terrain 0 as well, so a caller has to sort out "no brush" and
// variation cycling first, as StartPainting and PaintAt do.
int32_t TerrainOfBrush(int32_t brush)
{
    return brush >= 1 && brush <= TerrainBrushCount ? brush - 1 : 0;
}

Object* BuildCreature(GameEngine& engine, int32_t brush, zloat x, zloat y)
{
    // The kind is looked up once and goes into the parameters as well as the switch, so the object
    // and its class agree. The three zeros leave everything beyond kind and position at its start
    // value.
    ObjectKind kind = KindOf(CreatureKinds, brush);
    ObjectParams params(kind, x, y, zloat(), zloat(), zloat());
    IObjectService* owner = &engine;
    switch (kind)
    {
    // The three worm colours share one class and differ only in the kind held by params. The body
    // is made in the engine's current layer, so that layer has to be set before this call.
    case BLACKWORMHEAD:
    case GREENWORMHEAD:
    case REDWORMHEAD:
    {
        auto* head = new WormHead(params, owner, false, false);
        head->SetPosition(x, y);
        return head;
    }
    case BERRYROOT:
        // The last argument is the berry variant, 1 for black and 0 for red, the same numbers the
        // level file's kind table uses.
        return new BerryRoot(params, owner, true, brush == BlackBerryBrush ? 1 : 0);
    case GREENAPHID:
    case REDAPHID:
    case WHITEAPHID:
        return new Aphid(params, owner, false);
    case FLEA:
        return new Flea(params, owner, false);
    case FLY:
        return new Fly(params, owner, false);
    case FIREBUG:
        return new FireBug(params, owner, false);
    case REDBUG:
        return new RedBug(params, owner, false);
    case GREENBUG:
        return new GreenBug(params, owner, false);
    case WHITEEGG:
    case GREENEGG:
    case REDEGG:
        return new Egg(kind, params, owner, false, nullptr);
    case LARVAHEAD:
        return new LarvaHead(params, owner, nullptr);
    case BLOB:
        return new Blob(params, owner, false, false);
    // Reached for NOTHING, which stands for brush 11 and for any number outside the table.
    default:
        return nullptr;
    }
}

Object* BuildDevice(GameEngine& engine, int32_t brush, zloat x, zloat y, int32_t terrain)
{
    ObjectKind kind = KindOf(DeviceKinds, brush);
    ObjectParams params(kind, x, y, zloat(), zloat(), zloat());
    IObjectService* owner = &engine;
    switch (kind)
    {
    case VENTIPANE:
    {
        // The brush alone decides between rusty and plain; the terrain then only decides whether
        // this sort of vent needs a mount.
        bool rusty = brush == RustyVentipaneBrush;
        return new Ventipane(params, owner, rusty, IsVentMounted(rusty, terrain));
    }
    case VENTIDUCT:
    {
        bool rusty = brush == RustyVentiductBrush;
        return new Ventiduct(params, owner, rusty, IsVentMounted(rusty, terrain));
    }
    case GREENAPHIDFEEDER:
    case REDAPHIDFEEDER:
    case WHITEAPHIDFEEDER:
    case REDBUGFEEDER:
    case GREENBUGFEEDER:
    case FLEAFEEDER:
        return new Feeder(kind, params, owner);
    case TRIGGERFEEDER:
        return new TriggerFeeder(params, owner);
    case LAMP:
    {
        auto* lamp = new Lamp(params, owner);
        // The light is fetched through a pointer that can be null, so it is tested before its
        // brightness is set to 1.
        if (Light* light = lamp->GetLight())
            light->SetBrightness(ZloatFromInt(1));
        return lamp;
    }
    case SPRAYER:
        return new Sprayer(params, owner);
    case FLOORHUMIDIFIER:
        return new FloorHumidifier(params, owner);
    case TREE:
        // Brushes 13 to 18 become tree types 0 to 5, so brush 16 gives type 3, the first live
        // tree. The last argument asks for a pot wherever the ground is not soil, for example on
        // terrain 2.
        return CreateTree(brush - FirstTreeBrush, params, owner, !IsSoil(terrain));
    case LIGHT:
        // Brushes 19 to 24 become light colours 0 to 5: brush 22 gives colour 3, which level files
        // call "red-light".
        return new Light(params, owner, brush - FirstLightBrush, nullptr);
    case DISPLAY:
        // The shift has to reach params before the constructor reads them: a click at (1000, 1000)
        // puts the corner at (836, 836).
        params.x = x - DisplayStartExtent;
        params.y = y - DisplayStartExtent;
        return new Display(params, owner, DisplayStartExtent, DisplayStartExtent, true, false);
    case STAIN:
        // The remainder picks a variation from 0 to 3, so repeated clicks with one stain brush can
        // give different shapes.
        return new Stain(params, owner, std::rand() % StainVariations, brush == ColouredStainBrush);
    case FLOORTUBE:
        return new FloorTube(params, owner, brush == RustyFloorTubeBrush);
    case FLOORREEL:
        return new FloorReel(params, owner, brush == RustyFloorReelBrush);
    default:
        return nullptr;
    }
}

} // namespace Vermora::Game
