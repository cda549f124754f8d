/*
 * Turns drawing requests into quads and meshes for the batcher. The id-based calls look the sprite
 * up in the registry, set its textures and blend mode on the batcher, and then add the geometry.
 * Lines are thin rotated strips of the soft texture, and a frame is four such lines.
 */
#include "DrawEngine/SpriteDrawer.h"

#include "DrawEngine/BitmapFont.h"
#include "DrawEngine/SpriteBatcher.h"
#include "DrawEngine/SpriteRegistry.h"

#include <cmath>
#include <utility>

namespace Vermora::Graphics
{
SpriteDrawer::SpriteDrawer(int32_t softTexture, SpriteRegistry& registry, SpriteBatcher& batcher)
    : softTexture(softTexture), registry(registry), batcher(batcher)
{
}

const Sprite* SpriteDrawer::Prepare(int32_t id, BlendMode mode)
{
    const Sprite* sprite = registry.GetSprite(id);
    // A freed entry has no picture; drawing it would sample whatever the slot held before.
    if (!sprite || !sprite->textures[0])
        return nullptr;
    batcher.SetTextures(sprite->textures);
    batcher.SetBlendMode(mode);
    return sprite;
}

void SpriteDrawer::DrawSprite(float x, float y, int32_t id, const Colour& colour, BlendMode mode)
{
    if (const Sprite* sprite = Prepare(id, mode))
        batcher.AddSpriteQuad(x, y, *sprite, colour);
}

void SpriteDrawer::DrawSpriteInRect(int32_t id, const Rect& destination, const Colour& colour, BlendMode mode)
{
    if (const Sprite* sprite = Prepare(id, mode))
        batcher.AddQuadInRect(*sprite, destination, colour);
}

void SpriteDrawer::DrawSpriteRegion(int32_t id, const Rect& destination, const Rect& source, const Colour& colour,
                                    BlendMode mode)
{
    // Only the lookup is checked here; the overload below does its own test for a missing picture
    // and its own binding.
    if (const Sprite* sprite = registry.GetSprite(id))
        DrawSpriteRegion(*sprite, destination, source, colour, mode);
}

void SpriteDrawer::DrawSpriteRegion(const Sprite& sprite, const Rect& destination, const Rect& source,
                                    const Colour& colour, BlendMode mode)
{
    if (!sprite.textures[0])
        return;
    batcher.SetTextures(sprite.textures);
    batcher.SetBlendMode(mode);
    float du = sprite.u1 - sprite.u0;
    float dv = sprite.v1 - sprite.v0;
    // Source pixels become a share of the sprite's UV range. With u0 0.25, u1 0.75 and a width of
    // 64, a source left of 16 gives 0.25 + 16 / 64 * 0.5 = 0.375. The sprite's width and height
    // must not be 0.
    Rect uv{sprite.u0 + source.left / sprite.width * du, sprite.v0 + source.top / sprite.height * dv,
            sprite.u0 + source.right / sprite.width * du, sprite.v0 + source.bottom / sprite.height * dv};
    batcher.AddQuad(destination, uv, colour);
}

void SpriteDrawer::DrawSpriteRotated(float x, float y, int32_t id, float scale, float angle, const Colour& colour,
                                     BlendMode mode)
{
    const Sprite* sprite = Prepare(id, mode);
    if (!sprite)
        return;
    if (!sprite->meshVertices.empty())
        batcher.AddRotatedMesh(x, y, *sprite, scale, angle, colour);
    else
        batcher.AddRotatedQuad(x, y, *sprite, scale, angle, colour);
}

void SpriteDrawer::DrawLine(float x1, float y1, float x2, float y2, const Colour& colour)
{
    if (x1 > x2)
    {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    float length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    // The atan2 arguments run from the end back to the start, so taking off half a turn gives the
    // forward direction. From (0, 0) to (10, 10) it is -135 - 180 = -315 degrees, which is the
    // same as 45.
    float angle = std::atan2(y1 - y2, x1 - x2) - 3.1415927f;
    float left = x1 - 0.5f;
    float top = y1 - 1.0f;
    const Sprite* soft = registry.GetSprite(softTexture);
    if (!soft)
        return;
    batcher.SetBlendMode(BlendMode::Alpha);
    batcher.SetTextures({soft->textures[0], nullptr, nullptr, nullptr});
    // The strip is described as if it lay flat, and the angle turns it. A line of length 10 from
    // (5, 20) gets left 4.5, right 15, top 19 and bottom 21.
    batcher.AddRotatedQuadInRect(*soft, {left, top, left + length + 0.5f, top + 2.0f}, angle, colour);
}

void SpriteDrawer::DrawFrame(float x, float y, float width, float height)
{
    DrawLine(x, y, x + width, y, FrameColour);
    DrawLine(x + width, y, x + width, y + height, FrameColour);
    DrawLine(x + width, y + height, x, y + height, FrameColour);
    DrawLine(x, y + height, x, y, FrameColour);
}
} // namespace Vermora::Graphics
