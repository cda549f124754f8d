/*
 * Answers sizes from the registry's sprites and fonts without drawing anything. Text is decoded
 * into a static buffer and measured by summing glyph advances, where a code without a glyph counts
 * 0. That buffer is separate from the one used for drawing, but all measuring calls share it, so
 * only one may run at a time.
 */
#include "DrawEngine/SpriteMetrics.h"

#include "DrawEngine/BitmapFont.h"
#include "DrawEngine/SpriteRegistry.h"
#include "DrawEngine/Utf8Text.h"

#include <algorithm>
#include <vector>

namespace Vermora::Graphics
{
namespace
{
// Reused by every measuring call.
std::vector<uint32_t>& MeasuringCodePoints()
{
    static std::vector<uint32_t> codePoints;
    return codePoints;
}

float Advance(const BitmapFont& font, uint32_t code)
{
    const Glyph* glyph = font.GetGlyph(int32_t(code));
    return glyph ? glyph->xadvance : 0.0f;
}
} // namespace

float SpriteMetrics::GetSpriteWidth(int32_t id) const
{
    const Sprite* sprite = registry.GetSprite(id);
    return sprite ? sprite->width : 0.0f;
}

float SpriteMetrics::GetSpriteHeight(int32_t id) const
{
    const Sprite* sprite = registry.GetSprite(id);
    return sprite ? sprite->height : 0.0f;
}

float SpriteMetrics::GetTextWidth(int32_t index, std::string_view text) const
{
    const BitmapFont* font = registry.GetFont(index);
    if (!font)
        return 0.0f;
    std::vector<uint32_t>& codes = MeasuringCodePoints();
    DecodeUtf8(text, codes);
    float width = 0;
    for (uint32_t code : codes)
        width += Advance(*font, code);
    return width;
}

float SpriteMetrics::GetLineHeight(int32_t index) const
{
    const BitmapFont* font = registry.GetFont(index);
    return font ? font->lineHeight : 0.0f;
}

TextSize SpriteMetrics::MeasureTextInBox(int32_t index, float boxWidth, std::string_view text) const
{
    const BitmapFont* font = registry.GetFont(index);
    if (!font)
        return {};
    std::vector<uint32_t>& codes = MeasuringCodePoints();
    DecodeUtf8(text, codes);
    float line = 0;
    TextSize size;
    // Closes the current line: the widest line so far is kept, and the height grows by one line.
    auto newLine = [&] {
        size.width = std::max(size.width, line);
        line = 0;
        size.height += font->lineHeight;
    };
    for (size_t i = 0; i < codes.size(); ++i)
    {
        uint32_t code = codes[i];
        if (code == 10)
        {
            newLine();
            continue;
        }
        if (code == '{' || code == '}')
            continue;
        if (code == 32)
        {
            float word = Advance(*font, 32);
            for (size_t j = i + 1; j < codes.size() && codes[j] != 10 && codes[j] != 32; ++j)
                if (codes[j] != '{' && codes[j] != '}')
                    word += Advance(*font, codes[j]);
            // The space that causes the wrap is counted in neither line. With a box of 100, a line
            // of 70, a space of 5 and a word of 30, the closed line stays 70 wide and the next
            // starts at 0.
            if (line + word > boxWidth)
            {
                newLine();
                continue;
            }
        }
        float advance = Advance(*font, code);
        if (line + advance > boxWidth)
            newLine();
        line += advance;
    }
    // The last line is still open when the loop ends. Two words parted by one code 10 are closed
    // once in the loop and once here, giving two line heights.
    newLine();
    return size;
}

bool SpriteMetrics::HasGlyph(uint32_t code) const
{
    // Until SetTextFont is called the index is -1, which finds no font, so the answer is false.
    const BitmapFont* font = registry.GetFont(textFont);
    return font && font->HasGlyph(int32_t(code));
}
} // namespace Vermora::Graphics
