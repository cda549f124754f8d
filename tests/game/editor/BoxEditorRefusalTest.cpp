/*
 * Checks that the editor changes nothing when it is given a point it cannot use or an object that
 * is gone. The first two tests send clicks, brush strokes and drags to points that are outside the
 * level, infinite or not a number, and compare objects, terrain and ramp with their state before.
 * The last one removes the selected object behind the editor's back, then calls the editing
 * methods and expects no event.
 */
#include "game/Box.h"
#include "game/objects/worm/WormHead.h"
#include "tests/game/editor/EditorFixture.h"

#include <gtest/gtest.h>

#include <tuple>

namespace Vermora::Game::Testing
{

namespace
{

using TerrainSnapshot = std::vector<std::tuple<int32_t, int32_t, int32_t>>;

// Cells are listed column by column, so front() is the corner cell (0, 0).
TerrainSnapshot Snapshot(const TerrainLayer& layer)
{
    TerrainSnapshot cells;
    for (int32_t x = 0; x < layer.Columns(); ++x)
        for (int32_t y = 0; y < layer.Rows(); ++y)
            cells.emplace_back(layer.Cell(x, y).terrain, layer.Cell(x, y).tile, layer.Cell(x, y).variation);
    return cells;
}

const zloat NaN = zloat::FromBits(0x7FC00000);
const zloat Infinity = zloat::FromBits(0x7F800000);
const zloat MinusInfinity = zloat::FromBits(0xFF800000);

// Bits(0xBF000000) in the table is -0.5: cutting it to a whole number gives 0, so a check made
// after such a conversion would let it through.
struct Point
{
    zloat x, y;
    const char* what;
};

// The test level is 6 x 5 cells: 1440 x 1200 world units.
const Point Refused[] = {
    {Z(-1), Z(600), "left of the level"},
    {Z(1440), Z(600), "on the right edge"},
    {Z(600), Bits(0xBF000000), "just above the level"},
    {Z(600), Z(1200), "on the bottom edge"},
    {NaN, Z(600), "not a number"},
    {Infinity, Z(600), "infinite"},
    {Z(600), MinusInfinity, "minus infinite"},
};

} // namespace

class BoxEditorRefusalTest : public EditorFixture
{
protected:
    void SetUp() override { Open("<object kind=\"fly\" x=\"600\" y=\"600\"/>"); }
};

TEST_F(BoxEditorRefusalTest, PointsOutsideTheLevelOrNotFiniteChangeNothing)
{
    Box& box = *engine.GetBox();
    const TerrainSnapshot terrain = Snapshot(*editor.GetFrontTerrain());
    for (const Point& p : Refused)
    {
        SCOPED_TRACE(p.what);
        for (int32_t brush : {2, 15, 6}) // an aphid, a worm, a larva
            Click(ToolCreatures, brush, p.x, p.y);
        for (int32_t brush : {11, 12, 25}) // a display, a lamp, a stain
            Click(ToolDevices, brush, p.x, p.y);
        EXPECT_EQ(box.front.objects.size(), 1u);
        for (int32_t brush : {0, 4})
        {
            Click(ToolTerrain, brush, p.x, p.y);
            // The stroke starts on a valid point and only then leaves the level, which tests
            // PaintAt apart from MouseDown.
            editor.MouseDown(Z(10), Z(10));
            editor.PaintAt(p.x, p.y);
            editor.MouseUp();
        }
        Click(ToolRamp, 0, p.x, p.y);
        EXPECT_EQ(editor.GetRamp()->CellAt(0, 0)->tile, RampNoPiece);
        EXPECT_FALSE(editor.IsMouseHeld());
    }
    // The clicks at (10, 10) painted the corner cell there; nothing else changed. Its repaint draws a new
    // variation from the C library's generator, whose state depends on what ran before.
    Click(ToolTerrain, 1, Z(10), Z(10));
    // Brush 1 has just painted the corner over, so its terrain and tile must equal the first ones
    // again; the variation alone is copied across before comparing.
    TerrainSnapshot after = Snapshot(*editor.GetFrontTerrain());
    std::get<2>(after.front()) = std::get<2>(terrain.front());
    EXPECT_EQ(after, terrain);
}

TEST_F(BoxEditorRefusalTest, DraggingToARefusedPointKeepsTheObject)
{
    editor.SetTool(ToolDevices);
    editor.SetBrush(25);
    editor.MouseDown(Z(300), Z(300));
    Object* stain = editor.GetSelected();
    ASSERT_NE(stain, nullptr);
    editor.DragTo(Z(400), Z(420));
    const zloat size = stain->GetSize();
    const zloat direction = stain->GetDirection();
    for (const Point& p : Refused)
    {
        editor.DragTo(p.x, p.y);
        EXPECT_EQ(stain->GetSize(), size) << p.what;
        EXPECT_EQ(stain->GetDirection(), direction) << p.what;
    }
    editor.MouseUp();

    Open("<object kind=\"black-worm\" x=\"300\" y=\"300\"><route><point x=\"800\" y=\"800\"/></route></object>");
    editor.MouseDown(Z(800), Z(800));
    ASSERT_EQ(editor.GetSelectedRoutePoint(), 0);
    // The press picked the route point and the button is still down, so a valid x would move it.
    // 1500 lies past the right edge at 1440.
    editor.DragTo(NaN, Z(800));
    editor.DragTo(Z(1500), Z(800));
    EXPECT_EQ(static_cast<WormHead*>(editor.GetSelected())->GetRoute()[0].x, Z(800));
}

TEST_F(BoxEditorRefusalTest, AnObjectThatLeftTheWorldIsNotEdited)
{
    Box& box = *engine.GetBox();
    Object* fly = box.front.objects[0];
    editor.MouseDown(Z(600), Z(600));
    ASSERT_EQ(editor.GetSelected(), fly);
    editor.AssignSelectedToPlayer(1);
    ASSERT_EQ(editor.GetPlayer1Creature(), fly);
    editor.SetDragMode(DragResize);
    Events();
    // Something other than the editor takes the fly out of the level.
    engine.RemoveObject(fly);
    engine.ProcessLayerRemovals();
    EXPECT_EQ(editor.GetSelected(), nullptr);

    editor.DragTo(Z(700), Z(800));
    // With nothing selected, assigning would take the player away. A selection whose object is
    // gone must not count as that, so player 1 keeps its handle although the handle no longer
    // leads to a creature.
    editor.AssignSelectedToPlayer(2);
    editor.AssignSelectedToPlayer(1);
    editor.CycleWormAiMode();
    editor.StartRoute();
    editor.DeleteSelected();
    EXPECT_EQ(Events(), (std::vector<int32_t>{}));
    EXPECT_TRUE(box.front.objects.empty());
    EXPECT_NE(editor.GetPlayer1(), nullptr) << "the handle is kept, not replaced by none";
    EXPECT_EQ(editor.GetPlayer1Creature(), nullptr);
    EXPECT_EQ(editor.GetPlayer2(), nullptr);
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(ReadText("Levels/test.xml").find("is-player"), std::string::npos);
}

} // namespace Vermora::Game::Testing
