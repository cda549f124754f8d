/*
 * Tests filling, painting, cycling, reading and writing a grid of terrain cells. A cell's tile is
 * a set of four bits, one per corner point, that tells where its terrain covers it; 15 is a fully
 * covered cell. Grid ties a terrain folder, the cell storage and the layer together; the tests
 * change cells through the layer, then look at them directly or through ExpectConsistent.
 */
#include "game/level/TerrainLayer.h"

#include "common/Exception.h"
#include "tests/game/level/TerrainFixture.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <vector>

namespace Vermora::Game::Testing {
namespace {

struct Grid {
    Grid(int32_t columns, int32_t rows, int32_t terrain = 0)
        : folder(PaintingTerrains()), cells(size_t(columns) * rows), layer(cells, columns, rows, folder.Files())
    {
        layer.Fill(terrain);
    }

    // Every cell's flags are those of its (terrain, tile, variation), which is valid.
    void ExpectConsistent() const
    {
        for (int32_t x = 0; x < layer.Columns(); ++x)
            for (int32_t y = 0; y < layer.Rows(); ++y) {
                const TerrainCell& cell = layer.Cell(x, y);
                const TerrainRecord& record = layer.Terrains().GetByIndex(cell.terrain);
                // These checks leave the function at a bad value, because tile and variation index
                // the record's arrays just below.
                ASSERT_GE(cell.tile, 0);
                ASSERT_LT(cell.tile, 16);
                ASSERT_GE(cell.variation, 0);
                ASSERT_LT(cell.variation, record.VariationSlotCount(cell.tile));
                EXPECT_EQ(cell.transparent, record.transparent[cell.tile][cell.variation]);
            }
    }

