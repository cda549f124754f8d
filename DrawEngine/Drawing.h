#pragma once

#include "DrawEngine/Sprite.h"
#include "engine/graphics/Context.h"

#include <cstdint>

namespace Vermora::Graphics
{
class DrawEngine;

// A drawing target's common part: the attribute binding and both uniform buffers bound, the viewport and
// global scale saved and restored when it ends.
class Drawing
{
public:
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
    virtual ~Drawing();

protected:
    // Flushes the pending batch first when asked.
    Drawing(DrawEngine& engine, bool flushFirst);

    DrawEngine& engine;

private:
    Corvane::Graphics::Context::LetAttributeBinding letBinding;
    Corvane::Graphics::Context::LetUniformBuffer letViewportUniforms;
    Corvane::Graphics::Context::LetUniformBuffer letParamUniforms;
    int32_t savedViewportWidth;
    int32_t savedViewportHeight;
    float savedScale;
};

// One frame: binds and clears the scene target; at its end copies it to the window and presents.
class SceneDrawing : public Drawing
{
public:
    explicit SceneDrawing(DrawEngine& engine);
    ~SceneDrawing() override;

private:
    Corvane::Graphics::Context::LetFrameBuffer letFrameBuffer;
    Corvane::Graphics::Context::LetViewport letViewport;
};

// Drawing into a canvas, at the canvas's scale, until it ends. An id that names no canvas raises
// Common::Exception.
class CanvasDrawing : public Drawing
{
public:
    CanvasDrawing(DrawEngine& engine, int32_t canvasId);
    ~CanvasDrawing() override;

private:
    // A copy: the registry's entries may move while the drawing lives.
    Sprite canvas;
    Corvane::Graphics::Context::LetFrameBuffer letFrameBuffer;
    Corvane::Graphics::Context::LetViewport letViewport;
};
} // namespace Vermora::Graphics
