/*
 * Tests two overlay calculations without drawing anything: where the arrow toward a tracked object
 * stands and how it looks, and when the flea gauge has a value. The arrow cases are pure
 * arithmetic on a view rectangle. The gauge test runs a real flea through a jump, its landing and
 * being eaten, and asks for the value at each stage.
 */
#include "render/scene/OverlayView.h"

#include "game/objects/creatures/Flea.h"
#include "render/scene/TrackArrow.h"
#include "render/WorldFloat.h"
#include "tests/game/objects/CreatureScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vermora::Render
{
namespace
{
constexpr float Pi = 3.1415927f;

TEST(TrackArrow, StandsOnTheMarginTowardTheObjectAndGrowsAsItComesCloser)
{
    // A 1000 x 750 view at zoom 1 (margin 45), and the same view at zoom 0.5.
    const TrackArrowView near{0, 0, 1000, 750, 1, 1000, 1};
    const TrackArrowView far{0, 0, 2000, 1500, 0.5f, 1000, 1};
    struct Case
    {
        TrackArrowView view;
        float x, y, scale;
        float arrowX, arrowY, size, alpha, angle;
        const char* what;
    };
    // Size and alpha grow with closeness, 1 minus the distance from arrow to object over 1000, not
    // below 0: the object at 1100 is 145 from the arrow at 955, giving 0.855. In the corner case
    // the line from the centre (500, 375) meets the bottom margin 705 at x = 500 + 1500 * 330 /
    // 1125 = 940, before it reaches the right margin. In the last case the margin is 45 * 1.5 /
    // 0.5 = 135, so the arrow stands at 2000 - 135 = 1865.
    const Case cases[] = {
        {near, 3000, 375, 1, 955, 375, 0.8f, 0.8f, -Pi, "far right: right margin, pointing right, smallest"},
        {near, 1100, 375, 1, 955, 375, 0.8f + 0.6f * 0.855f, 0.8f + 0.2f * 0.855f, -Pi, "closer: bigger, opaquer"},
        {near, 1000, 375, 1, 955, 375, 0.8f + 0.6f * 0.955f, 0.8f + 0.2f * 0.955f, -Pi, "at the screen edge"},
        {near, 500, -2000, 1, 500, 45, 0.8f, 0.8f, -1.5f * Pi, "above: top margin, pointing up"},
        {near, -2000, 375, 1, 45, 375, 0.8f, 0.8f, 0, "left: left margin, pointing left"},
        {near, 2000, 1500, 1, 940, 705, 0.8f, 0.8f, std::atan2(795.0f, 1060.0f) - Pi, "a corner: bottom edge first"},
        {far, 5000, 750, 1.5f, 1865, 750, 1.2f, 0.8f, -Pi, "scale 1.5 at zoom 0.5: margin 135 world units"},
    };
    for (const Case& c : cases)
    {
        const TrackArrow arrow = PlaceTrackArrow(c.view, c.x, c.y, c.scale);
        const float zoom = c.view.zoom;
        // The table holds world positions while the arrow is placed in output pixels: 1865 at zoom
        // 0.5 is expected at 932.5.
        EXPECT_NEAR(arrow.x, (c.arrowX - c.view.left) * zoom, 0.01f) << c.what;
        EXPECT_NEAR(arrow.y, (c.arrowY - c.view.top) * zoom, 0.01f) << c.what;
        EXPECT_NEAR(arrow.size, c.size, 1e-4f) << c.what;
        EXPECT_NEAR(arrow.alpha, c.alpha, 1e-4f) << c.what;
        // Angles that differ by a full turn are the same direction, so Pi and -Pi must match; the
        // remainder brings their difference of 2 * Pi to 0.
        EXPECT_NEAR(std::remainder(arrow.angle - c.angle, 2 * Pi), 0, 1e-4f) << c.what;
    }
}

TEST(OverlayView, FleaGaugeShowsWhileThePlayersFleaRecoversUnlessSwallowed)
{
    using namespace Game::Testing;
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    auto& flea = MakeCreature<Game::Flea>(fixture, Game::FLEA, Z(1000), Z(900), Bits(0x3E4CCCCD), "flea");
    auto& other = fixture.Add("probe", Z(500), Z(500));
    EXPECT_FALSE(OverlayView::FleaGaugeValue(other)) << "no flea";
    EXPECT_FALSE(OverlayView::FleaGaugeValue(flea)) << "fully ready";

    flea.OnPlayerAttached();
    flea.SetInput4(true);
    ASSERT_TRUE(flea.IsJumping());
    // Runs until the flea has landed and its readiness is below 1, the state in which the gauge
    // shows. The limit of 600 ticks, ten seconds, keeps a flea that never gets there from hanging
    // the test; the next assertion then fails.
    for (int tick = 0; tick < 600 && (flea.IsJumping() || !(ToFloat(flea.GetJumpReadiness()) < 1)); ++tick)
        fixture.engine.Tick(Z(1) / Z(60));
    const float readiness = ToFloat(flea.GetJumpReadiness());
    ASSERT_LT(readiness, 1) << "recovering after the landing";
    ASSERT_TRUE(OverlayView::FleaGaugeValue(flea));
    // The gauge shows the square of the readiness, so half ready reads as 0.25.
    EXPECT_FLOAT_EQ(*OverlayView::FleaGaugeValue(flea), readiness * readiness);

    flea.Eaten(nullptr, Z(0), Z(1), Z(0), Z(0));
    ASSERT_TRUE(flea.IsInMouth());
    EXPECT_FALSE(OverlayView::FleaGaugeValue(flea)) << "swallowed";
}
} // namespace
} // namespace Vermora::Render
