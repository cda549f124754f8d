/*
 * Checks how a Box divides its front and back layers into cells and keeps objects filed in the
 * cells their bounds cover. Most tests add probes through an engine fixture, run Tick and compare
 * cell contents with the range recorded on the object. Moves and removals are checked after a
 * Tick, so a test that changes either must tick before it looks. The rest cover refused sizes, NaN
 * and huge positions, the watch lists and the deletion of everything a box holds.
 */
#include "game/Box.h"

#include "common/Exception.h"
#include "tests/game/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing {
namespace {

// Cell has no const overload to call here, hence the cast; the cell is just read.
bool FiledIn(const Layer& layer, const Object* object, int32_t column, int32_t row)
{
    const MapCell& cell = const_cast<Layer&>(layer).Cell(column, row);
    return std::find(cell.boundsObjects.begin(), cell.boundsObjects.end(), object) != cell.boundsObjects.end();
}

// Every object is in exactly the cells of its recorded ranges, once.
void ExpectFilingInvariant(Layer& layer)
{
    // Walks the whole grid instead of each object's range, so an object left behind in a cell it
    // has moved out of is found too.
    for (int32_t column = 0; column < layer.columns; ++column)
        for (int32_t row = 0; row < layer.rows; ++row) {
            MapCell& cell = layer.Cell(column, row);
            EXPECT_EQ(cell.boundsCount, int32_t(cell.boundsObjects.size()));
            // The counts and flags are stored beside the lists, so they have to change together
            // with them.
            EXPECT_EQ(cell.hasBoundsObjects, cell.boundsCount > 0);
            EXPECT_EQ(cell.hasDisplayObjects, cell.displayCount > 0);
            for (Object* object : layer.objects) {
                const CellRange& r = object->boundsCells;
                // An empty range has its last index below its first, such as columns 20 to 19. No
                // cell passes this test then, and the object must be filed nowhere.
                bool inside = column >= r.firstColumn && column <= r.lastColumn && row >= r.firstRow && row <= r.lastRow;
                // Counts rather than finds, so filing an object twice in one cell fails as well.
                EXPECT_EQ(std::count(cell.boundsObjects.begin(), cell.boundsObjects.end(), object), inside ? 1 : 0)
                    << object->GetName() << " cell " << column << "," << row;
            }
        }
}

TEST(Box, GridSizes)
{
    // Cells are 120 wide, so 2400 x 1920 gives 20 x 16 in front. The back layer has four more each
    // way, and terrain has half as many as its layer's cells.
    Box box(Z(2400), Z(1920), nullptr);
    EXPECT_EQ(box.front.columns, 20);
    EXPECT_EQ(box.front.rows, 16);
    EXPECT_EQ(box.back.columns, 24);
    EXPECT_EQ(box.back.rows, 20);
    EXPECT_EQ(box.front.terrainColumns, 10);
    EXPECT_EQ(box.front.terrainRows, 8);
    EXPECT_EQ(box.back.terrainColumns, 12);
    EXPECT_EQ(box.back.terrainRows, 10);
    // Part of a cell counts as a whole one: 121 needs two columns and 1 needs one row.
    Box odd(Z(121), Z(1), nullptr);
    EXPECT_EQ(odd.front.columns, 2);
    EXPECT_EQ(odd.front.rows, 1);
}

TEST(Box, RefusesEmptyOrNegativeSize)
{
    // A NaN with its sign bit set. Comparisons with NaN are false, so a check written as "refuse
    // if <= 0" would let it through. The last pair uses negative zero, which equals zero.
    const zloat nan = Bits(0xFFC00000);
    const std::pair<zloat, zloat> sizes[] = {{Z(0), Z(240)}, {Z(240), Z(0)}, {Z(-240), Z(240)}, {nan, Z(240)},
        {Bits(0x80000000), Z(240)}};
    for (const auto& [width, height] : sizes) {
        try {
            Box box(width, height, nullptr);
            ADD_FAILURE() << width.Bits() << " x " << height.Bits();
        } catch (const Common::Exception& e) {
            EXPECT_STREQ(e.what(), "Box width and height must be greater than 0");
        }
    }
}

TEST(Box, FilingAtCellEdges)
{
    struct Case {
        int32_t x, radius;
        CellRange columns;
        const char* what;
    };
    // Ranges read first column, first row, last column, last row; just the columns are compared.
    // At x 130 with radius 20 the bounds run from 110 to 150, columns 0 to 1. At -50 they run from
    // -55 to -45, which truncates towards zero to column 0. At -250 the right edge, -245, gives -2
    // while the first column is held at 0, so the range is empty.
    const Case cases[] = {
        {-50, 5, {0, 0, 0, 0}, "left of the origin still column 0"},
        {130, 5, {1, 0, 1, 0}, "inside column 1"},
        {130, 20, {0, 0, 1, 0}, "reaching back over 120"},
        {120, 0, {1, 0, 1, 0}, "exactly on the border"},
        {2390, 20, {19, 0, 19, 0}, "crossing the right edge clamps to the last column"},
        {2500, 20, {20, 0, 19, 0}, "wholly beyond the right edge: no cell"},
        {-250, 5, {0, 0, -2, 0}, "wholly beyond -120: no cell"},
    };
    for (const Case& c : cases) {
        EngineFixture world;
        ProbeObject& probe = world.Add(c.what, Z(c.x), Z(60), Z(c.radius));
        EXPECT_EQ(probe.boundsCells.firstColumn, c.columns.firstColumn) << c.what;
        EXPECT_EQ(probe.boundsCells.lastColumn, c.columns.lastColumn) << c.what;
        ExpectFilingInvariant(world.engine.GetBox()->front);
        // Probes filed in no cell have to survive a move and a removal too.
        probe.velocityX = Z(10);
        world.engine.Tick(Bits(0x3DCCCCCD));
        world.engine.RemoveObject(&probe);
        world.engine.Tick(Bits(0x3DCCCCCD));
        EXPECT_TRUE(world.engine.GetBox()->front.objects.empty()) << c.what;
    }
}

TEST(Box, MovingAcrossABorderRefilesAtTheEnd)
{
    EngineFixture world;
    ProbeObject& a = world.Add("a", Z(100), Z(60));
    ProbeObject& b = world.Add("b", Z(130), Z(60));
    ProbeObject& c = world.Add("c", Z(140), Z(60));
    Layer& front = world.engine.GetBox()->front;
    a.velocityX = Z(100); // 100 -> 110: stays in column 0
    // 0x3DCCCCCD is 0.1 in single precision, so a velocity of 100 moves the probe by 10.
    world.engine.Tick(Bits(0x3DCCCCCD));
    EXPECT_TRUE(FiledIn(front, &a, 0, 0));
    EXPECT_FALSE(FiledIn(front, &a, 1, 0));
    a.velocityX = Z(200); // 110 -> 130
    world.engine.Tick(Bits(0x3DCCCCCD));
    // The order matters: a probe entering a cell goes behind those already there.
    EXPECT_EQ(front.Cell(1, 0).boundsObjects, (std::vector<Object*>{&b, &c, &a}));
    EXPECT_TRUE(front.Cell(0, 0).boundsObjects.empty());
    EXPECT_FALSE(front.Cell(0, 0).hasBoundsObjects);
    ExpectFilingInvariant(front);
}

TEST(Box, RandomMovesKeepTheFilingInvariant)
{
    EngineFixture world(480, 480);
    std::vector<ProbeObject*> probes;
    // Radii run from 5 to 49, so on this 4 x 4 grid some probes cover several cells at once while
    // others fit in one.
    for (int32_t i = 0; i < 12; ++i)
        probes.push_back(&world.Add("p" + std::to_string(i), Z(40 * i), Z(30 * i), Z(5 + i * 4)));
    for (int32_t step = 0; step < 40; ++step) {
        for (ProbeObject* probe : probes) {
            probe->velocityX = ZloatFromInt(world.engine.Random(400) - 200);
            probe->velocityY = ZloatFromInt(world.engine.Random(400) - 200);
        }
        world.engine.Tick(Bits(0x3DCCCCCD));
        ExpectFilingInvariant(world.engine.GetBox()->front);
    }
}

TEST(Box, RemovingAMissingObjectRaises)
{
    MapCell cell;
    ProbeObject probe(ObjectParams(), nullptr, nullptr);
    EXPECT_THROW(
        {
            try {
                cell.RemoveBoundsObject(&probe);
            } catch (const Common::Exception& e) {
                EXPECT_STREQ(e.what(), "Remove object from bounds map error");
                // Rethrown so that EXPECT_THROW still sees the exception after its text has been
                // checked.
                throw;
            }
        },
        Common::Exception);
    EXPECT_THROW(
        {
            try {
                cell.RemoveDisplayObject(&probe);
            } catch (const Common::Exception& e) {
                EXPECT_STREQ(e.what(), "Remove object from display map error");
                throw;
            }
        },
        Common::Exception);
}

TEST(Box, CellLookupsClampNaNAndHugePositions)
{
    Box box(Z(480), Z(480), nullptr);
    const zloat nan = Bits(0x7FC00000);
    const zloat huge = Bits(0x7F7FFFFF);
    const zloat hugeNegative = Bits(0xFF7FFFFF);
    // The grid is 4 x 4 with terrain 2 x 2. A single lookup must return some cell, so NaN lands on
    // the last one; a range may be empty, and for NaN it is.
    EXPECT_EQ(&box.front.CellAt(nan, nan), &box.front.Cell(3, 3));
    EXPECT_EQ(&box.front.CellAt(huge, hugeNegative), &box.front.Cell(3, 0));
    EXPECT_EQ(&box.front.TerrainAt(huge, nan), &box.front.Terrain(1, 1));
    EXPECT_EQ(box.front.RangeOf(hugeNegative, hugeNegative, huge, huge), (CellRange{0, 0, 3, 3}));
    EXPECT_TRUE(box.front.RangeOf(nan, nan, nan, nan).IsEmpty());
}

TEST(Box, NaNPositionedObjectIsTickedAndRemovedSafely)
{
    EngineFixture world;
    ProbeObject& probe = world.Add("nan", Bits(0x7FC00000), Z(60));
    EXPECT_EQ(world.engine.QueryPoint(Bits(0x7FC00000), Z(60), false).size(), 0u);
    world.engine.Tick(Bits(0x3DCCCCCD));
    // Removing an object from a cell that doesn't hold it raises, so an object filed nowhere must
    // not be looked up in one.
    world.engine.RemoveObject(&probe);
    world.engine.Tick(Bits(0x3DCCCCCD));
    EXPECT_TRUE(world.engine.GetBox()->front.objects.empty());
}

TEST(Box, WatchLists)
{
    EngineFixture world;
    Box& box = *world.engine.GetBox();
    ProbeObject& a = world.Add("a", Z(10), Z(10));
    ProbeObject& b = world.Add("b", Z(10), Z(10));
    box.AddToWatchList(a, true);
    box.AddToWatchList(a, true);
    box.AddToWatchList(b, false);
    // One call has to undo both additions of a, leaving b alone on the worm list.
    box.ForgetWatched(a);
    EXPECT_TRUE(box.trackedList.empty());
    EXPECT_EQ(box.wormList.size(), 1u);
    // Nothing calls ForgetWatched for b; removing the object must clear its entry by itself.
    world.engine.RemoveObject(&b);
    world.engine.Tick(Bits(0x3DCCCCCD));
    EXPECT_TRUE(box.wormList.empty());
}

TEST(Box, DestructionDeletesObjectsAndViews)
{
    // Taken before the fixture exists, so the final comparison also covers objects that the
    // fixture itself creates.
    int32_t before = ObjectTag::GetLiveCount();
    EngineFixture world;
    world.Add("a", Z(10), Z(10));
    world.engine.SetCurrentLayer(&world.engine.GetBox()->back);
    world.Add("b", Z(10), Z(10));
    world.engine.SetCurrentLayer(&world.engine.GetBox()->front);
    // Belongs to no cell, so deletion that merely walked the cells would miss it.
    world.engine.AddUnfiledObject(new ProbeObject(ObjectParams(), &world.engine, nullptr));
    EXPECT_EQ(world.viewer.liveViews, 3);
    // Creating a new box replaces the old one, which must take its three objects and their views
    // with it.
    world.engine.CreateBox(Z(240), Z(240), nullptr);
    EXPECT_EQ(world.viewer.liveViews, 0);
    EXPECT_EQ(ObjectTag::GetLiveCount(), before);
}

} // namespace
} // namespace Vermora::Game::Testing
