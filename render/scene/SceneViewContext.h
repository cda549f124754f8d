#pragma once

#include <cstdint>

namespace Vermora::Graphics
{
class DrawEngine;
class SpriteDrawer;
class SpriteBatcher;
} // namespace Vermora::Graphics

namespace Vermora::Render
{
// What every view draws with: the draw engine (null when nothing is drawn, as in logic tests), the
// camera snapshot the layers view takes each frame and the red-blood setting. Sprite ids come from
// Render::Preloaded.
struct SceneViewContext
{
    explicit SceneViewContext(Graphics::DrawEngine* engine);

    Graphics::DrawEngine* engine;
    Graphics::SpriteDrawer* drawer;
    Graphics::SpriteBatcher* batcher;
    float viewLeft = 0;
    float viewTop = 0;
    float zoom = 1;
    bool redBlood = true;

    // A world point on the screen.
    float ScreenX(float x) const { return (x - viewLeft) * zoom; }
    float ScreenY(float y) const { return (y - viewTop) * zoom; }
    int32_t OutputWidth() const;
    int32_t OutputHeight() const;
    // A sprite's size in pixels, 0 for an id that names nothing.
    float SpriteWidth(int32_t id) const;
    float SpriteHeight(int32_t id) const;
    // The width in pixels of the texture a sprite is cut from, 0 for an id that names nothing.
    float TextureWidth(int32_t id) const;
};
} // namespace Vermora::Render
