/*
 * Steps a tutorial view through time by hand and checks which controls each lesson lights, how
 * blinking keys change, and which badges are drawn. Show picks a lesson by number, Update moves
 * its clock, and the tests read the result through IsWanted, GetLevel and GetFade or from the
 * quads Draw left behind. Without an Update no time passes, so an expected state belongs to a
 * known elapsed time.
 */
#include "input/InputDeviceIndicator.h"
#include "render/screens/TutorialView.h"
#include "tests/render/support/ViewFixture.h"

#include <gtest/gtest.h>

namespace Vermora::Render::Testing
{
namespace
{
class TutorialViewTest : public ViewFixture
{
protected:
    TutorialViewTest() { sprites.circle = MakeSprite(20, 20); }

    // Advances in steps of 10 ms.
    void Run(float seconds)
    {
        // Adding 0.5 rounds to the nearest step; otherwise 0.15 s coming out as 14.999 would run
        // 14 steps instead of 15.
        for (int step = 0; step < int(seconds * 100 + 0.5f); ++step)
            view.Update(0.01f);
    }

    InputDeviceIndicator indicator;
    TutorialSprites sprites;
    TutorialView view{context, indicator, sprites};
};

TEST_F(TutorialViewTest, LessonsLightTheirControls)
{
    struct Case
    {
        int32_t kind;
        std::vector<int32_t> lit;
    };
    for (const Case& c : {Case{1, {}}, Case{2, {2, 6, 8}}, Case{3, {0, 2, 6, 8, 12}}, Case{4, {1, 7, 11}},
                          Case{5, {0, 6, 8, 12}}, Case{6, {1, 2, 7, 8, 11}}, Case{7, {0}}, Case{8, {0, 6, 12}}})
    {
        // No Update follows, so the lists hold the state at time zero; keys that light later, such
        // as 6 in kind 7, are missing from them.
        view.Show(c.kind);
        for (int32_t index = 0; index < TutorialView::Highlights; ++index)
            EXPECT_EQ(view.IsWanted(index), std::count(c.lit.begin(), c.lit.end(), index) == 1)
                << "kind " << c.kind << " element " << index;
    }
}

TEST_F(TutorialViewTest, SideKeysBlinkTogetherInKindFiveAndAlternateInKindTwo)
{
    view.Show(5);
    // The extra 0.05 s samples inside a one-second phase, not on its edge, where rounding in the
    // steps could decide the result.
    Run(1.05f);
    EXPECT_TRUE(view.IsWanted(2) && view.IsWanted(3));
    Run(1.0f);
    EXPECT_TRUE(!view.IsWanted(2) && !view.IsWanted(3));

    view.Show(2);
    Run(1.05f);
    EXPECT_TRUE(!view.IsWanted(2) && view.IsWanted(3));
    EXPECT_GT(view.GetMouseSway(), 0);
}

TEST_F(TutorialViewTest, KindSevenDoubleClicksTheLeftButton)
{
    view.Show(7);
    // From 0.01 s: on 0.15 s, off 0.15 s, on 0.15 s, off 0.6 s, then again.
    float time = 0;
    for (auto [at, lit] : {std::pair{0.08f, true}, {0.23f, false}, {0.38f, true}, {0.6f, false}, {1.0f, false},
                           {1.13f, true}})
    {
        // The view keeps its time between checks, so only the difference is run: 0.08 s, then 0.15
        // s more to reach 0.23 s.
        Run(at - time);
        time = at;
        EXPECT_EQ(view.IsWanted(6), lit) << at;
    }
}

TEST_F(TutorialViewTest, LevelsRiseAtTwelvePerSecondAndTheFadeEnds)
{
    view.Show(4);
    // 12 x 0.1 = 1.2, which has to stop at 1.
    view.Update(0.1f);
    EXPECT_FLOAT_EQ(view.GetLevel(1), 1) << "clamped in one frame";
    EXPECT_FLOAT_EQ(view.GetFade(), 0.2f);
    view.SetShown(false);
    Run(0.1f);
    EXPECT_TRUE(view.IsVisible());
    Run(0.2f);
    EXPECT_FALSE(view.IsVisible());
}

TEST_F(TutorialViewTest, DeviceSelectionTakesTheLastUsedDeviceAndShowsEveryBadge)
{
    view.Show(1);
    view.SetDeviceSelection(true);
    indicator.SetLastUsed(InputDeviceIndicator::Gamepad);
    view.Update(0.1f);
    EXPECT_EQ(indicator.GetCurrent(), InputDeviceIndicator::Gamepad);
    view.Draw();
    // Three circles, each with its shadow.
    std::vector<DrawnQuad> quads = DrawnQuads();
    // After a single 0.1 s update the view is only partly faded in, so the expected alpha is
    // scaled by the current fade.
    EXPECT_EQ(OfColour(quads, WithAlpha({0.467f, 0.737f, 0.259f, 1}, 0.7f * view.GetFade())).size(), 1u);
    EXPECT_EQ(OfColour(quads, WithAlpha(ViewColours::White, 0.7f * view.GetFade())).size(), 2u);

    view.SetDeviceSelection(false);
    view.Draw();
    quads = DrawnQuads();
    EXPECT_EQ(OfColour(quads, WithAlpha(ViewColours::White, 0.7f * view.GetFade())).size(), 1u) << "one badge";
}
} // namespace
} // namespace Vermora::Render::Testing
