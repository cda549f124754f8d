/*
 * Scope objects that point the batcher's output at a target for as long as they live. The base
 * binds what the targets share and remembers viewport and scale; the derived classes bind a frame
 * buffer and set their own size. On the way out the derived body flushes first, then its bindings
 * end, and the base restores the saved values last. Drawings therefore have to end in the reverse
 * order of their start.
 */
#include "DrawEngine/Drawing.h"

#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/SpriteBatcher.h"
#include "DrawEngine/SpriteDrawer.h"
#include "DrawEngine/SpriteRegistry.h"
#include "common/Exception.h"

#include <string>

namespace Vermora::Graphics
{
using Corvane::Graphics::Context;

namespace
{
// Lets the flush run inside the first member's initialiser, before the binding members that follow
// it touch the context.
DrawEngine& FlushedIf(DrawEngine& engine, bool flush)
{
    if (flush)
        engine.GetBatcher().Flush();
    return engine;
}

const Sprite& CanvasOf(DrawEngine& engine, int32_t id)
{
    const Sprite* canvas = engine.registry->GetSprite(id);
    if (!canvas || !canvas->frameBuffer)
        throw Common::Exception("Sprite " + std::to_string(id) + " is not a canvas");
    return *canvas;
}
} // namespace

// The saved values are read here, before a derived constructor sets its own viewport and scale.
Drawing::Drawing(DrawEngine& engine, bool flushFirst)
    : engine(FlushedIf(engine, flushFirst)),
      letBinding(engine.GetContext(), engine.GetAttributeBinding()),
      letViewportUniforms(engine.GetContext(), *engine.GetShaderSet().GetViewportUniforms().group),
      letParamUniforms(engine.GetContext(), *engine.GetShaderSet().GetParamUniforms().group),
      savedViewportWidth(engine.GetViewportWidth()), savedViewportHeight(engine.GetViewportHeight()),
      savedScale(engine.GetBatcher().globalScale)
{
}

Drawing::~Drawing()
{
    engine.SetViewport(savedViewportWidth, savedViewportHeight);
    engine.GetBatcher().globalScale = savedScale;
}

SceneDrawing::SceneDrawing(DrawEngine& engine)
    : Drawing(engine, false), letFrameBuffer(engine.GetContext(), engine.GetSceneTarget().frameBuffer),
      letViewport(engine.GetContext(), engine.GetOutputWidth(), engine.GetOutputHeight())
{
    SpriteBatcher& batcher = engine.GetBatcher();
    batcher.globalScale = 1.0f;
    // Drawing left from outside a frame is dropped before the viewport's flush could draw it.
    batcher.BeginFrame();
    // The kept output size: a minimised presenter is 0 x 0.
    engine.SetViewport(engine.GetOutputWidth(), engine.GetOutputHeight());
    engine.GetContext().ClearColor(0, {0.0f, 0.0f, 0.0f, 0.0f});
}

SceneDrawing::~SceneDrawing()
{
    SpriteBatcher& batcher = engine.GetBatcher();
    // Must come while the scene target is still bound, or the last sprites would land in the
    // window.
    batcher.Flush();
    Corvane::Graphics::Presenter& presenter = engine.GetPresenter();
    if (presenter.GetWidth() == 0 || presenter.GetHeight() == 0)
        return;
    {
        Context::LetFrameBuffer letWindow(engine.GetContext(), presenter.GetFrameBuffer());
        Rect whole{0, 0, float(engine.GetOutputWidth()), float(engine.GetOutputHeight())};
        engine.drawer->DrawSpriteRegion(engine.GetSceneTarget(), whole, whole, Colour(), BlendMode::None);
        // Draws the queued copy before letWindow ends and the window's frame buffer is unbound.
        batcher.Flush();
    }
    presenter.Present();
}

// If CanvasOf raises, the finished base part is destroyed and restores the earlier state. The
// canvas member is declared before the two bindings because they are built from it.
CanvasDrawing::CanvasDrawing(DrawEngine& engine, int32_t canvasId)
    : Drawing(engine, true), canvas(CanvasOf(engine, canvasId)),
      letFrameBuffer(engine.GetContext(), canvas.frameBuffer),
      letViewport(engine.GetContext(), int32_t(canvas.width), int32_t(canvas.height))
{
    engine.GetBatcher().globalScale = canvas.scale;
    engine.SetViewport(int32_t(canvas.width), int32_t(canvas.height));
}

CanvasDrawing::~CanvasDrawing()
{
    // The body runs before the members are destroyed, so the batch still reaches the canvas.
    engine.GetBatcher().Flush();
}
} // namespace Vermora::Graphics
