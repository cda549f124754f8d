/*
 * Checks the depth factor from camera and level size alone, with no draw engine behind the
 * context.
 */
#include "game/Box.h"
#include "render/scene/ParallaxLayerView.h"
#include "render/scene/SceneViewContext.h"
#include "tests/game/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace Vermora::Render
{
namespace
{
using Game::Testing::Z;

// The depth factor of the ramp and vapour pass over a 4800 x 2400 level on a 960 x 720 output.
TEST(ParallaxLayerView, DepthGrowsTheLessOfTheLevelIsOnScreen)
{
    struct Case
    {
        float zoom;
        bool rampFull;
        float depth;
        const char* what;
    };
    // The depths fit 1.5 minus half the greater share of the level in view. Zoom 0.6 shows 1600 x
    // 1200, a third and a half, giving 1.25; zoom 0.2 shows 3600 of 2400 in height, a share of
    // 1.5, giving 0.75. A full ramp is 1 whatever the zoom.
    const Case cases[] = {
        {0.2f, false, 0.75f, "the whole level fits: no parallax"},
        {0.6f, false, 1.25f, "half the height and a third of the width shown"},
        {3.0f, false, 1.45f, "zoomed in: nearly the deepest parallax"},
        {3.0f, true, 1.0f, "the ramp under edit lies flat"},
    };
    SceneViewContext context(nullptr);
    Game::Box box(Z(4800), Z(2400), nullptr);
    ParallaxLayerView view(context);
    view.SetBox(&box);
    for (const Case& c : cases)
    {
        const ParallaxLayerView::Camera camera{0, 0, c.zoom, 960, 720, 0, 0};
        EXPECT_FLOAT_EQ(view.DepthFactor(c.rampFull, camera), c.depth) << c.what;
    }
    EXPECT_LE(view.DepthFactor(false, {0, 0, 1000, 960, 720, 0, 0}), 1.5f) << "never deeper than 1.5";
}
} // namespace
} // namespace Vermora::Render
