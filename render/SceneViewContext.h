#pragma once

#include "render/SceneSprites.h"

namespace Vermora::Graphics
{
class DrawEngine;
class SpriteDrawer;
class SpriteBatcher;
} // namespace Vermora::Graphics

namespace Vermora::Render
{
// What every view draws with: the draw engine (null when nothing is drawn, as in logic tests), the
// camera snapshot the layers view takes each frame, the sprite names and the red-blood setting.
struct SceneViewContext
{
    explicit SceneViewContext(Graphics::DrawEngine* engine);

    Graphics::DrawEngine* engine;
    Graphics::SpriteDrawer* drawer;
    Graphics::SpriteBatcher* batcher;
    SceneSprites sprites;
    float viewLeft = 0;
    float viewTop = 0;
    float zoom = 1;
    bool redBlood = true;

    // A world point on the screen.
    float ScreenX(float x) const { return (x - viewLeft) * zoom; }
    float ScreenY(float y) const { return (y - viewTop) * zoom; }
    int32_t OutputWidth() const;
    int32_t OutputHeight() const;
};
} // namespace Vermora::Render
