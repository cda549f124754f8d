/*
 * Checks the camera over a real engine and box: centring, zooming, scrolling, following a player,
 * visibility and the wider border view. Each test builds a Camera, places a player if it needs
 * one, and calls CenterOnPlayer first to get a known view before it moves anything. Expected
 * positions are worked out from the zoom, since the visible span in world units is the output size
 * divided by the zoom. Time passes only through the step given to Update, FollowPlayer or
 * MoveTowardTarget, so the results do not depend on the clock.
 */
#include "game/Viewport.h"

#include "game/IWorm4Viewport.h"
#include "tests/game/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing {
namespace {

// A probe that also answers the viewport's questions about a worm, with plain fields that a test
// can set directly.
class ProbeWorm : public ProbeObject, public IWorm4Viewport {
public:
    using ProbeObject::ProbeObject;
    zloat GetSpeed() const override { return speed; }
    int32_t GetSegmentCount() const override { return segments; }
    zloat GetJumpCharge() const override { return charge; }

    zloat speed;
    int32_t segments = 0;
    zloat charge;
};

// A 480 x 480 output over a level of cells x cells terrain cells.
struct Camera {
    // Each cell becomes 240 world units, so Camera(2) makes a level of 480 x 480, the size of the
    // output at zoom 1. The world is declared before the viewport because the viewport is built
    // from its engine.
    explicit Camera(int32_t cells) : world(cells * 240, cells * 240), viewport(world.engine)
    {
        viewport.Resize(480, 480);
        viewport.SetBox(world.engine.GetBox());
    }

    ProbeObject& Player(ProbeObject& creature)
    {
        // The box refers to its player through the watcher, so the creature has to stay alive in
        // the engine for the camera to find it.
        world.engine.GetBox()->player1 = creature.GetWatcher();
        return creature;
    }

