/*
 * Holds the mouse button down on objects in the editor and checks what the distance and angle of a
 * drag do to them: speed, direction, size, brightness, worm and larva paths, and routes. A test
 * opens a level, presses, drags to chosen points and reads the object back. Grab serves tests that
 * start from an existing object; the others press with a tool and brush set. Many offsets are
 * multiples of a 3-4-5 triangle, so their distances are whole numbers.
 */
#include "game/Box.h"
#include "game/objects/devices/Display.h"
#include "game/objects/creatures/LarvaHead.h"
#include "game/objects/devices/Light.h"
#include "game/objects/props/Stain.h"
#include "game/objects/devices/Tree.h"
#include "game/objects/base/Walker.h"
#include "game/objects/worm/WormBody.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormSegment.h"
#include "tests/game/editor/EditorFixture.h"
#include "zloat/ZloatHelpers.h"

#include <gtest/gtest.h>

#include <bit>

namespace Vermora::Game::Testing
{

namespace
{

// Copies the bit pattern, so gtest's float comparisons can be used without any rounding on the
// way.
float F(zloat v)
{
    return std::bit_cast<float>(v.Bits());
}

} // namespace

class BoxEditorDragTest : public EditorFixture
{
protected:
    // Selects what lies at (x, y) with the objects tool and holds the button down.
    Object* Grab(zloat x, zloat y, int32_t dragMode)
    {
        editor.SetTool(ToolObjects);
        editor.MouseDown(x, y);
        editor.SetDragMode(dragMode);
        return editor.GetSelected();
    }
};

TEST_F(BoxEditorDragTest, NearOrInLineWithTheObjectChangesNothing)
{
    Open("<object kind=\"aphid\" x=\"600\" y=\"600\" direction=\"1\"/>");
    auto* aphid = static_cast<Walker*>(Grab(Z(600), Z(600), DragTurn));
    ASSERT_NE(aphid, nullptr);
    const zloat direction = aphid->GetDirection();
    // The first point is 5 units away, too near to turn the aphid; the other two share one
    // coordinate with it. Neither case may touch direction or speed.
    for (auto [x, y] : {std::pair{Z(603), Z(604)}, std::pair{Z(600), Z(900)}, std::pair{Z(900), Z(600)}})
    {
        editor.DragTo(x, y);
        EXPECT_EQ(aphid->GetDirection(), direction);
        EXPECT_EQ(aphid->GetSpeed(), zloat());
    }
}

TEST_F(BoxEditorDragTest, TurningSetsTheSpeedBeyondTheRimAndAMargin)
{
    Open("<object kind=\"aphid\" x=\"600\" y=\"600\" size=\"1\"/>");
    auto* aphid = static_cast<Walker*>(Grab(Z(600), Z(600), DragTurn));
    ASSERT_NE(aphid, nullptr);
    const zloat b = aphid->GetBoundsBaseSize();
    const zloat s = aphid->GetSize();
    // 0x3F000000 is 0.5, so the radius is half the scaled bounds size. The margin adds 15 units:
    // 29.75 + 15 = 44.75.
    ASSERT_EQ(F(b * s * Bits(0x3F000000)), 29.75f) << "radius; the margin ends at 44.75";
    struct SpeedCase
    {
        int32_t dx, dy, d;
        float value;
    };
    // Past the margin the ratio to the top speed grows in a straight line and stops at 1: at 45 it
    // is 0.25 / 56.67 = 0.0044, at 60 it is 15.25 / 56.67 = 0.269. At 40 the pointer is beyond the
    // radius but inside the margin, so only the direction changes.
    const SpeedCase cases[] = {
        {24, 32, 40, 0.0f}, {27, 36, 45, 0.0044117f}, {36, 48, 60, 0.2691176f}, {300, 400, 500, 1.0f}};
    for (const SpeedCase& c : cases)
    {
        editor.DragTo(Z(600 + c.dx), Z(600 + c.dy));
        EXPECT_NEAR(F(aphid->GetSpeed() / aphid->GetTopSpeed()), c.value, 1e-5) << "at distance " << c.d;
        EXPECT_FLOAT_EQ(F(aphid->GetDirection()), F(Angle(Z(600 + c.dx), Z(600 + c.dy), Z(600), Z(600))));
    }
}

TEST_F(BoxEditorDragTest, AWormTurnsOnlyNearTheLineOfItsNeck)
{
    Open("<object kind=\"green-worm\" x=\"600\" y=\"600\"><path><point x=\"600\" y=\"600\"/>"
         "<point x=\"400\" y=\"600\"/></path></object>");
    auto* head = static_cast<WormHead*>(Grab(Z(600), Z(600), DragTurn));
    ASSERT_NE(head, nullptr);
    WormSegment* neck = head->GetFirstSegment();
    ASSERT_NE(neck, nullptr);
    // With the neck straight behind the head, its line points along direction 0, so the angles
    // below are plain arc tangents of the offsets.
    ASSERT_FLOAT_EQ(F(neck->GetY()), 600.0f);

    editor.DragTo(Z(700), Z(610));
    EXPECT_NEAR(F(head->GetDirection()), 0.0996687f, 1e-4) << "0.1 off the neck's line";
    editor.DragTo(Z(650), Z(700));
    EXPECT_NEAR(F(head->GetDirection()), 0.0996687f, 1e-4) << "1.1 off: keeps its direction";
    editor.DragTo(Z(700), Z(590));
    // 10 up over 100 right is -0.0997, which is stored as a positive turn: 2 pi minus 0.0997.
    EXPECT_NEAR(F(head->GetDirection()), 6.2831853f - 0.0996687f, 1e-4) << "just below the line, a turn up";
    editor.MouseUp();
    EXPECT_EQ(editor.GetDragMode(), DragNone);
}

TEST_F(BoxEditorDragTest, APlacedObjectGrowsAndFacesThePointer)
{
    Open();
    Object* tree = PlaceAndDrag(ToolDevices, 13, Z(600), Z(600), Z(750), Z(800));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetKind(), TREE);
    // The pointer is 150 and 200 units off, 250 in a straight line; twice that becomes the
    // displayed width, so the rim follows the pointer.
    EXPECT_EQ(tree->GetSize(), (Z(2) * Z(250)) / tree->GetDisplayBaseSize());
    EXPECT_EQ(editor.GetSelected(), nullptr) << "placing ends with the button";

