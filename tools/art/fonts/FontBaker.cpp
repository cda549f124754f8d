#include "tools/art/fonts/FontBaker.h"

#include "tools/art/AtlasPacker.h"
#include "tools/art/TextureFile.h"
#include "tools/art/fonts/TypeFace.h"

#include <tinyxml2.h>
#include <utf8.h>

#include <fstream>
#include <stdexcept>

namespace Vermora::Art
{
namespace
{
// Glyphs sit one pixel apart with nothing extruded: the space between stays clear.
constexpr int GlyphGutter = 1;
// Glyphs from this size on keep their shape block-compressed; smaller ones keep their exact texels.
constexpr int CompressedGlyphs = 70;

const CodeRanges TextRanges = {{0x20, 0x7E},     {0xA0, 0xFF},     {0x400, 0x45F},  {0x2013, 0x2014},
                               {0x2018, 0x201E}, {0x2026, 0x2026}, {0x2116, 0x2116}};
// Capitals only: the case table aliases the lower-case letters to them.
const CodeRanges CapitalRanges = {{0x20, 0x60}, {0x7B, 0x7E},   {0xAB, 0xAB},     {0xBB, 0xBB},     {0xC0, 0xD6},
                                  {0xD8, 0xDE}, {0x400, 0x42F}, {0x2013, 0x2014}, {0x2026, 0x2026}, {0x2116, 0x2116}};

struct CaseRange
{
    uint32_t upper;
    uint32_t lower;
    uint32_t count;
};
const CaseRange CaseRanges[] = {
    {'A', 'a', 26}, {0xC0, 0xE0, 23}, {0xD8, 0xF8, 7}, {0x400, 0x450, 16}, {0x410, 0x430, 32}};

std::string Utf8(uint32_t code)
{
    std::string text;
    utf8::append(char32_t(code), std::back_inserter(text));
    return text;
}
} // namespace

std::vector<FontSpec> GameFonts()
{
    std::vector<FontSpec> fonts;
    for (int size : {24, 32, 42, 50, 70, 90, 100, 140, 180})
        fonts.push_back({"Bicubik_" + std::to_string(size), "DejaVuSans-Bold.ttf", size, CapitalRanges});
    for (int size : {16, 22, 26, 30})
        fonts.push_back({"DejaVu_" + std::to_string(size), "DejaVuSans.ttf", size, TextRanges});
    return fonts;
}

void BakeFont(const FontSpec& spec, const std::filesystem::path& folder)
{
    // A capitals-only font's letters fill six tenths of its size, a tenth below the line's top, and its
    // line is 1.3 times its base: the layouts stack a title between the version line above and the
    // player's name below, and a line under another at 0.8 line heights, by these metrics.
    const bool capitals = spec.ranges == CapitalRanges;
    TypeFace face(spec.faceFile);
    face.SetPixelSize(capitals ? spec.pixels * 85 / 100 : spec.pixels);
    const int capitalTop = face.Render('H').top;
    int base = capitals ? capitalTop + spec.pixels / 10 : face.GetAscender();
    int lineHeight = capitals ? base + base * 3 / 10 : face.GetLineHeight();
    struct Metrics
    {
        uint32_t code;
        GlyphBitmap glyph;
    };
    std::vector<Metrics> glyphs;
    std::vector<SpriteArt> sprites;
    for (const auto& [first, last] : spec.ranges)
    {
        for (uint32_t code = first; code <= last; ++code)
        {
            if (code != ' ' && !face.HasGlyph(code))
                continue;
            GlyphBitmap glyph = face.Render(code);
            // The space is drawn by its box: give it the advance as its width (a tab uses that width).
            int width = code == ' ' ? glyph.advance : std::max(glyph.width, 1);
            int height = std::max(glyph.height, 1);
            // White everywhere, coverage in alpha: filtering never pulls in another colour.
            Image image(width, height);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    image.At(x, y) = {1, 1, 1, 0};
            for (int y = 0; y < glyph.height && code != ' '; ++y)
                for (int x = 0; x < glyph.width; ++x)
                    image.At(x, y).a = float(glyph.coverage[size_t(y) * size_t(glyph.width) + size_t(x)]) / 255.0f;
            sprites.push_back({Utf8(code), {std::move(image)}, {}});
            glyphs.push_back({code, std::move(glyph)});
        }
    }
    Atlas atlas = PackAtlas(sprites, GlyphGutter);
    const Bitmap& page = atlas.pages[0];

    std::ofstream fnt(folder / (spec.name + ".fnt"), std::ios::binary | std::ios::trunc);
    fnt << "info face=\"" << spec.name << "\" size=" << spec.pixels << " bold=0 italic=0 unicode=1\n";
    fnt << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << page.width
        << " scaleH=" << page.height << " pages=1\n";
    fnt << "page id=0 file=\"" << spec.name << ".png\"\n";
    fnt << "chars count=" << glyphs.size() << "\n";
    for (size_t i = 0; i < glyphs.size(); ++i)
    {
        const Placement& place = atlas.placements[i];
        const GlyphBitmap& glyph = glyphs[i].glyph;
        bool space = glyphs[i].code == ' ';
        fnt << "char id=" << glyphs[i].code << " x=" << place.x << " y=" << place.y << " width=" << place.width
            << " height=" << (space ? 0 : place.height) << " xoffset=" << (space ? 0 : glyph.left)
            << " yoffset=" << (space ? 0 : base - glyph.top) << " xadvance=" << glyph.advance << " page=0\n";
    }
    if (!fnt)
        throw std::runtime_error("Can't write " + (folder / (spec.name + ".fnt")).string());
    WriteTextureFile(page, folder / (spec.name + ".png"), 1, false,
                     spec.pixels >= CompressedGlyphs ? TextureStore::Bc3 : TextureStore::Rgba8);
}

void WriteCaseTable(const std::filesystem::path& path)
{
    std::string upper;
    std::string lower;
    for (const CaseRange& range : CaseRanges)
    {
        for (uint32_t i = 0; i < range.count; ++i)
        {
            upper += Utf8(range.upper + i);
            lower += Utf8(range.lower + i);
        }
    }
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* root = document.NewElement("case");
    document.InsertEndChild(root);
    root->InsertNewChildElement("uppercase")->SetText(upper.c_str());
    root->InsertNewChildElement("lowercase")->SetText(lower.c_str());
    if (document.SaveFile(path.string().c_str()) != tinyxml2::XML_SUCCESS)
        throw std::runtime_error("Can't write " + path.string());
}
} // namespace Vermora::Art
