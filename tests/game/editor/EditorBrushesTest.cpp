/*
 * Checks what the editor places when the mouse goes down with a given tool and brush. The first
 * test runs through the brush numbers of the creature and device tools, including numbers that
 * place nothing, and looks at the kind, size, drag mode, events and display cells. The second
 * keeps one level with two sorts of ground and checks the look an object takes from its brush and
 * from the terrain under it. Both read the result through the editor's selection, which holds the
 * new object once the mouse is down.
 */
#include "game/Box.h"
#include "game/objects/props/BerryRoot.h"
#include "game/objects/devices/Display.h"
#include "game/objects/devices/FloorReel.h"
#include "game/objects/devices/FloorTube.h"
#include "game/objects/devices/Light.h"
#include "game/objects/props/Stain.h"
#include "game/objects/devices/Tree.h"
#include "game/objects/devices/Vent.h"
#include "tests/game/editor/EditorFixture.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

using EditorBrushesTest = EditorFixture;

TEST_F(EditorBrushesTest, EachBrushPlacesItsKind)
{
    // The position in the list is the brush number. Brushes 0 and 1 share a kind and differ only
    // in the berry's colour, which the next test checks. Brush 11 places nothing, and the closing
    // NOTHING stands for a number past the last brush.
    const std::vector<ObjectKind> creatures = {BERRYROOT,     BERRYROOT,     GREENAPHID,  REDAPHID, WHITEAPHID,
                                               FLEA,          LARVAHEAD,     FLY,         FIREBUG,  REDBUG,
                                               GREENBUG,      NOTHING,       WHITEEGG,    GREENEGG, REDEGG,
                                               BLACKWORMHEAD, GREENWORMHEAD, REDWORMHEAD, BLOB,     NOTHING};
    // Brushes 13 to 18 are the six trees and 19 to 24 the six lights. The next test relies on
    // these positions when it casts a placed object to its class.
    const std::vector<ObjectKind> devices = {GREENAPHIDFEEDER,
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
                                             FLOORHUMIDIFIER,
                                             NOTHING};
    for (int32_t tool : {int32_t(ToolCreatures), int32_t(ToolDevices)})
    {
        const std::vector<ObjectKind>& kinds = tool == ToolCreatures ? creatures : devices;
        // Starts at -1 to cover a brush below the list, which must place nothing.
        for (int32_t brush = -1; brush < int32_t(kinds.size()); ++brush)
        {
            SCOPED_TRACE(testing::Message() << "tool " << tool << " brush " << brush);
            // A new level for each brush keeps earlier objects out of the way, so the check for an
            // empty layer means something.
            Open();
            Events();
            editor.SetTool(tool);
            editor.SetBrush(brush);
            // Drains whatever choosing the tool and brush has queued, so that the lists compared
            // below hold only the events of the mouse press.
            Events();
            editor.MouseDown(Z(700), Z(600));
            Object* placed = editor.GetSelected();
            ObjectKind expected = brush < 0 ? NOTHING : kinds[size_t(brush)];
            if (expected == NOTHING)
            {
                EXPECT_EQ(placed, nullptr);
                EXPECT_EQ(Events(), (std::vector<int32_t>{}));
                EXPECT_TRUE(engine.GetBox()->front.objects.empty());
                continue;
            }
            ASSERT_NE(placed, nullptr);
            EXPECT_EQ(placed->GetKind(), expected);
            const zloat placedSize = expected == DISPLAY ? Z(1) : placed->GetMinSize(); // a display keeps size 1
            EXPECT_EQ(placed->GetSize(), placedSize) << "placed at size 0, clamped";
            EXPECT_FALSE(placed->HasFlag(FlagPlayerDriven));
            // The mouse button has not been released, so the placing drag is still under way.
            EXPECT_EQ(editor.GetDragMode(), DragPlacing);
            EXPECT_EQ(Events(), (std::vector<int32_t>{EditorDragModeChanged}));
            // Walks the whole layer and not just the selection, because one press can add several
            // objects, as with a creature made of segments. The stored cells must equal a fresh
            // computation for each.
            for (Object* object : engine.GetBox()->front.objects)
                EXPECT_EQ(object->displayCells, engine.ComputeCellRange(*object, object->GetDisplayBaseSize()));
        }
    }
}

