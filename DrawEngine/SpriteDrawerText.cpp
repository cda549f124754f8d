/*
 * Decodes UTF-8 text into code points and moves a pen over them, adding one quad for each glyph
 * found. Every public call goes through PrepareFont first, which binds the font's page or stops
 * the call. Plain, pixel-aligned and scaled text share DrawGlyphs, while boxed text has its own
 * loop for wrapping and highlighting. The decoded code points live in one static buffer, so only
 * one drawing call may be using it at a time.
 */
#include "DrawEngine/BitmapFont.h"
#include "DrawEngine/SpriteBatcher.h"
#include "DrawEngine/SpriteDrawer.h"
#include "DrawEngine/SpriteRegistry.h"
#include "DrawEngine/Utf8Text.h"

#include <cmath>
#include <vector>

namespace Vermora::Graphics
{
namespace
{
// Reused by every drawing call, so that none allocates once it has grown.
std::vector<uint32_t>& DrawingCodePoints()
{
    static std::vector<uint32_t> codePoints;
    return codePoints;
}

float GlyphWidth(const BitmapFont& font, int32_t code)
{
    const Glyph* glyph = font.GetGlyph(code);
    return glyph ? glyph->width : 0.0f;
}

float GlyphAdvance(const BitmapFont& font, uint32_t code)
{
    const Glyph* glyph = font.GetGlyph(int32_t(code));
    return glyph ? glyph->xadvance : 0.0f;
}

void AddGlyph(SpriteBatcher& batcher, const Glyph& glyph, float px, float py, float scale, const Colour& colour)
{
    float left = px + glyph.xoffset * scale;
    float top = py + glyph.yoffset * scale;
    batcher.AddQuad({left, top, left + glyph.width * scale, top + glyph.height * scale},
                    {glyph.u0, glyph.v0, glyph.u1, glyph.v1}, colour);
}
} // namespace

const BitmapFont* SpriteDrawer::PrepareFont(int32_t index)
{
    const BitmapFont* font = registry.GetFont(index);
    // A font whose page failed to load stays in the table without one: it draws nothing.
    if (!font || !font->texture)
        return nullptr;
    batcher.SetBlendMode(BlendMode::Alpha);
    batcher.SetTextures({font->texture, nullptr, nullptr, nullptr});
    return font;
}

void SpriteDrawer::DrawGlyphs(float x, float y, const BitmapFont& font, std::string_view text, float scale,
                              float tabWidth, const Colour& colour)
{
    std::vector<uint32_t>& codes = DrawingCodePoints();
    DecodeUtf8(text, codes);
    float px = x;
    float py = y;
    for (uint32_t code : codes)
    {
        if (code == 9)
            px += tabWidth;
        else if (code == 10 || code == 11)
        {
            px = x;
            // Code 11 is a taller break: with a line height of 20 and a scale of 2 the pen drops
            // 60, against 40 for code 10.
            py += font.lineHeight * scale * (code == 11 ? 1.5f : 1.0f);
        }
        else if (const Glyph* glyph = font.GetGlyph(int32_t(code)))
        {
            AddGlyph(batcher, *glyph, px, py, scale, colour);
            px += glyph->xadvance * scale;
        }
    }
}

void SpriteDrawer::DrawText(float x, float y, int32_t index, std::string_view text, const Colour& colour)
{
    if (const BitmapFont* font = PrepareFont(index))
        DrawGlyphs(x, y, *font, text, 1.0f, 3.0f * GlyphWidth(*font, 32), colour);
}

void SpriteDrawer::DrawTextAtPixel(float x, float y, int32_t index, std::string_view text, const Colour& colour)
{
    // Adding a half before the floor rounds halves upwards: 10.5 becomes 11 and 10.4 becomes 10.
    DrawText(std::floor(x + 0.5f), std::floor(y + 0.5f), index, text, colour);
}

void SpriteDrawer::DrawTextScaled(float x, float y, int32_t index, std::string_view text, float scale,
                                  const Colour& colour)
{
    if (const BitmapFont* font = PrepareFont(index))
        DrawGlyphs(x, y, *font, text, scale, 3.0f * GlyphWidth(*font, 79) * scale, colour);
}

void SpriteDrawer::DrawTextInBox(int32_t index, float x, float y, float width, float height, std::string_view text,
                                 const Colour& colour, const Colour& highlight)
{
    const BitmapFont* font = PrepareFont(index);
    if (!font)
        return;
    std::vector<uint32_t>& codes = DrawingCodePoints();
    DecodeUtf8(text, codes);
    float x0 = std::floor(x);
    float y0 = std::floor(y);
    float px = x0;
    float py = y0;
    const Colour* current = &colour;
    for (size_t i = 0; i < codes.size(); ++i)
    {
        uint32_t code = codes[i];
        if (code == 9)
        {
            px += 3.0f * GlyphWidth(*font, 32);
            continue;
        }
        if (code == 10 || code == 11)
        {
            px = x0;
            py += code == 11 ? 1.5f * font->lineHeight : font->lineHeight;
            continue;
        }
        if (code == '{' || code == '}')
        {
            // Braces take no width and do not nest: one "}" returns to the base colour however
            // many "{" came before it.
            current = code == '{' ? &highlight : &colour;
            continue;
        }
        if (code == 32)
        {
            // At a space the whole next word is measured ahead, braces left out. If space and word
            // do not fit together, the line ends here and the space is dropped, so the next line
            // starts with the word. In a box 100 wide, with the pen at 70, a space of 5 and a word
            // of 30 reach 105 and wrap.
            float word = GlyphAdvance(*font, 32);
            for (size_t j = i + 1; j < codes.size() && codes[j] != 10 && codes[j] != 11 && codes[j] != 32; ++j)
                if (codes[j] != '{' && codes[j] != '}')
                    word += GlyphAdvance(*font, codes[j]);
            if (px + word > x0 + width)
            {
                px = x0;
                py += font->lineHeight;
                continue;
            }
        }
        const Glyph* glyph = font->GetGlyph(int32_t(code));
        if (!glyph)
            continue;
        // Catches a word too long for one line, which is then split between glyphs. A glyph wider
        // than the box is still drawn, on a line of its own.
        if (px + glyph->xadvance > x0 + width)
        {
            px = x0;
            py += font->lineHeight;
        }
        // A line is drawn only if its full height fits. In a box 50 high with lines of 20, those
        // at 0 and 20 appear, and the one at 40 would need 60, so drawing ends there.
        if (py + font->lineHeight > y0 + height)
            return;
        AddGlyph(batcher, *glyph, px, py, 1.0f, *current);
        px += glyph->xadvance;
    }
}
} // namespace Vermora::Graphics
