/*
 * Loads small text descriptors through a sprite registry and checks the fonts that come out:
 * metrics, texture coordinates, error messages and letter-case aliases. The fixture writes one
 * page picture and builds the registry, and its Load helper turns a descriptor string into a font.
 * Tests of failing input call the registry directly where they need a missing file.
 */
#include "common/CaseConverter.h"
#include "tests/DrawEngine/support/EngineFixture.h"
#include "tests/DrawEngine/support/TestFont.h"

namespace Vermora::Graphics
{
namespace
{
using Testing::ErrorOf;

class BitmapFontTest : public Testing::EngineFixture
{
protected:
    BitmapFontTest()
    {
        folder.Write("font.png", Testing::TextureFile(64, 32));
        registry = std::make_unique<SpriteRegistry>(device, system->CreateContext(device), files, size, size);
    }

    // Overwrites the same file on each call, so a test can load several descriptors in turn. The
    // returned reference belongs to the registry and is good only while the registry holds the
    // font.
    const BitmapFont& Load(const std::string& descriptor, const CaseConverter* caseMap = nullptr)
    {
        folder.Write("font.fnt", descriptor);
        return *registry->GetFont(registry->LoadFont(caseMap, "font.fnt", "font.png"));
    }

    int32_t size = 100;
    std::unique_ptr<SpriteRegistry> registry;
};

TEST_F(BitmapFontTest, DescriptorLinesFillTheFontAndItsGlyphs)
{
    const BitmapFont& font = Load(Testing::TestFontDescriptor());
    EXPECT_EQ(font.lineHeight, 10);
    EXPECT_EQ(font.base, 8);
    EXPECT_EQ(font.scaleW, 64);
    EXPECT_EQ(font.pages, 1);
    EXPECT_NE(font.texture, nullptr);
    const Glyph& o = *font.GetGlyph('O');
    EXPECT_EQ(o.x, 7);
    EXPECT_EQ(o.width, 7);
    EXPECT_EQ(o.yoffset, 1);
    EXPECT_EQ(o.xadvance, 8);
    // The box starts at x 7 and is 7 wide, so it ends at 14. Both edges are divided by the page
    // width of 64, and the rows 2 and 11 by the height of 32.
    EXPECT_FLOAT_EQ(o.u0, 7.0f / 64);
    EXPECT_FLOAT_EQ(o.v0, 2.0f / 32);
    EXPECT_FLOAT_EQ(o.u1, 14.0f / 64);
    EXPECT_FLOAT_EQ(o.v1, 11.0f / 32);
    EXPECT_EQ(font.GetGlyph('z'), font.GetGlyph('?')) << "a missing code is drawn as '?'";
    EXPECT_FALSE(font.HasGlyph('z'));
}

TEST_F(BitmapFontTest, FaultyDescriptorsAndPagesRaise)
{
    // The second line repeats code 65, which is refused instead of replacing the first glyph.
    EXPECT_EQ(ErrorOf([&] { Load("char id=65 x=1\nchar id=65 x=2\n"); }), "Symbol 65 already loaded");
    EXPECT_EQ(ErrorOf([&] { registry->LoadFont(nullptr, "none.fnt", "font.png"); }), "Failed to load file none.fnt");
    folder.Write("font.fnt", "common scaleW=8 scaleH=8\nchar id=65 x=1\n");
    EXPECT_EQ(ErrorOf([&] { registry->LoadFont(nullptr, "font.fnt", "none.png"); }), "Failed to load file none.png");
    // LoadFont threw before it could return an id, so the font is looked up by its number.
    ASSERT_NE(registry->GetFont(1), nullptr) << "the font stays in the table without its page";
    EXPECT_EQ(registry->GetFont(1)->texture, nullptr);
    // The first row has no common line, which leaves the page size at 0 x 0. The last two rows
    // have a good page size, so that it is the glyph value that gets refused.
    const std::pair<const char*, const char*> Unusable[] = {
        {"char id=65 x=1\n", "Font page size 0 x 0 is not positive"},
        {"common scaleW=0 scaleH=8\n", "Font page size 0 x 8 is not positive"},
        {"common scaleW=8 scaleH=-8\n", "Font page size 8 x -8 is not positive"},
        {"common scaleW=8 scaleH=8\nchar id=65 x=nan\n", "Font value 'nan' is not a finite number"},
        {"common scaleW=8 scaleH=8\nchar id=65 xadvance=1e99\n", "Font value '1e99' is not a finite number"},
    };
    for (const auto& entry : Unusable)
        EXPECT_EQ(ErrorOf([&] { Load(entry.first); }), entry.second) << entry.first;
    // An empty font has neither a glyph 66 to point an alias at nor a '?' to fall back on, so the
    // lookup gives null.
    BitmapFont font;
    EXPECT_EQ(ErrorOf([&] { font.AddAlias(66, 98); }), "Symbol 66 is not exists");
    EXPECT_EQ(font.GetGlyph('?'), nullptr);
}

TEST_F(BitmapFontTest, CaseMapMakesLowerCaseCodesAliasesOfTheirCapitals)
{
    // The two lists pair up by position: A with a, B with b.
    folder.Write("case.xml", "<case><uppercase>AB</uppercase><lowercase>ab</lowercase></case>");
    CaseConverter caseMap(files, "case.xml");
    // 'b' has a glyph of its own, which the alias replaces (and frees: the leak checker watches).
    const BitmapFont& font = Load("common lineHeight=10 scaleW=10 scaleH=10\nchar id=65 x=1 xadvance=7\n"
                                  "char id=66 x=2 xadvance=8\nchar id=98 x=3 xadvance=9\nchar id=63 x=4\n",
                                  &caseMap);
    // Pointers are compared, so an equal copy of the capital's glyph would not pass.
    EXPECT_EQ(font.GetGlyph('a'), font.GetGlyph('A'));
    EXPECT_EQ(font.GetGlyph('b'), font.GetGlyph('B'));
    // 8 is the advance of code 66; the glyph that code 98 had of its own advanced by 9.
    EXPECT_EQ(font.GetGlyph('b')->xadvance, 8);
    // x 1 is divided by the descriptor's scaleW of 10, not by the 64 pixels of the picture on
    // disk.
    EXPECT_FLOAT_EQ(font.GetGlyph('a')->u0, 0.1f);
}
} // namespace
} // namespace Vermora::Graphics
