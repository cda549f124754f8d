/*
 * Draws a vertical gauge and a dotted circle through the fixture's drawer and measures the
 * resulting quads. Gauge draws and collects in one call, and the tests then pick out fill, shadow
 * and frame by their differing colours. A collection holds just the quads drawn since the one
 * before, so a count belongs to a single draw.
 */
#include "render/VerticalGauge.h"

#include "render/DottedCircle.h"
#include "tests/render/support/ViewFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vermora::Render::Testing
{
namespace
{
class VerticalGaugeTest : public ViewFixture
{
protected:
    VerticalGaugeTest() { sprites = {MakeSprite(6, 3), MakeSprite(6, 3), MakeSprite(6, 3), MakeSprite(1, 1)}; }

    std::vector<DrawnQuad> Gauge(float value)
    {
        // At (10, 20), 40 high and 6 wide, the gauge covers y 20 to 60 and x 10 to 16; 0.1 is the
        // alpha of shadow and frame, 0.5 that of the fill.
        DrawVerticalGauge(*engine->drawer, *engine->metrics, sprites, 10, 20, 40, value, 0.1f, 0.5f, ViewColours::Gold);
        return DrawnQuads();
    }

    VerticalGaugeSprites sprites;
};

TEST_F(VerticalGaugeTest, FillsFromTheBottomWithALineAtTheRightEdgeWhileNotFull)
{
    struct Case
    {
        float value, fillTop;
        size_t shadowPieces;
        const char* what;
    };
    // A quarter of 40 is 10, so that fill starts at 60 - 10 = 50. An empty gauge still draws its
    // fill, with top and bottom both at 60.
    const Case cases[] = {
        {0.25f, 50, 4, "a quarter from the bottom, with the edge line"},
        {1, 20, 3, "full: no edge line"},
        {2, 20, 3, "above 1 is full"},
        {-1, 60, 4, "below 0 is empty"},
        {std::nanf(""), 60, 4, "NaN counts as empty"},
    };
    const Graphics::Colour fill = WithAlpha(ViewColours::Gold, 0.5f), shadow{0, 0, 0, 0.1f}, frame{1, 1, 1, 0.1f};
    for (const Case& c : cases)
    {
        const std::vector<DrawnQuad> quads = Gauge(c.value);
        const std::vector<DrawnQuad> fills = OfColour(quads, fill);
        ASSERT_EQ(fills.size(), 1u) << c.what;
        EXPECT_FLOAT_EQ(fills[0].box.top, c.fillTop) << c.what;
        EXPECT_FLOAT_EQ(fills[0].box.bottom, 60) << c.what;
        EXPECT_FLOAT_EQ(fills[0].box.right, 16) << c.what;
        EXPECT_EQ(OfColour(quads, shadow).size(), c.shadowPieces) << c.what;
        EXPECT_EQ(OfColour(quads, frame).size(), 3u) << c.what;
    }
    const std::vector<DrawnQuad> frame3 = OfColour(Gauge(0.5f), frame);
    EXPECT_FLOAT_EQ(frame3[1].box.top, 23) << "the middle piece spans the height between the ends";
    EXPECT_FLOAT_EQ(frame3[1].box.bottom, 57);
}

TEST_F(VerticalGaugeTest, DottedCircleSetsADashEverySixPixelsOfArc)
{
    const int32_t dash = MakeSprite(4, 2);
    DrawDottedCircle(*engine->drawer, dash, ViewColours::White, 50, 60, 10);
    const std::vector<DrawnQuad> dashes = DrawnQuads();
    // The last dash sits at 10 x 0.6 = 6.0 rad; one more, at 6.6, would pass 6.28.
    EXPECT_EQ(dashes.size(), 11u) << "steps of 0.6 rad below 2 pi";
    for (const DrawnQuad& quad : dashes)
        EXPECT_NEAR(std::hypot((quad.box.left + quad.box.right) / 2 - 50, (quad.box.top + quad.box.bottom) / 2 - 60),
                    10, 0.01f);
    // These radii must draw nothing, since 6 / radius gives no usable angle step for them.
    for (float radius : {0.0f, -5.0f, std::nanf(""), INFINITY})
    {
        DrawDottedCircle(*engine->drawer, dash, ViewColours::White, 50, 60, radius);
        EXPECT_TRUE(DrawnQuads().empty()) << radius;
    }
}
} // namespace
} // namespace Vermora::Render::Testing