    EngineFixture world;
    Viewport viewport;
};

TEST(Viewport, ClampsTheViewToASmallLevel)
{
    // There is no player here. The level just fills the output at zoom 1, which is larger than the
    // usual start zoom, so the view must cover 0 to 480 on both axes.
    Camera camera(2);
    camera.viewport.CenterOnPlayer(0);
    EXPECT_FLOAT_EQ(camera.viewport.GetZoom(), 1.0f);
    EXPECT_FLOAT_EQ(camera.viewport.GetZoomFactor(), 1.0f);
    EXPECT_FLOAT_EQ(camera.viewport.GetVisibleLeft(), 0);
    EXPECT_FLOAT_EQ(camera.viewport.GetVisibleTop(), 0);
    EXPECT_FLOAT_EQ(camera.viewport.GetVisibleRight(), 480);
    EXPECT_FLOAT_EQ(camera.viewport.GetVisibleBottom(), 480);
}

// The first centring of a fresh camera (zoom 1) must already put the player in the middle at the start zoom.
TEST(Viewport, CentringPlacesThePlayerInTheMiddleAtTheStartZoom)
{
    Camera camera(20);
    camera.viewport.Resize(960, 720);
    ObjectParams params(BLACKWORMHEAD, Z(2400), Z(1800), Z(1), Z(0), Z(0));
    auto* worm = new ProbeWorm(params, &camera.world.engine, nullptr);
    camera.world.engine.AdoptObject(worm);
    camera.Player(*worm);

    camera.viewport.CenterOnPlayer(0);
    // The start zoom is 0.85 for an output 480 high and grows with the height: 720 * 0.85 / 480 =
    // 1.275. On screen the player must then be at (480, 360), half of 960 x 720.
    const float zoom = 720 * 0.85f / 480;
    EXPECT_FLOAT_EQ(camera.viewport.GetZoom(), zoom);
    EXPECT_NEAR((2400 - camera.viewport.GetLeft()) * zoom, 480, 0.01f);
    EXPECT_NEAR((1800 - camera.viewport.GetTop()) * zoom, 360, 0.01f);
}

TEST(Viewport, ZoomStaysWithinItsLimitsUnlessTheLevelIsSmaller)
{
    struct Case {
        int32_t cells;
        bool zoomIn;
        float zoom;
        bool atLimit; // the zoom speed starts again from 0
        const char* what;
    };
    // In the last case the level is 3 * 240 = 720 units wide, so showing no more than the level on
    // a 480 output needs a zoom of at least 480 / 720, about 0.67, which is above the usual lower
    // limit of 0.2.
    const Case cases[] = {
        {20, true, 3.0f, true, "zooming in stops at 3"},
        {20, false, 0.2f, true, "zooming out stops at 0.2"},
        {3, false, 480.0f / 720.0f, false, "a level smaller than the screen at 0.2 forces a larger zoom"},
    };
    for (const Case& c : cases) {
        Camera camera(c.cells);
        camera.viewport.CenterOnPlayer(0);
        if (c.zoomIn)
            camera.viewport.SetZoomIn(true);
        else
            camera.viewport.SetZoomOut(true);
        // Ten seconds in steps of 0.1, long enough for the zoom to come to rest at its limit.
        for (int i = 0; i < 100; ++i)
            camera.viewport.Update(0.1f);
        EXPECT_FLOAT_EQ(camera.viewport.GetZoom(), c.zoom) << c.what;
        if (c.atLimit) {
            EXPECT_EQ(camera.viewport.GetZoomSpeed(), 0) << c.what;
        }
    }
}

TEST(Viewport, FreeScrollBuildsUpAgainFromRestAfterEveryPress)
{
    Camera camera(20);
    camera.viewport.CenterOnPlayer(0);
    const float start = camera.viewport.GetLeft();
    camera.viewport.SetScrollRight(true);
    // The speed grows by 1000 per second and is raised before the move: after 0.5 s it is 500, and
    // 500 * 0.5 moves the view by 250.
    camera.viewport.Update(0.5f); // speed 500
    EXPECT_FLOAT_EQ(camera.viewport.GetLeft(), start + 250);
    camera.viewport.SetScrollRight(false);
    camera.viewport.Update(5); // idle: the speed must not build up meanwhile
    camera.viewport.SetScrollRight(true);
    camera.viewport.Update(0.1f); // speed 100
    // The second press starts from speed 0, so 0.1 s adds 100 * 0.1 = 10 to the 250 already
    // scrolled.
    EXPECT_FLOAT_EQ(camera.viewport.GetLeft(), start + 260);
}

TEST(Viewport, FollowLooksAheadByKindAndJumpCharge)
{
    struct Case {
        uint32_t flags;
        ObjectKind kind;
        zloat jumpCharge;
        float lookAhead;
        float targetZoomFactor;
        const char* what;
    };
    const float lookAhead = 240.00002f;
    // The look-ahead is multiplied by the creature's size before it is compared. A full jump
    // charge also raises the zoom target by 15 percent, from 1.2 to 1.38.
    const Case cases[] = {
        {FlagWormHead, BLACKWORMHEAD, Z(0), lookAhead, 1.2f, "a slow worm is seen closer"},
        {FlagWormHead, BLACKWORMHEAD, Z(1), 600, 1.2f * 1.15f, "a fully charged jump looks 600 x size ahead"},
        {FlagWalker, GREENAPHID, Z(0), lookAhead, 0.8f, "walkers"},
        {FlagWalker, BLOB, Z(0), 0, 0.8f, "the blob gets no look-ahead"},
        {FlagEgg, REDEGG, Z(0), 0, 1.2f, "eggs get no look-ahead"},
        {FlagFlyer, FLY, Z(0), lookAhead, 1.2f, "anything else"},
    };
    for (const Case& c : cases) {
        Camera camera(20);
        ObjectParams params(c.kind, Z(2400), Z(2400), Z(1), Z(0), Z(0));
        auto* worm = new ProbeWorm(params, &camera.world.engine, nullptr);
        worm->charge = c.jumpCharge;
        worm->AddFlags(c.flags);
        camera.world.engine.AdoptObject(worm);
        const float size = std::bit_cast<float>(worm->GetSize().Bits());
        camera.Player(*worm);

        camera.viewport.CenterOnPlayer(0);
        // A step of 0 chooses the targets without giving the camera time to move.
        camera.viewport.FollowPlayer(0);
        // The left edge that would put x = 2400 in the middle; what the target adds to it is the
        // look-ahead. The direction is 0, so it lies along x and the top edge, computed from the
        // same coordinate, gets none.
        const float centred = 2400 - 480 / camera.viewport.GetZoom() * 0.5f;
        EXPECT_NEAR(camera.viewport.GetTargetLeft() - centred, c.lookAhead * size, 0.01f) << c.what;
        EXPECT_NEAR(camera.viewport.GetTargetTop() - centred, 0, 0.01f) << c.what;
        EXPECT_FLOAT_EQ(camera.viewport.GetTargetZoomFactor(), c.targetZoomFactor) << c.what;
    }
}

TEST(Viewport, FollowSpeedGrowsWithDistanceAndSlowsInSlowMotion)
{
    struct Case {
        int32_t distance;
        bool slowMotion;
        float speed;
    };
    // Slow motion at full amount scales the speed by 0.6: 310 becomes 186 and 1000 becomes 600.
    const Case cases[] = {{100, false, 310}, {300, false, 1000}, {100, true, 186}, {300, true, 600}};
    for (const Case& c : cases) {
        Camera camera(20);
        ProbeObject& egg = camera.Player(camera.world.Add("egg", Z(2400), Z(2400)));
        // Eggs get no look-ahead, so none is added to the distance under test.
        egg.AddFlags(FlagEgg);
        if (c.slowMotion) {
            camera.world.engine.SetSlowMotionRequested(true);
            // One tick of 1 brings slow motion to its full amount; the assertion stops the test if
            // it does not, as the speeds below rely on it.
            camera.world.engine.Tick(Z(1));
            ASSERT_EQ(camera.world.engine.GetSlowMotionAmount(), Z(1));
        }
        camera.viewport.CenterOnPlayer(0);
        camera.viewport.CenterOnPlayer(0); // now centred at the zoom it keeps
        const float start = camera.viewport.GetLeft();
        egg.Place(Z(2400 + c.distance), Z(2400));
        camera.viewport.FollowPlayer(0.01f);
        // In a step of 0.01 a speed of 310 moves the view by 3.1 units.
        EXPECT_NEAR(camera.viewport.GetLeft() - start, c.speed * 0.01f, 0.01f) << c.distance;
    }
}

TEST(Viewport, ObjectTouchingTheVisibleEdgeIsVisible)
{
    struct Case {
        int32_t x, y;
        bool visible;
    };
    // The view shows exactly [0, 480] x [0, 480]; the probes have radius 10.
    const Case cases[] = {
        {-10, 240, true}, {-11, 240, false}, {490, 240, true}, {491, 240, false},
        {240, -10, true}, {240, -11, false}, {240, 490, true}, {240, 491, false},
    };
    Camera camera(2);
    camera.viewport.CenterOnPlayer(0);
    for (const Case& c : cases) {
        ProbeObject& probe = camera.world.Add("probe", Z(c.x), Z(c.y), Z(10));
        EXPECT_EQ(camera.viewport.IsObjectVisible(probe), c.visible) << c.x << ", " << c.y;
    }
}

TEST(Viewport, BorderViewShowsFourMoreCellsAndRestores)
{
    Camera camera(20);
    camera.viewport.CenterOnPlayer(0);
    const float left = camera.viewport.GetLeft();
    const float zoom = camera.viewport.GetZoom();
    const float span = camera.viewport.GetVisibleRight() - camera.viewport.GetVisibleLeft();

    camera.viewport.EnterBorderView();
    // Entering twice must neither widen the view again nor replace the saved one with the widened
    // one; a single leave then restores the original.
    camera.viewport.EnterBorderView();
    EXPECT_TRUE(camera.viewport.IsBorderView());
    EXPECT_FLOAT_EQ(camera.viewport.GetVisibleLeft(), left);
    // The left edge stays where it was, so the additional 480 units appear on the right.
    EXPECT_NEAR(camera.viewport.GetVisibleRight() - camera.viewport.GetVisibleLeft(), span + 480, 0.01f);

    camera.viewport.LeaveBorderView();
    EXPECT_FALSE(camera.viewport.IsBorderView());
    EXPECT_FLOAT_EQ(camera.viewport.GetZoom(), zoom);
    EXPECT_FLOAT_EQ(camera.viewport.GetLeft(), left);
}

// The back layer is drawn through the border view every frame: the camera's easing (the pause menu's glide)
// must not drift toward the reduced zoom.
TEST(Viewport, BorderViewLeavesTheTargetZoomAsItWas)
{
    Camera camera(20);
    camera.viewport.CenterOnPlayer(0);
    // Uses a zoom factor other than the start zoom, so a target that was reset or left at the
    // border view's zoom would show.
    camera.viewport.PlaceAt(600, 600, 1.1f);
    for (int frame = 0; frame < 60; ++frame)
    {
        camera.viewport.EnterBorderView();
        camera.viewport.LeaveBorderView();
        // Moves on after each enter and leave. Over 60 frames, one second in total, even a small
        // error in the target would pull the zoom away from 1.1.
        camera.viewport.MoveTowardTarget(1.0f / 60);
    }
    EXPECT_FLOAT_EQ(camera.viewport.GetTargetZoomFactor(), 1.1f);
    EXPECT_FLOAT_EQ(camera.viewport.GetZoomFactor(), 1.1f);
}

} // namespace
} // namespace Vermora::Game::Testing
