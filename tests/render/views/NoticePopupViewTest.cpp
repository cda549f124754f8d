/*
 * Checks the quads a notice popup draws for a level: how many, in which colours and where. Tests
 * set the alpha, the texts or the context, call Draw and read the result back through DrawnQuads,
 * telling the parts apart by colour. The expected numbers rest on the fixture's egg size, metrics
 * and texts, so a change there moves the counts and positions.
 */
#include "core/LevelSet.h"
#include "render/NoticePopupView.h"
#include "tests/render/views/ViewFixture.h"

#include <gtest/gtest.h>

namespace Vermora::Render::Testing
{
namespace
{
class NoticePopupViewTest : public ViewFixture
{
protected:
    NoticePopupViewTest()
    {
        context.sprites.egg = MakeSprite(40, 30);
        context.screenMetrics[1] = 80;
        context.screenMetrics[11] = 20;
        level.titleKey = "TitleKey";
        level.descriptionKey = "DescriptionKey";
        level.number = "7";
        texts["TitleKey"] = "cave";
        texts["DescriptionKey"] = "eat fresh dew";
        levels.SetCurrentLevel(&level);
    }

    // The white egg's centre.
    float EggX(const std::vector<DrawnQuad>& quads)
    {
        // The description's letters are white too, so front() finds the egg only because it is
        // drawn before them.
        DrawnQuad egg = OfColour(quads, ViewColours::White).front();
        return (egg.box.left + egg.box.right) / 2;
    }

    LevelInfo level;
    LevelSet levels;
    NoticePopupView view{context, levels};
};

TEST_F(NoticePopupViewTest, DrawsOnlyWhenVisibleAndTheInterfaceIsOn)
{
    view.Draw(false);
    EXPECT_TRUE(DrawnQuads().empty()) << "alpha 0";

    view.Draw(true);
    // The description's 13 characters include two spaces, which count as drawn letters: 2 + 1 + 24
    // + 78 = 105 quads.
    std::vector<DrawnQuad> quads = DrawnQuads();
    // Egg and its shadow, the number, the title and the description, each letter with its four outline copies
    // and its drop shadow.
    EXPECT_EQ(quads.size(), 2u + 1u + 6u * 4u + 6u * 13u);
    EXPECT_EQ(OfColour(quads, Graphics::Colour{180.0f / 255, 10.0f / 255, 10.0f / 255, 1}).size(), 4u) << "title";
    EXPECT_EQ(OfColour(quads, ViewColours::Black).size(), 1u) << "number";

    context.interfaceOn = false;
    view.Draw(true);
    EXPECT_TRUE(DrawnQuads().empty()) << "interface off";

    context.interfaceOn = true;
    levels.SetCurrentLevel(nullptr);
    view.Draw(true);
    EXPECT_TRUE(DrawnQuads().empty()) << "no level";
}

TEST_F(NoticePopupViewTest, ShadowFadesWithTheSquareOfTheAlpha)
{
    view.alpha = 0.5f;
    view.Draw(false);
    std::vector<DrawnQuad> quads = DrawnQuads();
    // Shadows and outlines get 0.5 * 0.5 = 0.25 of their 160/255, while the egg and the
    // description keep the plain 0.5.
    EXPECT_EQ(OfColour(quads, Graphics::Colour{0, 0, 0, 0.25f * 160.0f / 255.0f}).size(), 1u + 5u * (4u + 13u));
    EXPECT_EQ(OfColour(quads, Graphics::Colour{1, 1, 1, 0.5f}).size(), 1u + 13u);
}

TEST_F(NoticePopupViewTest, EggFollowsTheTitleWidthAndTheDescriptionStaysCentred)
{
    view.Draw(true);
    std::vector<DrawnQuad> quads = DrawnQuads();
    float egg = EggX(quads);
    // W/2 - tw/2 - 0.1 ew with a title 20 wide.
    EXPECT_FLOAT_EQ(egg, 160 - 10 - 4);
    std::vector<DrawnQuad> description = OfColour(quads, Graphics::Colour{1, 1, 1, 1});
    // Element 0 is the egg, so the letters start at 1.
    float left = description[1].box.left;
    float right = description.back().box.right;
    EXPECT_NEAR((left + right) / 2, 160, 1.0);

    // Eight letters make the title 40 wide: 160 - 20 - 4 = 136 instead of 146.
    texts["TitleKey"] = "cavecave";
    view.Draw(true);
    EXPECT_FLOAT_EQ(EggX(DrawnQuads()), egg - 10) << "half the extra 20 pixels";
}
} // namespace
} // namespace Vermora::Render::Testing