    // The order of these members matters: the layer works on the cells and the folder's files, so
    // both must be built before it and destroyed after it.
    TerrainFolder folder;
    std::vector<TerrainCell> cells;
    TerrainLayer layer;
};

TEST(TerrainLayer, FillGivesFullTilesOfRegularVariations)
{
    for (int32_t terrain : {0, 7}) {
        Grid grid(4, 3, terrain);
        for (const TerrainCell& cell : grid.cells) {
            EXPECT_EQ(cell.terrain, terrain);
            EXPECT_EQ(cell.tile, 15);
            EXPECT_LT(cell.variation, grid.layer.Terrains().GetByIndex(terrain).variationCounts[15]);
        }
        grid.ExpectConsistent();
    }
}

// The bits of cell (x, y) whose corner points lie within one step of corner (cx, cy).
int32_t BitsNear(int32_t x, int32_t y, int32_t cx, int32_t cy)
{
    // Bit 8 is the top left point of the cell, 4 the top right, 2 the bottom right and 1 the
    // bottom left. For cell (2, 3) and corner (4, 4), only the two right points at x = 3 lie
    // within one step, giving 4 + 2 = 6.
    auto near = [&](int32_t px, int32_t py) { return std::abs(px - cx) <= 1 && std::abs(py - cy) <= 1; };
    return (near(x, y) ? 8 : 0) | (near(x + 1, y) ? 4 : 0) | (near(x + 1, y + 1) ? 2 : 0) | (near(x, y + 1) ? 1 : 0);
}

TEST(TerrainLayer, PaintingACornerRingsItWithTheTerrainsBetween)
{
    const int32_t cx = 4, cy = 4;
    Grid grid(8, 8);
    grid.layer.PaintCorner(cx, cy, 7);

    struct Centre {
        int32_t x, y, painted, restored;
    };
    // The four cells that meet at (4, 4) each touch it with one point, so painting leaves them one
    // bit of terrain 7. Cell (3, 3) has it at its bottom right, bit 2. Painting 0 turns each cell
    // into terrain 3 with the other three bits, here 15 - 2 = 13.
    const Centre centre[] = {{cx - 1, cy - 1, 2, 13}, {cx, cy - 1, 1, 14}, {cx - 1, cy, 4, 11}, {cx, cy, 8, 7}};
    for (const Centre& c : centre) {
        EXPECT_EQ(grid.layer.Cell(c.x, c.y).terrain, 7);
        EXPECT_EQ(grid.layer.Cell(c.x, c.y).tile, c.painted) << c.x << ", " << c.y;
    }
    auto expectSurroundings = [&] {
        for (int32_t x = 0; x < 8; ++x)
            for (int32_t y = 0; y < 8; ++y) {
                const bool inCentre = x >= cx - 1 && x <= cx && y >= cy - 1 && y <= cy;
                // The ring is the outer border of the 4 x 4 cells around the corner. Terrain 7
                // lies on 3 and 3 on 0, so 3 fills the gap between them.
                const bool inRing = x >= cx - 2 && x <= cx + 1 && y >= cy - 2 && y <= cy + 1;
                if (inCentre)
                    continue;
                const TerrainCell& cell = grid.layer.Cell(x, y);
                EXPECT_EQ(cell.terrain, inRing ? 3 : 0) << x << ", " << y;
                EXPECT_EQ(cell.tile, inRing ? BitsNear(x, y, cx, cy) : 15) << x << ", " << y;
            }
    };
    expectSurroundings();
    EXPECT_EQ(grid.layer.Cell(cx - 2, cy - 1).tile, 6);
    grid.ExpectConsistent();

    // Only the four middle cells change now; the ring of terrain 3 stays as it was.
    grid.layer.PaintCorner(cx, cy, 0);
    for (const Centre& c : centre) {
        EXPECT_EQ(grid.layer.Cell(c.x, c.y).terrain, 3);
        EXPECT_EQ(grid.layer.Cell(c.x, c.y).tile, c.restored) << c.x << ", " << c.y;
    }
    expectSurroundings();
    grid.ExpectConsistent();
}

TEST(TerrainLayer, PaintingAtOrBeyondTheEdgeTouchesOnlyCellsInside)
{
    Grid grid(4, 4);
    const std::vector<TerrainCell> before = grid.cells;
    // The corner is far outside and column 4 is one past the last, so neither call may change a
    // tile.
    grid.layer.PaintCorner(40, -7, 7);
    grid.layer.CycleVariation(4, 0);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(grid.cells[i].tile, before[i].tile);

    // Of the four cells around corner (0, 0), one lies inside the grid, and it gets bit 8.
    grid.layer.PaintCorner(0, 0, 7);
    EXPECT_EQ(grid.layer.Cell(0, 0).terrain, 7);
    EXPECT_EQ(grid.layer.Cell(0, 0).tile, 8);
    grid.ExpectConsistent();
}

TEST(TerrainLayer, CyclingReachesTheUniqueVariation)
{
    Grid grid(1, 1);
    // Fill may choose either regular variation, so the cell is first cycled to slot 0 for a known
    // start.
    while (grid.layer.Cell(0, 0).variation != 0)
        grid.layer.CycleVariation(0, 0);
    const int32_t expected[] = {1, 2, 0};
    for (int32_t variation : expected) {
        grid.layer.CycleVariation(0, 0);
        EXPECT_EQ(grid.layer.Cell(0, 0).variation, variation);
        EXPECT_EQ(grid.layer.Cell(0, 0).transparent, variation == 2); // only the unique one is
    }
}

TEST(TerrainLayer, ReadsCellsAndReplacesVariationsThatDoNotExist)
{
    tinyxml2::XMLDocument document;
    document.Parse("<front-terrain>"
                   "<row><cell terrain=\"3\" tile=\"6\" variation=\"0\"/><cell variation=\"99\"/><cell terrain=\"9\"/></row>"
                   "<row><!-- note --><cell tile=\"15\" variation=\"-1\"/></row>"
                   "<row/>"
                   "<row><cell terrain=\"7\"/></row>"
                   "</front-terrain>");
    // A row element holds one column of the grid, with its cells going down: the second cell of
    // the first row is Cell(0, 1).
    Grid grid(3, 2);
    grid.layer.Read(*document.RootElement());
    EXPECT_EQ(grid.layer.Cell(0, 0).terrain, 3);
    EXPECT_EQ(grid.layer.Cell(0, 0).tile, 6);
    EXPECT_EQ(grid.layer.Cell(0, 0).variation, 0);
    EXPECT_LT(grid.layer.Cell(0, 1).variation, 2); // a regular variation of terrain 0's tile 15
    EXPECT_LT(grid.layer.Cell(1, 0).variation, 2);
    EXPECT_EQ(grid.layer.Cell(2, 0).terrain, 0); // a fourth column and a third cell are ignored
    grid.ExpectConsistent();

    // Unlike a bad variation, an unknown terrain or a tile outside 0..15 is refused, not replaced.
    for (const char* bad : {"<g><row><cell tile=\"16\"/></row></g>", "<g><row><cell tile=\"-1\"/></row></g>",
                            "<g><row><cell terrain=\"5\"/></row></g>"}) {
        tinyxml2::XMLDocument faulty;
        faulty.Parse(bad);
        EXPECT_THROW(grid.layer.Read(*faulty.RootElement()), Common::Exception) << bad;
    }
}

TEST(TerrainLayer, WrittenGridReadsBackTheSame)
{
    Grid painted(5, 4);
    painted.layer.PaintCorner(2, 2, 8);
    painted.layer.CycleVariation(0, 0);
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement("back-terrain");
    document.InsertEndChild(element);
    painted.layer.Write(*element);
    EXPECT_STREQ(element->FirstChildElement()->Name(), "row");
    EXPECT_STREQ(element->FirstChildElement()->FirstChildElement()->Name(), "cell");

    // Terrain 9 occurs nowhere in the painted grid, so a cell that Read skipped would show up
    // below.
    Grid read(5, 4, 9);
    read.layer.Read(*element);
    for (size_t i = 0; i < painted.cells.size(); ++i) {
        EXPECT_EQ(read.cells[i].terrain, painted.cells[i].terrain) << i;
        EXPECT_EQ(read.cells[i].tile, painted.cells[i].tile) << i;
        EXPECT_EQ(read.cells[i].variation, painted.cells[i].variation) << i;
        EXPECT_EQ(read.cells[i].transparent, painted.cells[i].transparent) << i;
    }
}

} // namespace
} // namespace Vermora::Game::Testing
