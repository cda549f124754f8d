/*
 * Builds a crowded, repeatable scene from constant tables and drives it with a looping input
 * pattern. The terrain and ramp are made directly in the engine, while worms, creatures and
 * devices are first written as level XML and then passed to the engine's object reader. Lamps and
 * displays are switched afterwards by name, so they must have been read by then. Each tick applies
 * the inputs due in the current period and then advances the engine by one step.
 */
#include "bench/game/BusyLevel.h"

#include "game/Box.h"
#include "game/ILevelScript.h"
#include "game/level/LevelFormat.h"
#include "game/level/Ramp.h"
#include "game/Viewport.h"
#include "game/objects/base/Controllable.h"

#include <tinyxml2.h>

#include <cstdio>
#include <iterator>
#include <memory>
#include <string>

namespace Vermora::Game::Bench
{

namespace
{

constexpr int32_t Columns = 24;
constexpr int32_t Rows = 16;
constexpr int32_t CellSize = 240;             // world units, terrain and ramp cells
// 24 * 240 = 5760 units wide; the height comes to 16 * 240 = 3840.
constexpr int32_t Width = Columns * CellSize; // world units
constexpr int32_t Height = Rows * CellSize;
constexpr int32_t Margin = 480;      // keeps creatures off the ramp frame
constexpr int32_t FullCircle = 6283; // thousandths of a radian

// The level variables of a level like the first one, whose script only counts: the back
// layer ticks, jumping and adrenaline are on, egg laying is off.
class BusyLevelScript : public ILevelScript
{
public:
    void CallProcessTick() override {}
    void CallProgressInfo() override {}
    void CallWatchEvent(const std::string&, int32_t, const std::string&, int32_t, const std::string&) override {}

