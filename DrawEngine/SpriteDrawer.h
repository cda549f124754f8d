#pragma once

#include "DrawEngine/BlendMode.h"
#include "DrawEngine/Rect.h"
#include "DrawEngine/Sprite.h"

#include <cstdint>
#include <string_view>

namespace Vermora::Graphics
{
class BitmapFont;
class SpriteBatcher;
class SpriteRegistry;

// Draws sprites, lines, frames and text through the batcher. Every operation binds the sprite's textures and
// selects the blend mode; shadings and parameters stay as the caller left them. An id or font index that
// names nothing draws nothing.
class SpriteDrawer
{
public:
    SpriteDrawer(int32_t softTexture, SpriteRegistry& registry, SpriteBatcher& batcher);

    // The sprite's pivot at (x, y), at its own size.
    void DrawSprite(float x, float y, int32_t id, const Colour& colour, BlendMode mode);
    void DrawSpriteInRect(int32_t id, const Rect& destination, const Colour& colour, BlendMode mode);
    // The source rectangle, in the sprite's pixels, stretched over the destination.
    void DrawSpriteRegion(int32_t id, const Rect& destination, const Rect& source, const Colour& colour,
                          BlendMode mode);
    void DrawSpriteRegion(const Sprite& sprite, const Rect& destination, const Rect& source, const Colour& colour,
                          BlendMode mode);
    // Scaled and turned by the sprite's direction plus the angle about (x, y); its mesh when it has one.
    void DrawSpriteRotated(float x, float y, int32_t id, float scale, float angle, const Colour& colour,
                           BlendMode mode);
    // A soft strip 2 pixels high.
    void DrawLine(float x1, float y1, float x2, float y2, const Colour& colour);
    // The outline in the frame colour (119, 188, 66).
    void DrawFrame(float x, float y, float width, float height);

    // Glyphs from the pen (x, y); tab, 10 and 11 move the pen.
    void DrawText(float x, float y, int32_t font, std::string_view text, const Colour& colour);
    // From the nearest whole pixel.
    void DrawTextAtPixel(float x, float y, int32_t font, std::string_view text, const Colour& colour);
    void DrawTextScaled(float x, float y, int32_t font, std::string_view text, float scale, const Colour& colour);
    // Word-wrapped in the box; "{" and "}" switch to and from the highlight colour; stops at the box's bottom.
    void DrawTextInBox(int32_t font, float x, float y, float width, float height, std::string_view text,
                       const Colour& colour, const Colour& highlight);

    static constexpr Colour FrameColour{119.0f / 255.0f, 188.0f / 255.0f, 66.0f / 255.0f, 1.0f};

private:
    // Binds the sprite's textures and the blend mode; null when the id names nothing.
    const Sprite* Prepare(int32_t id, BlendMode mode);
    const BitmapFont* PrepareFont(int32_t font);
    void DrawGlyphs(float x, float y, const BitmapFont& font, std::string_view text, float scale, float tabWidth,
                    const Colour& colour);

    int32_t softTexture;
    SpriteRegistry& registry;
    SpriteBatcher& batcher;
};
} // namespace Vermora::Graphics
