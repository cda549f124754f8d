#pragma once

#include <cstdint>
#include <string_view>

namespace Vermora::Graphics
{
class SpriteRegistry;

struct TextSize
{
    float width = 0;
    float height = 0;
};

// Sizes of sprites and texts as the drawer would draw them.
class SpriteMetrics
{
public:
    explicit SpriteMetrics(const SpriteRegistry& registry) : registry(registry) {}

    // 0 for an id that names no sprite.
    float GetSpriteWidth(int32_t id) const;
    float GetSpriteHeight(int32_t id) const;
    // The sum of the advances of every code point (control codes and braces included); 0 for no font.
    float GetTextWidth(int32_t font, std::string_view text) const;
    float GetLineHeight(int32_t font) const;
    // The size of the text wrapped at the width; an empty text is one line high.
    TextSize MeasureTextInBox(int32_t font, float width, std::string_view text) const;
    // Whether the text font has a glyph of its own for the code (no '?' in its place).
    bool HasGlyph(uint32_t code) const;
    // The font HasGlyph asks: the presentation's text font, set by the font set.
    void SetTextFont(int32_t font) { textFont = font; }

private:
    const SpriteRegistry& registry;
    int32_t textFont = -1;
};
} // namespace Vermora::Graphics