    Object* stain = PlaceAndDrag(ToolDevices, 25, Z(300), Z(300), Z(360), Z(380));
    ASSERT_NE(stain, nullptr);
    EXPECT_EQ(stain->GetSize(), (Z(2) * Z(100)) / stain->GetDisplayBaseSize());
    EXPECT_EQ(stain->GetDirection(), Angle(Z(360), Z(380), Z(300), Z(300)));

    // A display keeps its corner and sheds the stand it no longer needs.
    editor.SetTool(ToolDevices);
    editor.SetBrush(11);
    editor.MouseDown(Z(600), Z(500));
    auto* display = static_cast<Display*>(editor.GetSelected());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetLeftX(), Z(436));
    editor.DragTo(Z(1300), Z(1100));
    // The left edge stays at 436 and the top at 336, so a corner at (1300, 1100) gives 864 x 764.
    // Back at x = 640 the width is 204.
    EXPECT_EQ(display->GetWidth(), Z(864));
    EXPECT_EQ(display->GetHeight(), Z(764));
    editor.DragTo(Z(640), Z(640));
    EXPECT_EQ(display->GetWidth(), Z(204));
    editor.MouseUp();
    EXPECT_EQ(OfKind(engine.GetBox()->front, DISPLAYSTAND).size(), display->HasTwoStands() ? 2u : 1u);
}

TEST_F(BoxEditorDragTest, AResizedTreesAnchorIsWhereTheSavedTreePutsIt)
{
    Open("<object type=\"live2\" kind=\"tree\" x=\"600\" y=\"600\" size=\"0.3\"/>");
    auto* tree = static_cast<Tree*>(Grab(Z(600), Z(600), DragResize));
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->GetKind(), TREE);
    editor.DragTo(Z(900), Z(800));
    editor.MouseUp();
    // 0x3E99999A is 0.3, the size in the level text. If it had not changed, the comparison after
    // reloading would say nothing about resizing.
    ASSERT_NE(tree->GetSize(), Bits(0x3E99999A)) << "the drag resizes the tree";
    const Object* anchor = tree->GetAnchor();
    ASSERT_NE(anchor, nullptr);
    // Raw bits are copied before Load replaces the level, so the comparison is exact and leaves
    // the old anchor alone.
    const std::vector<uint32_t> resized = {anchor->GetX().Bits(), anchor->GetY().Bits(), anchor->GetSize().Bits()};

    ASSERT_TRUE(editor.Save());
    Box& reloaded = Load(ReadText("Levels/test.xml"));
    auto* loaded = dynamic_cast<Tree*>(OfKind(reloaded.front, TREE).at(0));
    ASSERT_NE(loaded, nullptr);
    const Object* loadedAnchor = loaded->GetAnchor();
    ASSERT_NE(loadedAnchor, nullptr);
    EXPECT_EQ(resized, (std::vector<uint32_t>{loadedAnchor->GetX().Bits(), loadedAnchor->GetY().Bits(),
                                              loadedAnchor->GetSize().Bits()}));
}

