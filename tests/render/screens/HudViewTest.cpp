/*
 * Checks what the HUD draws for a given state and how it reacts to the end of a level. The tests
 * fill a HudState by hand, draw it and count or measure the resulting quads by colour, one quad
 * for each character or sprite. Events are kept inside the view, so a win or failure lasts over
 * several draws until SetBox clears it. Replacement texts are short words whose letters can be
 * counted.
 */
#include "render/screens/HudView.h"
#include "render/sound/SoundCatalogue.h"
#include "tests/render/support/ViewFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace Vermora::Render::Testing
{
namespace
{
class HudViewTest : public ViewFixture
{
protected:
    HudViewTest()
    {
        for (const char* key : {"Win!", "Failed!", "Start", "Space", "- next level", "- credits", "- replay",
                                "Shrinking"})
            texts[key] = key;
        texts["Win!"] = "win";
        texts["Failed!"] = "failed";
        texts["Start"] = "start";
        texts["Space"] = "space";
        texts["- replay"] = "replay";
        texts["- next level"] = "next";
        texts["- credits"] = "credits";
        texts["Shrinking"] = "shrink";
        sprites.strip = MakeSprite(40, 10);
        sprites.stripEmpty = MakeSprite(40, 10);
        sprites.worm = MakeSprite(30, 30);
        sprites.wormEmpty = MakeSprite(30, 30);
        sprites.hbarLeft = MakeSprite(3, 6);
        sprites.hbarMiddle = MakeSprite(2, 6);
        sprites.hbarRight = MakeSprite(3, 6);
        context.sprites.whitePixel = MakeSprite(1, 1);
        context.screenMetrics[2] = 10;
        SoundCatalogue::Win = 7;
        SoundCatalogue::Defeat = 8;
        state.hasCreature = true;
        state.inGame = true;
        state.worm.isWormHead = true;
        state.worm.playerDriven = true;
        // The reverse of the length formula, (size - 0.175) / 0.004605, so the length figure reads
        // "12.5", four characters.
        state.worm.size = 0.175f + 0.004605f * 12.5f;
        // Equal sizes mean the worm is not shrinking; a test lowers the target to change that.
        state.worm.targetSize = state.worm.size;
        state.worm.bodySegments = 12;
    }

    HudSprites sprites;
    // Running totals of the two callbacks, which no test sets back to zero.
    int covers = 0;
    int closes = 0;
    HudView view{context, sprites, [this] { ++covers; }, [this] { ++closes; }};
    HudState state;
};

TEST_F(HudViewTest, FirstEndOfLevelEventHoldsUntilTheNextBox)
{
    view.OnGameEvent("fail", true);
    // Comes after the failure, so it changes neither the outcome nor the sounds: one defeat sound
    // is all that is played.
    view.OnGameEvent("win", true);
    EXPECT_TRUE(view.IsFailed());
    EXPECT_FALSE(view.IsWon());
    EXPECT_EQ(played, (std::vector<int>{SoundCatalogue::Defeat}));
    EXPECT_EQ(covers + closes, 0) << "a replay is offered";

    view.SetBox();
    view.OnGameEvent("won", false);
    view.OnGameEvent("win", false);
    EXPECT_TRUE(view.IsWon());
    EXPECT_FALSE(view.IsFailed());

    view.SetBox();
    view.OnGameEvent("fail", false);
    // Totals for the whole test: the failure with a replay on offer called neither callback, and
    // across the win and the last failure each was called once.
    EXPECT_EQ(covers, 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(HudViewTest, ValueTexts)
{
    struct Case
    {
        float value;
        const char* acceleration;
        const char* length;
    };
    // Lengths come from (value - 0.175) / 0.004605, cut off at zero: 1.05 gives 0.875 / 0.004605 =
    // 190.0, while 0.004 lies below the start and gives 0.0. Accelerations are rounded, so 2.999
    // reads 3.00, and keep their sign.
    for (const Case& c : {Case{1.05f, "1.05", "190.0"}, Case{-0.5f, "-0.50", "0.0"}, Case{0.004f, "0.00", "0.0"},
                          Case{2.999f, "3.00", "613.2"}})
    {
        EXPECT_EQ(HudView::AccelerationText(c.value), c.acceleration) << c.value;
        EXPECT_EQ(HudView::LengthText(c.value), c.length) << c.value;
    }
    HudWorm worm;
    worm.speed = 37.9f;
    worm.baseSpeed = 48.2f;
    worm.mass = {1.005f, 0.125f};
    // Speeds lose their fraction instead of being rounded: 37.9 reads 37.
    EXPECT_EQ(HudView::SpeedText(worm), "37/48");
    // 0.125 is exact in binary and lies midway between 0.12 and 0.13; the half goes up, where
    // rounding to even would give 0.12.
    EXPECT_EQ(HudView::MassText(worm), "1.00/0.13") << "1.005f lies below 1.005";
}

TEST_F(HudViewTest, LengthColoursFollowTheWormState)
{
    struct Case
    {
        int32_t headSegments;
        float targetChange;
        Graphics::Colour colour;
        size_t shrinkQuads;
    };
    for (const Case& c : {Case{12, 0, ViewColours::White, 0}, Case{60, 0, ViewColours::Gold, 0},
                          Case{60, -0.01f, ViewColours::DarkRed, 6}})
    {
        state.worm.headSegments = c.headSegments;
        // A target below the present size marks the worm as shrinking. That wins over the gold of
        // 60 segments and adds the six letters of "shrink".
        state.worm.targetSize = state.worm.size + c.targetChange;
        view.Draw(state);
        std::vector<DrawnQuad> quads = DrawnQuads();
        // "12.5" in the length colour, plus "shrink" while shrinking.
        size_t coloured = OfColour(quads, c.colour).size();
        if (SameColour(c.colour, ViewColours::White))
            coloured -= 1 + 2; // the worm icon and the segment count
        // Two more quads share the gold, so they come off before the four characters of "12.5" are
        // counted.
        if (SameColour(c.colour, ViewColours::Gold))
            coloured -= 2;
        EXPECT_EQ(coloured, 4 + c.shrinkQuads) << c.headSegments;
    }
}

TEST_F(HudViewTest, ContinueLineBlinksAndNamesTheDevicesKey)
{
    view.OnGameEvent("win", false);
    view.Draw(state);
    EXPECT_TRUE(OfColour(DrawnQuads(), ViewColours::Red).empty()) << "blink off";

    // The red key name shows only in the lit phase of the blink; the unlit phase was checked
    // above.
    context.slowBlink = true;
    state.gamepad = true;
    view.Draw(state);
    EXPECT_EQ(OfColour(DrawnQuads(), ViewColours::Red).size(), 5u) << "start";
    state.gamepad = false;
    state.nextLevelKey = "credits";
    view.Draw(state);
    EXPECT_EQ(OfColour(DrawnQuads(), ViewColours::Red).size(), 5u) << "space";

    // The win is still held here. The same state is drawn again after SetBox has dropped it, and
    // equal counts show that the glass had hidden the whole caption.
    state.glassLevel = 0.5f;
    view.Draw(state);
    size_t underGlass = DrawnQuads().size();
    view.SetBox();
    state.glassLevel = 0;
    view.Draw(state);
    EXPECT_EQ(underGlass, DrawnQuads().size()) << "no caption under the glass";
}

TEST_F(HudViewTest, GoneItemsLeadingTheStomachSlideTheBarsDown)
{
    // Only gone items before the first live one count. The third entry is gone too but lies behind
    // a live one, so the slide is one row of 8, not 16.
    state.worm.stomach = {{false, 0.5f, 0}, {true, 0.5f, 0}, {false, 0.5f, 0}, {true, 0.5f, 0}};
    view.Draw(state);
    // Row step: the middle frame's height plus floor(0.2 M).
    EXPECT_FLOAT_EQ(view.slideOffset, 6 + 2);
    view.slideOffset = 0;
    // With the leading gone item erased, a live one comes first and the bars stay where they are.
    state.worm.stomach.erase(state.worm.stomach.begin());
    view.Draw(state);
    EXPECT_FLOAT_EQ(view.slideOffset, 0);
}

TEST_F(HudViewTest, BossBarHidesDuringDialoguesAndCountsTheOthers)
{
    // No creature means no worm panel, so the boss bar is the only source of quads.
    state.hasCreature = false;
    state.boss = {true, 0.5f, false, 0};
    view.Draw(state);
    EXPECT_EQ(OfColour(DrawnQuads(), ViewColours::Red).size(), 1u) << "the fill";
    state.boss.others = 3;
    state.boss.reproducing = true;
    view.Draw(state);
    std::vector<DrawnQuad> quads = DrawnQuads();
    EXPECT_EQ(OfColour(quads, ViewColours::Green).size(), 1u);
    // The frame is three sprites, left, middle and right, and "+3" adds two characters.
    EXPECT_EQ(OfColour(quads, ViewColours::White).size(), 3u + 2u) << "the frame and \"+3\"";
    state.dialogueActive = true;
    view.Draw(state);
    EXPECT_TRUE(DrawnQuads().empty());
}

TEST_F(HudViewTest, EndCaptionStandsAMarginClearOfTheWormPanel)
{
    // The length figure "12.5" centred at M + length column: inside the strip's width, or past it.
    const float m = 10;
    const float halfLength = context.TextWidth(context.fonts.small, "12.5") / 2;
    struct Case
    {
        float lengthColumn;
        float captionLeft;
    };
    // At 5 pixels a character the figure is 20 wide. Column 15 puts its end at 10 + 15 + 10 = 35,
    // inside the strip's 40, so the caption starts at 50; column 60 puts it at 80, so the caption
    // starts at 90.
    for (const Case& c : {Case{15, 40 + m}, Case{60, m + 60 + halfLength + m}})
    {
        context.screenMetrics[14] = c.lengthColumn;
        // Drops the win of the previous case, so that each case raises its own.
        view.SetBox();
        view.OnGameEvent("win", false);
        view.Draw(state);
        std::vector<DrawnQuad> quads = DrawnQuads();
        std::vector<DrawnQuad> white = OfColour(quads, ViewColours::White);
        ASSERT_GE(white.size(), 3u);
        // The caption is drawn first: its three letters are the first white quads.
        const std::vector<DrawnQuad> caption(white.begin(), white.begin() + 3);
        EXPECT_FLOAT_EQ(caption[0].box.left, c.captionLeft) << c.lengthColumn;
        float panelRight = 0;
        // White quads after the caption belong to the worm panel; the one reaching furthest right
        // sets the gap.
        for (size_t i = 3; i < white.size(); ++i)
            panelRight = std::max(panelRight, white[i].box.right);
        EXPECT_GE(caption[0].box.left - panelRight, m) << c.lengthColumn;
    }
}
} // namespace
TEST_F(HudViewTest, ProgressLinesGoUnderTheEndCaptionWhenTheyCannotStandBesideIt)
{
    // The caption "win" stands at x 50-65, y 10-20 (right of the 40-px strip, centred on its height); the panel
    // reaches x 40. A 4-letter line fits beside the caption, a 50-letter one (250 px) only beside the panel.
    const float m = 10;
    struct Case
    {
        size_t letters;
        bool won;
        float top;
    };
    // Lines end at 320 - 10 = 310. Four letters start at 290, clear of the caption. Fifty start at
    // 60 and would cut into its 50-65, so they drop to its lower edge at 20. Without a caption, 60
    // is clear of the panel's 40 and they stay at the top.
    for (const Case& c : {Case{4, true, m}, Case{50, true, 20}, Case{50, false, m}})
    {
        view.SetBox();
        if (c.won)
            view.OnGameEvent("win", false);
        state.progress = {std::string(c.letters, 'a'), "", ""};
        view.Draw(state);
        std::vector<DrawnQuad> white = OfColour(DrawnQuads(), ViewColours::White);
        // The caption is there only after a win; without one the line's letters come first.
        const size_t captionLetters = c.won ? 3 : 0;
        ASSERT_GE(white.size(), captionLetters + c.letters);
        // Drawn first the caption, then the progress line.
        const std::vector<DrawnQuad> caption(white.begin(), white.begin() + long(captionLetters));
        const std::vector<DrawnQuad> line(white.begin() + long(captionLetters),
                                          white.begin() + long(captionLetters + c.letters));
        float top = 1e9f, right = 0;
        for (const DrawnQuad& letter : line)
        {
            top = std::min(top, letter.box.top);
            right = std::max(right, letter.box.right);
            // Two letters are apart if one lies wholly to the left, right, above or below the
            // other; touching edges are allowed.
            for (const DrawnQuad& captionLetter : caption)
                EXPECT_TRUE(letter.box.right <= captionLetter.box.left || letter.box.left >= captionLetter.box.right ||
                            letter.box.bottom <= captionLetter.box.top || letter.box.top >= captionLetter.box.bottom)
                    << c.letters << " letters: a letter at " << letter.box.left << ", " << letter.box.top;
        }
        const float lineTop = c.top; // the test font's letters fill their line
        EXPECT_NEAR(top, lineTop, 1) << c.letters << " letters, won " << c.won;
        EXPECT_NEAR(right, 320 - m, 1) << c.letters << " letters, won " << c.won;
    }
}

TEST_F(HudViewTest, ProgressLinesStayRightAlignedAndInsideTheScreen)
{
    // Leaves the worm panel out, so the white quads are the progress letters alone.
    state.worm.isWormHead = false;
    const float m = 10;
    for (const size_t letters : {4u, 80u})
    {
        state.progress = {std::string(letters, 'a'), std::string(letters, 'b'), ""};
        view.Draw(state);
        std::vector<DrawnQuad> text = OfColour(DrawnQuads(), ViewColours::White);
        // Two lines of equal length, with no letter cut off even when the line is too wide.
        ASSERT_EQ(text.size(), 2 * letters);
        float left = 320, right = 0;
        for (const DrawnQuad& quad : text)
        {
            left = std::min(left, quad.box.left);
            right = std::max(right, quad.box.right);
        }
        EXPECT_GE(left, m) << letters << " letters";
        // 80 letters would take 400 pixels and there are 300 between the margins, so the right
        // edge is compared only for the line that fits.
        if (letters * 5 < 320 - 2 * m)
        {
            EXPECT_NEAR(right, 320 - m, 1) << letters << " letters";
        }
    }
}

TEST_F(HudViewTest, SceneTextIsOutlinedOnEverySideAndDropsItsShadow)
{
    state.worm.isWormHead = false;
    state.progress = {"a", "", ""};
    view.Draw(state);
    std::vector<DrawnQuad> quads = DrawnQuads();
    std::vector<DrawnQuad> letter = OfColour(quads, ViewColours::White);
    ASSERT_EQ(letter.size(), 1u);
    const Graphics::Rect& at = letter[0].box;
    std::vector<std::pair<float, float>> shifts;
    for (const DrawnQuad& shade : OfColour(quads, ViewColours::Shadow))
        shifts.emplace_back(shade.box.left - at.left, shade.box.top - at.top);
    // Sorted, so the order in which the shades are drawn does not matter: four outline copies one
    // pixel away and the drop shadow at (2, 2).
    std::sort(shifts.begin(), shifts.end());
    EXPECT_EQ(shifts, (std::vector<std::pair<float, float>>{{-1, 0}, {0, -1}, {0, 1}, {1, 0}, {2, 2}}));
}
} // namespace Vermora::Render::Testing
