/*
 * Checks which cells of a level the terrain view takes as visible and which part of the screen its
 * see-through cells cover. The level has 10 x 4 cells of 240 units, and at zoom 1 a pixel is one
 * unit, so the expected numbers can be worked out by hand.
 */
#include "render/TerrainTiles.h"
#include "render/scene/TerrainView.h"
#include "game/Box.h"

#include "tests/render/renderer/RendererFixture.h"

#include <gtest/gtest.h>

#include <bit>

namespace Vermora::Render
{
namespace
{
zloat Z(float value)
{
    return zloat::FromBits(std::bit_cast<uint32_t>(value));
}

class TerrainViewTest : public Testing::DataSetEngine
{
protected:
    TerrainViewTest() : DataSetEngine(960, 480) { view.SetBox(&box); }

    Game::Box box{Z(10 * 240), Z(4 * 240), nullptr};
    TerrainTiles tiles{*engine, files};
    TerrainView view{tiles, *engine, gameEngine.GetViewport()};
};

TEST_F(TerrainViewTest, VisibleRangeFollowsTheCameraAndStopsAtTheLevelsEdges)
{
    struct Case
    {
        float left, top;
        int32_t firstColumn, columns, rows;
        float offsetX;
    };
    // Zoom 1 over 960 x 480 pixels: 960 world units across.
    for (Case c : {Case{250, 0, 1, 5, 3, 10}, Case{0, 0, 0, 5, 3, 0}, Case{1920, 0, 8, 2, 3, 0},
                   Case{-100, -50, 0, 4, 2, -100}})
    {
        gameEngine.GetViewport().PlaceAt(c.left, c.top, 1.0f);
        view.ComputeVisibleRange(box.front);
        EXPECT_EQ(view.GetFirstColumn(), c.firstColumn) << c.left;
        EXPECT_EQ(view.GetColumns(), c.columns) << c.left;
        EXPECT_EQ(view.GetRows(), c.rows) << c.left;
        EXPECT_FLOAT_EQ(view.GetOffsetX(), c.offsetX) << c.left;
        EXPECT_GE(view.GetFirstRow(), 0);
    }
}

TEST_F(TerrainViewTest, TransparentBoundsCoverTheSeeThroughCellsInView)
{
    gameEngine.GetViewport().PlaceAt(100, 0, 1.0f);
    Graphics::Rect bounds;
    EXPECT_FALSE(view.GetTransparentBounds(bounds));
    box.front.Terrain(0, 1).transparent = 1;
    box.front.Terrain(2, 2).transparent = 1;
    ASSERT_TRUE(view.GetTransparentBounds(bounds));
    // The view spans 100 to 1060 by 0 to 480. Cell (0, 1) starts at x = 0 and is cut to 100; cell
    // (2, 2) ends at x = 720, and its part below 480 is cut off.
    EXPECT_FLOAT_EQ(bounds.left, 100);
    EXPECT_FLOAT_EQ(bounds.top, 240);
    EXPECT_FLOAT_EQ(bounds.right, 720);
    EXPECT_FLOAT_EQ(bounds.bottom, 480);
}
} // namespace
} // namespace Vermora::Render