TEST_F(BoxEditorDragTest, BrightnessFollowsTheDistance)
{
    // Both start at brightness 0, so the values come from the drags. The light is full at a third
    // of its base size.
    Open("<object kind=\"warm-light\" x=\"600\" y=\"600\" brightness=\"0\"/>"
         "<object kind=\"stain\" x=\"300\" y=\"300\" brightness=\"0\"/>");
    auto* light = static_cast<Light*>(Grab(Z(600), Z(600), DragBrightness));
    ASSERT_NE(light, nullptr);
    editor.DragTo(Z(690), Z(720)); // d = 150, a sixth of the light's display base size
    EXPECT_FLOAT_EQ(F(light->GetBrightness()), 0.5f);
    editor.DragTo(Z(780), Z(840)); // d = 300: full
    EXPECT_FLOAT_EQ(F(light->GetBrightness()), 1.0f);
    editor.DragTo(Z(900), Z(1000));
    EXPECT_FLOAT_EQ(F(light->GetBrightness()), 1.0f);
    editor.MouseUp();

    auto* stain = static_cast<Stain*>(Grab(Z(300), Z(300), DragBrightness));
    ASSERT_NE(stain, nullptr);
    editor.DragTo(Z(378), Z(404)); // d = 130 of 256
    EXPECT_FLOAT_EQ(F(stain->GetBrightness()), 130.0f / 256.0f);
    // 154 and 205 give about 256.4, so the cap at 1 is checked close to where it starts.
    editor.DragTo(Z(300 + 154), Z(300 + 205)); // beyond 256
    EXPECT_FLOAT_EQ(F(stain->GetBrightness()), 1.0f);
}

TEST_F(BoxEditorDragTest, DrawingAWormLaysPathAndSegments)
{
    Open("", "20", "16");
    editor.SetTool(ToolCreatures);
    editor.SetBrush(15);
    editor.MouseDown(Z(100), Z(100));
    auto* head = static_cast<WormHead*>(editor.GetSelected());
    ASSERT_NE(head, nullptr);
    WormBody& body = head->GetBody();
    int32_t segments = body.GetSegmentCount();
    // The last point, (4100, 3100), still lies inside the level of 20 x 16 cells, 4800 x 3840
    // units. A point outside would be refused and the worm would stop growing.
    for (int32_t k = 1; k <= 40; ++k)
    {
        editor.DragTo(Z(100 + 100 * k), Z(100 + 75 * k));
        ASSERT_GE(body.GetSegmentCount(), segments);
        segments = body.GetSegmentCount();
        ASSERT_LE(segments, WormConst::MaxSegments);
        // The newest trail point comes first. The reference is fetched anew in each step because
        // drawing changes the trail.
        const WorldPoint& newest = body.GetTrail()[0];
        EXPECT_EQ(newest.x, head->GetX());
        EXPECT_NEAR(F(Distance(newest.x, newest.y, body.GetTrail()[1].x, body.GetTrail()[1].y)), 5.0f, 1e-3);
    }
    EXPECT_EQ(segments, WormConst::MaxSegments) << "4000 units of drawing grow the worm to full length";
    EXPECT_EQ(head->GetSize(), head->GetWantedSize());
    EXPECT_NEAR(F(NormalizeAngle(head->GetDirection())), 0.6435f, 1e-3) << "heading down the line";
    editor.MouseUp();
    // Each segment's stored cell range must match the place where drawing left it, or it would be
    // stale for lookups by cell.
    for (WormSegment* segment : body.GetSegments())
        EXPECT_EQ(segment->boundsCells, engine.ComputeCellRange(*segment, segment->GetBoundsBaseSize()));
}

