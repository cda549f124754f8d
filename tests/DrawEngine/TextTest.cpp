/*
 * Checks where text lands when drawn, what it measures, and how UTF-8 is decoded. Drawing tests
 * send text through the engine's drawer and read back the batch through FlushedVertices(), four
 * vertices to a glyph; measuring tests ask the engine's metrics. The expected numbers come from
 * the test font: lines of 10, letters 5 wide with an advance of 5, a space 2 wide with an advance
 * of 4.
 */
#include "tests/DrawEngine/support/DrawingFixture.h"

#include "DrawEngine/Utf8Text.h"

namespace Vermora::Graphics
{
namespace
{
class TextTest : public Testing::DrawingFixture
{
protected:
    // The left edges of the drawn glyphs.
    std::vector<float> Lefts()
    {
        std::vector<float> lefts;
        std::vector<BatchVertex> vertices = FlushedVertices();
        // A glyph's first vertex is its left top corner, so every fourth vertex gives a left edge.
        for (size_t i = 0; i < vertices.size(); i += 4)
            lefts.push_back(vertices[i].x);
        return lefts;
    }

    const Colour Normal{1, 1, 1, 1};
    const Colour Highlight{1, 0, 0, 1};
};

TEST_F(TextTest, TabsAndNewLinesMoveThePen)
{
    // 'a' advances 5 and the tab 3 x 2 = 6, which puts 'b' at 11. In the scaled call 'a' advances
    // 10 and the tab 6 x 7 = 42, which gives 52.
    engine->drawer->DrawText(0, 0, font, "a\tb", Normal);
    EXPECT_EQ(Lefts(), (std::vector<float>{0, 11})) << "3 x the width of the space after a's advance";
    engine->drawer->DrawTextScaled(0, 0, font, "a\tb", 2, Normal);
    EXPECT_EQ(Lefts(), (std::vector<float>{0, 52})) << "6 x the width of 'O' at scale 2";
    engine->drawer->DrawText(3, 0, font, "a\nb\vc", Normal);
    std::vector<BatchVertex> v = FlushedVertices();
    ASSERT_EQ(v.size(), 12u);
    EXPECT_EQ(v[4].x, 3);
    EXPECT_EQ(v[4].y, 11) << "yoffset 1 after one line";
    EXPECT_EQ(v[8].y, 26) << "11 goes down one and a half lines";
    // The position is rounded to whole pixels: 2.5 becomes 3, and 3.4 becomes 3 before the glyph's
    // yoffset of 1 is added.
    engine->drawer->DrawTextAtPixel(2.5f, 3.4f, font, "a", Normal);
    v = FlushedVertices();
    EXPECT_EQ(v[0].x, 3);
    EXPECT_EQ(v[0].y, 4);
}

TEST_F(TextTest, BoxesWrapWordsHighlightAndStopAtTheirBottom)
{
    engine->drawer->DrawTextInBox(font, 0.7f, 0, 100, 100, "{eat} now", Normal, Highlight);
    std::vector<BatchVertex> v = FlushedVertices();
    ASSERT_EQ(v.size(), 7u * 4) << "the braces draw nothing";
    // The left edge 0.7 is cut down to 0, not rounded up. The space counts as a glyph at 15 and
    // advances 4, so 'n' stands at 19.
    const float Expected[] = {0, 5, 10, 15, 19, 24, 29};
    for (size_t glyph = 0; glyph < 7; ++glyph)
    {
        EXPECT_EQ(v[glyph * 4].x, Expected[glyph]) << glyph;
        EXPECT_EQ(v[glyph * 4].green, glyph < 3 ? 0.0f : 1.0f) << glyph;
    }

    // The third 'a' would reach from 10 to 15, past the edge at 12, so a word too long for the box
    // is broken between letters.
    engine->drawer->DrawTextInBox(font, 0, 0, 12, 100, "aaaa", Normal, Highlight);
    v = FlushedVertices();
    ASSERT_EQ(v.size(), 16u);
    EXPECT_EQ(v[8].x, 0) << "the glyph that passes the right edge starts the next line";
    EXPECT_EQ(v[8].y, 11);

    engine->drawer->DrawTextInBox(font, 0, 0, 12, 10, "aa aa", Normal, Highlight);
    EXPECT_EQ(Lefts(), (std::vector<float>{0, 5})) << "a box one line high shows only its first line";
}

TEST_F(TextTest, MeasuringMatchesTheTablesOfTheFont)
{
    struct Case
    {
        const char* text;
        float boxWidth;
        float width;
        float height;
    };
    // Empty text still measures one line, and a trailing line break adds another. "ab" gives 10,
    // so the font's kerning of -1 for that pair is not applied. In "eat now" the space at the wrap
    // does not count: the width is 15, not 19.
    const Case Cases[] = {
        {"", 100, 0, 10},
        {"ab", 100, 10, 10},
        {"ab\n", 100, 10, 20},
        {"{eat} now", 100, 34, 10},
        {"eat now", 20, 15, 20},
        {"aaaa", 12, 10, 20},
        {"a\tb", 100, 5 + 6 + 5, 10},
        {"a\vb", 100, 5 + 6 + 5, 10},
    };
    for (const Case& entry : Cases)
    {
        TextSize size = engine->metrics->MeasureTextInBox(font, entry.boxWidth, entry.text);
        EXPECT_EQ(size.width, entry.width) << entry.text;
        EXPECT_EQ(size.height, entry.height) << entry.text;
    }
    // The box measures 34 for this text; the two braces add 3 each.
    EXPECT_EQ(engine->metrics->GetTextWidth(font, "{eat} now"), 40) << "braces count in a plain width";
    EXPECT_EQ(engine->metrics->GetTextWidth(font, "a\xC3\xA9"), 11) << "a missing code measures as '?'";
    EXPECT_EQ(engine->metrics->GetTextWidth(7, "ab"), 0);
    EXPECT_EQ(engine->metrics->GetLineHeight(font), 10);
    EXPECT_TRUE(engine->metrics->HasGlyph('a'));
    EXPECT_FALSE(engine->metrics->HasGlyph(0xE9));
    engine->drawer->DrawText(0, 0, font, "\xC3\xA9", Normal);
    std::vector<BatchVertex> v = FlushedVertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[1].x - v[0].x, 5) << "drawn with the '?' glyph";
}

TEST(Utf8Text, DecodesSequencesAndStopsAtACutTail)
{
    struct Case
    {
        const char* label;
        std::string text;
        std::vector<uint32_t> codes;
    };
    const Case Cases[] = {
        {"ascii", "Az", {'A', 'z'}},
        {"two bytes", "\xD0\x96", {0x416}},
        {"three bytes", "\xE2\x82\xAC!", {0x20AC, '!'}},
        {"four bytes", "\xF0\x9F\x90\x9B", {0x1F41B}},
        {"stray continuation byte", "\x80" "a", {0x80, 'a'}},
        {"cut tail", "a\xE2\x82", {'a'}},
        {"cut four-byte tail", "\xF0\x9F\x90", {}},
    };
    std::vector<uint32_t> codes;
    for (const Case& entry : Cases)
    {
        // The same vector serves all cases, so DecodeUtf8 has to replace its content and not
        // append to it.
        DecodeUtf8(entry.text, codes);
        EXPECT_EQ(codes, entry.codes) << entry.label;
    }
}
} // namespace
} // namespace Vermora::Graphics