    int32_t GetLowerLevel() const override { return 0; }
    bool IsMapWithoutPlayer() const override { return false; }
    zloat GetWormGrowMultiplier() const override { return ZloatFromInt(1); }
    bool IsDumbWormsMode() const override { return false; }
    bool IsAdrenalineEnabled() const override { return true; }
    bool IsJumpingEnabled() const override { return true; }
    bool IsEggLayingEnabled() const override { return false; }
};

struct CreatureShare
{
    const char* kind;
    int32_t count;
};

constexpr CreatureShare CreatureShares[] = {
    {"aphid", 50},     {"red-aphid", 20}, {"white-aphid", 10}, {"flea", 30},  {"fly", 30},
    {"green-bug", 20}, {"red-bug", 15},   {"fire-bug", 10},    {"larva", 15},
};

// Evaluated at compile time for the check below: 50 + 20 + 10 + 30 + 30 + 20 + 15 + 10 + 15 = 200.
constexpr int32_t CreatureTotal()
{
    int32_t total = 0;
    for (const CreatureShare& share : CreatureShares)
        total += share.count;
    return total;
}

// Changing a share without the class constant stops the build, so the advertised count cannot
// drift from the table.
static_assert(CreatureTotal() == BusyLevel::Creatures);

// Heads start in the four quarters; each body lies behind its head along the heading.
struct WormStart
{
    const char* kind;
    int32_t x;
    int32_t y;
    int32_t direction; // thousandths of a radian
    int32_t backX;     // unit step from the head towards the tail
    int32_t backY;
};

// The back step must be the opposite of the heading and is kept in line by hand: heading 3142
// (half a turn) points to negative x, so the tail lies towards positive x.
constexpr WormStart WormStarts[] = {
    {"black-worm", 2400, 1200, 0, -1, 0},
    {"green-worm", 3360, 2640, 3142, 1, 0},
    {"red-worm", 4320, 1440, 1571, 0, -1},
    {"black-worm", 1440, 2400, 4712, 0, 1},
};

static_assert(std::size(WormStarts) == BusyLevel::Worms);

// Something placed under a name. For lamps and displays the name is also the key by which Build
// sets their state after reading.
struct Device
{
    const char* kind;
    const char* name;
    int32_t x;
    int32_t y;
    int32_t direction; // thousandths of a radian
};

constexpr Device Devices[] = {
    {"aphid-farm", "feeder1", 1200, 960, 0}, {"red-aphid-farm", "feeder2", 4560, 960, 0},
    {"flea-farm", "feeder3", 1200, 2880, 0}, {"green-bug-farm", "feeder4", 4560, 2880, 0},
    {"sprayer", "sprayer1", 2880, 720, 0},   {"sprayer", "sprayer2", 1920, 1920, 0},
    {"sprayer", "sprayer3", 3840, 1920, 0},
};

// Wall lamps facing into the level, as the level script switches them.
struct LampPlace
{
    Device device;
    uint8_t mode; // 0 lit, 2 blinking
};

constexpr LampPlace Lamps[] = {
    {{"lamp", "lamp1", 2880, 300, 1571}, 0},
    {{"lamp", "lamp2", 2880, 3540, 4712}, 2},
    {{"lamp", "lamp3", 300, 1920, 0}, 0},
    {{"lamp", "lamp4", 5460, 1920, 3142}, 2},
};

constexpr int32_t DisplayWidth = 480;
constexpr int32_t DisplayHeight = 240;

constexpr Device Displays[] = {
    {"display", "display1", 2160, 1560, 0},
    {"display", "display2", 3120, 2040, 0},
};

// Terrain patches over the mud the grid is filled with: dirt, grass and a metal floor.
struct TerrainPatch
{
    // Both the first and the last column and row belong to the patch.
    int32_t terrain;
    int32_t firstColumn;
    int32_t firstRow;
    int32_t lastColumn;
    int32_t lastRow;
};

// Painted in order, so a later patch wins where two overlap. The second lies inside the first and
// leaves a border one cell wide; the last takes column 13, rows 8 and 9, from the third.
constexpr TerrainPatch TerrainPatches[] = {
    {5, 2, 2, 9, 7}, {6, 3, 3, 8, 6}, {5, 13, 8, 21, 13}, {6, 15, 9, 19, 12}, {1, 10, 6, 13, 9},
};

// Ramp lamps and humidifiers on side cells of the frame.
struct RampObject
{
    int32_t column;
    int32_t row;
    // True for a lamp, false for a humidifier.
    bool lamp;
};

// Entries must name cells of the outer ring, the only ones where BuildRamp places pieces.
constexpr RampObject RampObjects[] = {
    {4, 0, true},         {12, 0, true}, {20, 0, true},           {4, Rows - 1, true},
    {20, Rows - 1, true}, {0, 8, false}, {Columns - 1, 8, false},
};

// Level-file text of a value in thousandths: "1200.000".
std::string Thousandths(int32_t value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%d.%03d", value / 1000, value % 1000);
    return text;
}

// Takes whole world units. The factor of 1000 is applied in 32 bits, which holds for coordinates
// up to about 2.1 million, far beyond this level.
void SetPoint(tinyxml2::XMLElement& element, int32_t x, int32_t y)
{
    element.SetAttribute(LevelFormat::XAttribute, Thousandths(x * 1000).c_str());
    element.SetAttribute(LevelFormat::YAttribute, Thousandths(y * 1000).c_str());
}

// The new element belongs to the layer's document, so the returned reference is good only while
// that document lives.
tinyxml2::XMLElement& AddObject(tinyxml2::XMLElement& layer, const char* kind, int32_t x, int32_t y, int32_t direction)
{
    tinyxml2::XMLElement& object = *layer.InsertNewChildElement(LevelFormat::ObjectElement);
    object.SetAttribute(LevelFormat::KindAttribute, kind);
    SetPoint(object, x, y);
    object.SetAttribute(LevelFormat::DirectionAttribute, Thousandths(direction).c_str());
    object.SetAttribute(LevelFormat::SizeAttribute, "1.000");
    return object;
}

// Every cell is reset first, then the patches change the terrain number alone and leave the
// default tile in place.
void PaintTerrain(Layer& front)
{
    for (TerrainCell& cell : front.terrain)
        cell = TerrainCell{LevelFormat::FrontTerrainDefault, LevelFormat::TileDefault};
    for (const TerrainPatch& patch : TerrainPatches)
        for (int32_t column = patch.firstColumn; column <= patch.lastColumn; ++column)
            for (int32_t row = patch.firstRow; row <= patch.lastRow; ++row)
                front.Terrain(column, row).terrain = patch.terrain;
}

void BuildRamp(GameEngine& engine)
{
    Ramp ramp(engine, Columns, Rows);
    ramp.Clear();
    for (int32_t column = 0; column < Columns; ++column)
    {
        ramp.PlacePiece(column, 0);
        ramp.PlacePiece(column, Rows - 1);
    }
    // The top and bottom rows already include the corners, so the sides run from row 1 to row 14
    // and no cell gets two pieces. The frame has 2 * 24 + 2 * 14 = 76 pieces.
    for (int32_t row = 1; row + 1 < Rows; ++row)
    {
        ramp.PlacePiece(0, row);
        ramp.PlacePiece(Columns - 1, row);
    }
    for (const RampObject& object : RampObjects)
    {
        if (object.lamp)
            ramp.PlaceLamp(object.column, object.row);
        else
            ramp.PlaceHumidifier(object.column, object.row);
    }
}

void AddWorms(tinyxml2::XMLElement& layer)
{
    // Only the first entry of the table is marked as player 1; reordering the table changes which
    // worm the inputs drive.
    bool first = true;
    for (const WormStart& start : WormStarts)
    {
        tinyxml2::XMLElement& worm = AddObject(layer, start.kind, start.x, start.y, start.direction);
        // Replaces the size of 1.000 that AddObject has just written.
        worm.SetAttribute(LevelFormat::SizeAttribute, "0.175");
        worm.SetAttribute(LevelFormat::LengthAttribute, BusyLevel::WormLength);
        if (first)
            worm.SetAttribute(LevelFormat::Player1Attribute, "true");
        first = false;
        // Two points give the body its line; the reader extends it past the last one.
        tinyxml2::XMLElement& path = *worm.InsertNewChildElement(LevelFormat::PathElement);
        // Step 0 is the head itself and step 1 a point 60 world units behind it: for the first
        // worm (2400, 1200) and (2340, 1200). This 60 is a distance, not the segment count.
        for (int32_t step = 0; step < 2; ++step)
            SetPoint(*path.InsertNewChildElement(LevelFormat::PointElement), start.x + start.backX * 60 * step,
                     start.y + start.backY * 60 * step);
        worm.InsertNewChildElement(LevelFormat::RouteElement);
    }
}

void AddCreatures(GameEngine& engine, tinyxml2::XMLElement& layer)
{
    for (const CreatureShare& share : CreatureShares)
        for (int32_t i = 0; i < share.count; ++i)
        {
            // Each creature draws x, y, direction and speed in this order, in separate statements.
            // Adding, removing or reordering a draw shifts the later ones and gives a different
            // scene. x runs from 480 to 5279.
            int32_t x = Margin + engine.Random(Width - 2 * Margin);
            int32_t y = Margin + engine.Random(Height - 2 * Margin);
            tinyxml2::XMLElement& creature = AddObject(layer, share.kind, x, y, engine.Random(FullCircle));
            // Speed factors 0.4 to 1: a walker given none stands still.
            creature.SetAttribute(LevelFormat::SpeedAttribute, Thousandths(400 + engine.Random(601)).c_str());
        }
}

tinyxml2::XMLElement& AddNamed(tinyxml2::XMLElement& layer, const Device& device)
{
    tinyxml2::XMLElement& object = AddObject(layer, device.kind, device.x, device.y, device.direction);
    object.SetAttribute(LevelFormat::NameAttribute, device.name);
    return object;
}

void AddDevices(tinyxml2::XMLElement& layer)
{
    for (const Device& device : Devices)
        AddNamed(layer, device);
    for (const LampPlace& lamp : Lamps)
        AddNamed(layer, lamp.device);
    // Displays are the only devices here that also carry a width and a height.
    for (const Device& display : Displays)
    {
        tinyxml2::XMLElement& object = AddNamed(layer, display);
        object.SetAttribute(LevelFormat::WidthAttribute, Thousandths(DisplayWidth * 1000).c_str());
        object.SetAttribute(LevelFormat::HeightAttribute, Thousandths(DisplayHeight * 1000).c_str());
    }
}

// Player 1's inputs over one period: from this tick on, the input is held or released.
struct InputChange
{
    // Tick within the period, from 0 to 239; an entry outside that range would not be applied.
    int32_t tick;
    int32_t input;
    bool held;
};

constexpr int32_t InputPeriod = 240; // ticks: 4 s

// Entries for the same tick are applied in table order. Input 1 is held from 0 to 209, released,
// and held again from 225 across the wrap, where the entry for tick 0 sets it once more.
constexpr InputChange Inputs[] = {
    {0, 1, true},   {30, 2, true},   {75, 2, false},  {120, 3, true}, {150, 3, false}, {160, 5, true},  {165, 5, false},
    {180, 4, true}, {200, 4, false}, {210, 1, false}, {225, 1, true}, {225, 2, true},  {235, 2, false},
};

} // namespace

BusyLevel::BusyLevel(IViewer* viewer)
{
    if (viewer)
        engine.SetViewer(viewer);
    Build();
}

// The order matters: the box must exist before terrain, ramp and objects go into it, and the
// objects must be read before the viewport looks for the player or a device is addressed by name.
void BusyLevel::Build()
{
    Box& box = engine.CreateBox(ZloatFromInt(Width), ZloatFromInt(Height), std::make_unique<BusyLevelScript>());
    PaintTerrain(box.front);
    BuildRamp(engine);

    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement& objects = *document.NewElement(LevelFormat::FrontObjectsElement);
    // The element is linked into the document before it is filled; the document then owns the
    // whole tree and frees it when Build returns.
    document.InsertEndChild(&objects);
    AddWorms(objects);
    AddCreatures(engine, objects);
    AddDevices(objects);
    engine.ReadObjects(objects);

    engine.GetViewport().SetBox(&box);
    // Player 0 here is the worm marked with the player 1 attribute, which exists only once the
    // objects have been read.
    engine.GetViewport().CenterOnPlayer(0);
    for (const LampPlace& lamp : Lamps)
        engine.SetLampState(lamp.device.name, lamp.mode);
    for (const Device& display : Displays)
        engine.SetDisplayState(display.name, 1, "Green aphids left: 50", 0);
    engine.SetPaused(false);
}

void BusyLevel::Tick()
{
    // Tick 250 has phase 10, so the pattern repeats without a seam in the count.
    int32_t phase = tick % InputPeriod;
    // With no player creature, or one that takes no inputs, the cast gives null: the inputs are
    // passed over and the engine still ticks.
    if (auto* player = dynamic_cast<Controllable*>(engine.GetPlayerCreature()))
        for (const InputChange& change : Inputs)
            if (change.tick == phase)
                player->SetPendingInput(change.input, change.held);
    // Runs after the inputs are set, so that they are already pending when this step is worked
    // out.
    engine.Tick(Step);
    ++tick;
}

int32_t BusyLevel::FrontObjectCount() const
{
    return int32_t(engine.GetBox()->front.objects.size());
}

// Walks the whole front layer on each call, so it is better kept out of timed loops.
int32_t BusyLevel::SegmentCount() const
{
    int32_t count = 0;
    for (const Object* object : engine.GetBox()->front.objects)
        count += object->GetKind() == WORMSEGMENT ? 1 : 0;
    return count;
}

} // namespace Vermora::Game::Bench