TEST_F(BoxEditorDragTest, DrawingEndsWhenThePointerCannotBeReached)
{
    Open();
    editor.SetTool(ToolCreatures);
    editor.SetBrush(16);
    editor.MouseDown(Z(300), Z(300));
    auto* head = static_cast<WormHead*>(editor.GetSelected());
    editor.DragTo(Z(500), Z(303));
    const size_t trail = head->GetBody().GetTrail().size();
    const zloat x = head->GetX();
    editor.DragTo(Z(100), Z(299)); // behind the head
    EXPECT_EQ(head->GetX(), x);
    EXPECT_EQ(head->GetBody().GetTrail().size(), trail);
    // The centre of the head's turning circle: the head would circle it forever.
    zloat cx = head->GetX() - Z(26) * ZloatSin(head->GetDirection());
    zloat cy = head->GetY() + Z(26) * ZloatCos(head->GetDirection());
    editor.DragTo(cx, cy);
    // Drawing has to give up by itself: at 5 units a point, 140 points are 700 units, a little
    // over four turns of a circle of radius 26.
    EXPECT_LE(head->GetBody().GetTrail().size(), trail + 140);
}

TEST_F(BoxEditorDragTest, DrawingALarvaLengthensItsPath)
{
    Open();
    editor.SetTool(ToolCreatures);
    editor.SetBrush(6);
    editor.MouseDown(Z(300), Z(300));
    auto* larva = static_cast<LarvaHead*>(editor.GetSelected());
    ASSERT_NE(larva, nullptr);
    ASSERT_EQ(larva->GetPath().size(), 2u);
    editor.DragTo(Z(700), Z(350));
    EXPECT_GT(larva->GetPath().size(), 2u);
    EXPECT_EQ(larva->GetPath().front().x, larva->GetX()) << "the path runs from the front head";
    // The pointer is about 403 units from the starting place, so a distance under 400 shows that
    // the front head moved closer.
    EXPECT_LT(F(Distance(Z(700), Z(350), larva->GetX(), larva->GetY())), 400.0f);
    EXPECT_GT(F(larva->GetSize()), 0.05f) << "grows with every step";
}

TEST_F(BoxEditorDragTest, RoutesAreDrawnClosedAndDragged)
{
    Open("<object kind=\"red-worm\" x=\"300\" y=\"300\"/>");
    auto* head = static_cast<WormHead*>(Grab(Z(300), Z(300), DragNone));
    ASSERT_NE(head, nullptr);
    editor.MouseUp();
    Events();
    editor.StartRoute();
    EXPECT_EQ(editor.GetDragMode(), DragRoute);
    EXPECT_EQ(Events(), (std::vector<int32_t>{EditorDragModeChanged}));
    editor.MouseDown(Z(800), Z(600));
    editor.MouseUp();
    editor.MouseDown(Z(400), Z(900));
    editor.MouseUp();
    EXPECT_EQ(Events(), (std::vector<int32_t>{}));
    editor.MouseDown(Z(305), Z(302)); // on the worm: the route closes
    editor.MouseUp();
    EXPECT_EQ(Events(), (std::vector<int32_t>{EditorDragModeChanged}));
    EXPECT_EQ(editor.GetDragMode(), DragNone);
    const std::vector<WorldPoint>& route = head->GetRoute();
    // The worm's position is both the first and the last point. The closing click was at y = 302,
    // yet the last point has y = 300, so the worm's place counts, not the pointer's.
    ASSERT_EQ(route.size(), 4u);
    EXPECT_EQ(route[0].x, Z(300));
    EXPECT_EQ(route[1].x, Z(800));
    EXPECT_EQ(route[2].y, Z(900));
    EXPECT_EQ(route[3].y, Z(300));

    // 5 and 7 units off the point at (800, 600), near enough to pick it up.
    editor.MouseDown(Z(795), Z(607));
    EXPECT_EQ(editor.GetSelectedRoutePoint(), 1);
    editor.DragTo(Z(850), Z(650));
    editor.MouseUp();
    EXPECT_EQ(route[1].x, Z(850));
    EXPECT_EQ(route[1].y, Z(650));
    editor.DragTo(Z(900), Z(700));
    EXPECT_EQ(route[1].x, Z(850)) << "the point follows only while the button is held";
}

} // namespace Vermora::Game::Testing