TEST_F(EditorBrushesTest, DevicesTakeTheirLookFromBrushAndTerrain)
{
    // Cell (0, 0) is rusty metal (terrain 3); the rest is soil (terrain 0).
    Load(MapXml("6", "5", "<front-terrain><row><cell terrain=\"3\" tile=\"15\"/></row></front-terrain>"));
    // The check is a plain function pointer, which the lambdas below can convert to because they
    // capture nothing.
    struct LookCase
    {
        int32_t brush;
        int32_t x;
        const char* what;
        bool (*check)(const Object&);
    };
    // An x of 100 lies on the metal cell and 700 on soil. The three vent cases show that a mount
    // is left out when both vent and ground are rusty: plain on rusty metal has one, rusty on
    // rusty metal has none, rusty on soil has one. Type and colour count from the first brush of
    // their group, so tree brush 18 gives 18 - 13 = 5 and light brush 24 gives 24 - 19 = 5. The
    // display's left edge is 700 - 164 = 536.
    const LookCase cases[] = {
        {7, 100, "a plain ventipane on rusty metal has a mount",
         [](const Object& o)
         { return !static_cast<const Vent&>(o).IsRusty() && static_cast<const Vent&>(o).HasMount(); }},
        {9, 100, "a rusty ventipane on rusty metal has none",
         [](const Object& o)
         { return static_cast<const Vent&>(o).IsRusty() && !static_cast<const Vent&>(o).HasMount(); }},
        {10, 700, "a rusty ventiduct on soil has a mount",
         [](const Object& o) { return static_cast<const Vent&>(o).HasMount(); }},
        {13, 100, "a tree on metal stands in a pot",
         [](const Object& o) { return static_cast<const Tree&>(o).IsInPot(); }},
        {18, 700, "a tree on soil has no pot",
         [](const Object& o)
         { return !static_cast<const Tree&>(o).IsInPot() && static_cast<const Tree&>(o).GetType() == 5; }},
        {24, 700, "the last light is violet",
         [](const Object& o) { return static_cast<const Light&>(o).GetColour() == 5; }},
        {26, 700, "a white stain", [](const Object& o) { return !static_cast<const Stain&>(o).IsColoured(); }},
        {29, 700, "a rusty floor tube", [](const Object& o) { return static_cast<const FloorTube&>(o).IsRusty(); }},
        {30, 700, "a plain floor reel", [](const Object& o) { return !static_cast<const FloorReel&>(o).IsRusty(); }},
        {11, 700, "a display's corner lies 164 up and left",
         [](const Object& o) { return static_cast<const Display&>(o).GetLeftX() == Z(536); }},
    };
    for (const LookCase& c : cases)
    {
        editor.SetTool(ToolDevices);
        editor.SetBrush(c.brush);
        editor.MouseDown(Z(c.x), Z(100));
        ASSERT_NE(editor.GetSelected(), nullptr) << c.what;
        // The casts inside the checks are not verified at run time, so a brush number here must
        // match the kind it has in the device list above.
        EXPECT_TRUE(c.check(*editor.GetSelected())) << c.what;
        // Ends the placing drag before the next case chooses its brush, as all cases share one
        // level.
        editor.MouseUp();
    }
    editor.SetTool(ToolCreatures);
    editor.SetBrush(1);
    editor.MouseDown(Z(700), Z(700));
    // A static_cast of a null pointer stays null, so the assertion that follows still catches a
    // failed placement.
    auto* root = static_cast<BerryRoot*>(editor.GetSelected());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetBlack(), 1);
    EXPECT_TRUE(root->IsEditing());
}

} // namespace Vermora::Game::Testing
