/*
 * Feeds held keys to a wriggle hint in 50 ms frames and checks its side fills, sounds, rating and
 * fade, then what is drawn over a worm. Hold updates the view, which passes time and inputs on to
 * its helper; the tests read the helper or the quads that Draw collects. State carries over from
 * one Hold to the next, so the order of calls within a test matters.
 */
#include "render/screens/WriggleHelper.h"
#include "render/screens/WriggleWorm.h"
#include "render/screens/WrigglingHelperView.h"
#include "render/sound/SoundCatalogue.h"
#include "tests/render/support/ViewFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vermora::Render::Testing
{
namespace
{
class WriggleHelperTest : public ViewFixture
{
protected:
    WriggleHelperTest()
    {
        SoundCatalogue::WriggleLeft = 21;
        SoundCatalogue::WriggleRight = 22;
        helper().SetBox([this] { ++wriggleOks; }, &view);
        helper().Show();
    }

    WriggleHelper& helper() { return view.GetHelper(); }
    // Frames of 50 ms (exact in binary steps of the sides: 2 x 0.05 = 0.1).
    void Hold(const WriggleInputs& inputs, int frames, float slowMotion = 0)
    {
        for (int frame = 0; frame < frames; ++frame)
            view.Update(0.05f, slowMotion, &inputs);
    }

    WrigglingHelperView view{context};
    int wriggleOks = 0;
};

TEST_F(WriggleHelperTest, ASideFillsInHalfASecondReportsOnceAndEmptiesOnTheOtherSide)
{
    // A held side gains 0.1 a frame: 9 frames reach 0.9, and the next 12 run well past 1, where
    // the fill must stay without a second report or sound.
    Hold({false, true, false, 0}, 9);
    EXPECT_LT(helper().GetLeftProgress(), 1);
    EXPECT_EQ(wriggleOks, 0);
    Hold({false, true, false, 0}, 12);
    EXPECT_EQ(helper().GetLeftProgress(), 1);
    EXPECT_EQ(wriggleOks, 1) << "once while held";
    EXPECT_EQ(played, (std::vector<int>{SoundCatalogue::WriggleLeft}));

    Hold({false, false, true, 0}, 1);
    EXPECT_EQ(helper().GetLeftProgress(), 0);
    EXPECT_GT(helper().GetRightProgress(), 0);

    // The fourth input settles which side counts while both are held.
    Hold({false, true, true, 1}, 1);
    EXPECT_EQ(helper().GetPressedSide(), 1) << "both held: the side pressed last";
    EXPECT_EQ(helper().GetRightProgress(), 0);

    // Left is still held here, so forward has to win over a held side.
    Hold({true, true, false, 0}, 1);
    EXPECT_EQ(helper().GetLeftProgress(), 0) << "forward empties both";
    EXPECT_EQ(helper().GetRightProgress(), 0);
}

TEST_F(WriggleHelperTest, SlowMotionRunsTheHintAtAFractionOfTheTime)
{
    // At slow motion 1 time runs at 0.15 of its rate: a frame adds 0.0075 to the alpha and twice
    // that, 0.015, to the held side.
    Hold({false, true, false, 0}, 1, 1.0f);
    EXPECT_NEAR(helper().GetLeftProgress(), 2 * 0.15f * 0.05f, 1e-6);
    EXPECT_NEAR(helper().GetAlpha(), 0.15f * 0.05f, 1e-6);
}

TEST_F(WriggleHelperTest, RatingCountsGoodIntervals)
{
    helper().StartRating();
    // Alternating every 0.5 s keeps a side filling or full nearly all the time.
    for (int turn = 0; turn < 40; ++turn)
        Hold({false, turn % 2 == 0, turn % 2 == 1, 0}, 10);
    EXPECT_NEAR(helper().GetRating(), 100, 0.01);

    // Four idle frames, 0.2 s, complete one interval. The history holds 75, so each weighs 100 /
    // 75 = 1.3333, and entry 0 is the newest.
    Hold({false, false, false, 0}, 4);
    EXPECT_NEAR(helper().GetRating(), 100 - 1.3333334f, 0.01) << "one idle interval";
    EXPECT_EQ(helper().GetHistory()[0], 0);

    helper().Show();
    EXPECT_NEAR(helper().GetRating(), 100 - 1.3333334f, 0.01) << "a show keeps the rating";
}

TEST_F(WriggleHelperTest, FadesOutAndHides)
{
    Hold({}, 20);
    EXPECT_FLOAT_EQ(helper().GetAlpha(), 1);
    helper().SetShown(false);
    // A full fade takes 20 frames. Checking after 19 and again after 21 keeps rounding in the
    // summed steps from deciding the test.
    Hold({}, 19);
    EXPECT_TRUE(helper().IsVisible());
    Hold({}, 2);
    EXPECT_FALSE(helper().IsVisible());
    EXPECT_EQ(helper().GetCaptionPulse(), 0);
}
// The hint drawn over a worm at (100, 150) on the 320 x 240 screen, fully faded in.
class WriggleDrawingTest : public WriggleHelperTest
{
protected:
    WriggleDrawingTest()
    {
        for (const char* key : {"Release B", "Release LB", "Release forward", "Speed", "SpeedIsMax", "Rating"})
            texts[key] = "text";
        sprites.arrowLeft = MakeSprite(12, 10);
        sprites.arrowRight = MakeSprite(12, 10);
        sprites.ring = MakeSprite(16, 16);
        sprites.hbarMiddle = MakeSprite(4, 6);
        sprites.light = MakeSprite(8, 8);
        sprites.dot = MakeSprite(2, 2);
        sprites.gauge = {MakeSprite(6, 3), MakeSprite(6, 3), MakeSprite(6, 3), MakeSprite(1, 1)};
        worm.screenX = 100;
        worm.screenY = 150;
        worm.scaledSize = 20;
        worm.speed = 50;
        worm.baseSpeed = 100;
        // 20 frames bring the alpha to 1, so drawn colours can be matched without a fade factor.
        Hold({}, 20);
    }

    std::vector<DrawnQuad> Draw(int32_t device = 0)
    {
        view.Draw(&worm, device, sprites);
        return DrawnQuads();
    }

    WriggleSprites sprites;
    WriggleWorm worm;
};

TEST_F(WriggleDrawingTest, ForwardHeldShowsTheBlinkingPromptAndNoFills)
{
    // Forward stays off in the inputs, so the left side fills to 0.4 and there is something to
    // draw; worm.forward alone has to suppress it.
    Hold({false, true, false, 0}, 4);
    worm.forward = true;
    context.slowBlink = true;
    EXPECT_FALSE(OfColour(Draw(), ViewColours::White).empty()) << "white while the slow blink is on";
    context.slowBlink = false;
    const std::vector<DrawnQuad> quads = Draw(2);
    EXPECT_FALSE(OfColour(quads, ViewColours::Red).empty()) << "red while it is off";
    EXPECT_TRUE(OfColour(quads, ViewColours::Green).empty()) << "no arrow fills";
    for (const DrawnQuad& quad : quads)
        EXPECT_LT(quad.box.bottom, 150) << "the prompt and arrows stand above the worm";
}

TEST_F(WriggleDrawingTest, RatingStripNeedsRoomBeforeThePercentage)
{
    helper().StartRating();
    // The captions fade out after about 33 s.
    Hold({}, 700);
    ASSERT_EQ(helper().GetCaptionPulse(), 0);
    const Graphics::Colour bad = WithAlpha(ViewColours::Red, 0.5f);
    EXPECT_EQ(OfColour(Draw(), bad).size(), 75u) << "75 idle intervals, one dot each";
    // 290 leaves 30 of the 320 pixels to the right of the worm, against 220 before.
    worm.screenX = 290;
    EXPECT_TRUE(OfColour(Draw(), bad).empty()) << "no room right of the worm";
}

TEST_F(WriggleDrawingTest, ABodyWithoutSpeedDrawsNoGauge)
{
    // A speed fraction of 0 / 0 would be NaN and would surface as a quad corner that is not
    // finite.
    worm.baseSpeed = 0;
    worm.speed = 0;
    for (const DrawnQuad& quad : Draw())
        EXPECT_TRUE(std::isfinite(quad.box.left) && std::isfinite(quad.box.top));
}
} // namespace
} // namespace Vermora::Render::Testing
