/*
 * Exercises a fade object that holds three separate levels: a black cover, a glass layer and a
 * transition. Requests such as uncovering or showing only choose a direction, and the levels move
 * when a step call supplies the elapsed seconds. A continuation handed over with a cover request
 * waits inside the object until the cover is full.
 */
#include "render/FadeView.h"

#include "tests/render/renderer/RendererFixture.h"

#include <gtest/gtest.h>

namespace Vermora::Render
{
namespace
{
class FadeViewTest : public Testing::DataSetEngine
{
protected:
    // Built anew for each test by the fixture, so each one starts fully covered.
    FadeView fader{*engine->drawer, *engine->metrics, gameEngine.GetViewport(), nullptr};
};

TEST_F(FadeViewTest, StartsCoveredAndUncoversFrameByFrameToExactlyZero)
{
    EXPECT_TRUE(fader.IsCovered());
    EXPECT_TRUE(fader.IsGlassShown());
    EXPECT_TRUE(fader.IsTransitionOff());
    fader.Uncover();
    // The cover moves 2 units a second, so 0.1 s takes off 0.2; the sixth step checks that the
    // level stops at zero.
    const float expected[] = {0.8f, 0.6f, 0.4f, 0.2f, 0.0f, 0.0f};
    for (float level : expected)
    {
        fader.Update(0.1f);
        EXPECT_NEAR(fader.GetCover().level, level, 1e-5f);
    }
    EXPECT_TRUE(fader.IsUncovered());
}

TEST_F(FadeViewTest, ContinuationRunsOnceWhenTheCoverIsFull)
{
    fader.Uncover();
    fader.Update(1);
    int runs = 0;
    fader.CoverThen([&] { ++runs; });
    fader.Update(0.2f);
    EXPECT_EQ(runs, 0);
    EXPECT_NEAR(fader.GetCover().level, 0.4f, 1e-5f);
    // From 0.4 this step gives 0.8, and the next would give 1.2, so the cover fills and the
    // continuation runs there.
    fader.Update(0.2f);
    fader.Update(0.2f);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(fader.IsCovered());
    fader.Update(0.2f);
    EXPECT_EQ(runs, 1);
}

// A mode change asked for behind a black screen is not lost.
TEST_F(FadeViewTest, ContinuationAskedWhileCoveredRunsOnTheNextStep)
{
    ASSERT_TRUE(fader.IsCovered());
    int runs = 0;
    fader.CoverThen([&] { ++runs; });
    fader.Update(0.016f);
    EXPECT_EQ(runs, 1);
}

TEST_F(FadeViewTest, UncoverReversesACoverAndKeepsTheContinuationPending)
{
    fader.Uncover();
    fader.Update(1);
    int runs = 0;
    fader.CoverThen([&] { ++runs; });
    fader.Update(0.2f);
    fader.Uncover();
    fader.Update(0.1f);
    EXPECT_NEAR(fader.GetCover().level, 0.2f, 1e-5f);
    // A plain cover request keeps the earlier continuation: 0.2 plus 0.5 s of covering passes full
    // and runs it.
    fader.Cover();
    fader.Update(0.5f);
    EXPECT_EQ(runs, 1);
}

TEST_F(FadeViewTest, GlassSnapsOnGlidesOnAndFadesOff)
{
    fader.HideGlass();
    fader.StepGlassSnap(0.1f);
    EXPECT_NEAR(fader.GetGlass().level, 0.8f, 1e-5f);
    fader.StepGlassGlide(1);
    EXPECT_TRUE(fader.GetGlass().IsFullyOff());
    fader.ShowGlass();
    fader.StepGlassGlide(0.1f);
    EXPECT_NEAR(fader.GetGlass().level, 0.2f, 1e-5f);
    // Snapping jumps to full even in 0.01 s, where gliding would add only 0.02.
    fader.StepGlassSnap(0.01f);
    EXPECT_TRUE(fader.IsGlassShown());
}

TEST_F(FadeViewTest, TransitionTakesTwoSeconds)
{
    fader.BeginTransition();
    for (int i = 0; i < 19; ++i)
        fader.StepTransition(0.1f);
    EXPECT_FALSE(fader.IsTransitionOn());
    fader.StepTransition(0.1f);
    // Twenty steps add up to 2 s; this extra one absorbs float rounding in the sum.
    fader.StepTransition(0.1f);
    EXPECT_TRUE(fader.IsTransitionOn());
    fader.EndTransition();
    fader.StepTransition(5);
    EXPECT_TRUE(fader.IsTransitionOff());
}
} // namespace
} // namespace Vermora::Render
