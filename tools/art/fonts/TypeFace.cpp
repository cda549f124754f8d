/*
 * Loads one font file through FreeType and turns UTF-8 text into pixels blended onto an Image. A
 * size must be set before rendering or reading metrics, and it stays in the face until the next
 * SetPixelSize. Measure and Draw both walk the text through Render, so their advances agree.
 */
#include "tools/art/fonts/TypeFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <utf8.h>

#include <stdexcept>

namespace Vermora::Art
{
namespace
{
const char* const FontFolder = "/usr/share/fonts/truetype/dejavu/";

FT_Face Face(void* face)
{
    return static_cast<FT_Face>(face);
}
} // namespace

TypeFace::TypeFace(const std::string& fileName)
{
    FT_Library ftLibrary = nullptr;
    if (FT_Init_FreeType(&ftLibrary) != 0)
        throw std::runtime_error("Can't start FreeType");
    library = ftLibrary;
    FT_Face ftFace = nullptr;
    // A throwing constructor gets no destructor call, so the library is released by hand here.
    if (FT_New_Face(ftLibrary, (FontFolder + fileName).c_str(), 0, &ftFace) != 0)
    {
        FT_Done_FreeType(ftLibrary);
        throw std::runtime_error("Can't open font " + std::string(FontFolder) + fileName);
    }
    face = ftFace;
}

TypeFace::~TypeFace()
{
    // The face belongs to the library, so it goes first.
    FT_Done_Face(Face(face));
    FT_Done_FreeType(static_cast<FT_Library>(library));
}

void TypeFace::SetPixelSize(int pixels)
{
    if (FT_Set_Pixel_Sizes(Face(face), 0, FT_UInt(pixels)) != 0)
        throw std::runtime_error("Can't set font size " + std::to_string(pixels));
}

bool TypeFace::HasGlyph(uint32_t code) const
{
    return FT_Get_Char_Index(Face(face), code) != 0;
}

// A code the font lacks still renders, as the font's missing-glyph shape; ask HasGlyph first to
// tell them apart.
GlyphBitmap TypeFace::Render(uint32_t code) const
{
    FT_Face f = Face(face);
    if (FT_Load_Char(f, code, FT_LOAD_RENDER) != 0)
        throw std::runtime_error("Can't render glyph " + std::to_string(code));
    // This bitmap lives in the face's single glyph slot and the next load overwrites it, hence the
    // copy.
    const FT_Bitmap& source = f->glyph->bitmap;
    GlyphBitmap glyph;
    glyph.width = int(source.width);
    glyph.height = int(source.rows);
    glyph.left = f->glyph->bitmap_left;
    glyph.top = f->glyph->bitmap_top;
    // FreeType gives 26.6 fixed point, so 640 becomes 10 pixels.
    glyph.advance = int(f->glyph->advance.x >> 6);
    glyph.coverage.resize(size_t(glyph.width) * size_t(glyph.height));
    // Source rows are pitch bytes apart, which may exceed the width; the copy is packed.
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            glyph.coverage[size_t(y) * size_t(glyph.width) + size_t(x)] = source.buffer[y * source.pitch + x];
    return glyph;
}

int TypeFace::GetLineHeight() const
{
    return int(Face(face)->size->metrics.height >> 6);
}

int TypeFace::GetAscender() const
{
    return int(Face(face)->size->metrics.ascender >> 6);
}

int TypeFace::Measure(std::string_view utf8) const
{
    int width = 0;
    for (auto it = utf8.begin(); it != utf8.end();)
        width += Render(utf8::next(it, utf8.end())).advance;
    return width;
}

void TypeFace::Draw(Image& image, std::string_view utf8, int x, int baseline, Colour colour) const
{
    for (auto it = utf8.begin(); it != utf8.end();)
    {
        GlyphBitmap glyph = Render(utf8::next(it, utf8.end()));
        for (int gy = 0; gy < glyph.height; ++gy)
        {
            for (int gx = 0; gx < glyph.width; ++gx)
            {
                int px = x + glyph.left + gx;
                // The bitmap's top counts upward from the baseline while image rows count
                // downward.
                int py = baseline - glyph.top + gy;
                if (px >= 0 && py >= 0 && px < image.GetWidth() && py < image.GetHeight())
                    image.Blend(px, py, colour,
                                float(glyph.coverage[size_t(gy) * size_t(glyph.width) + size_t(gx)]) / 255.0f);
            }
        }
        x += glyph.advance;
    }
}

void DrawCentredText(Image& image, TypeFace& face, std::string_view utf8, int pixels, Colour colour)
{
    int size = pixels;
    face.SetPixelSize(size);
    // Shrinks a pixel at a time, keeping 2 pixels spare; at size 6 it stops even if the text is
    // still too wide.
    while (size > 6 && face.Measure(utf8) > image.GetWidth() - 2)
        face.SetPixelSize(--size);
    int width = face.Measure(utf8);
    int ascender = face.GetAscender();
    // Seven tenths of the ascender stands in for the letter height: height 64 and ascender 30 give
    // (64 + 21) / 2 = 42.
    int baseline = (image.GetHeight() + ascender * 7 / 10) / 2;
    face.Draw(image, utf8, (image.GetWidth() - width) / 2, baseline, colour);
}
} // namespace Vermora::Art
