/*
 * Sets up the objects that 2D drawing shares and keeps the uniforms and the scene target in step
 * with the output size. Sprites are queued in the batcher, so whatever changes a uniform flushes
 * first, and what is already queued is drawn with the old values. The scene is drawn into a render
 * target of the registry, from which the copy methods draw into canvases through a CanvasDrawing.
 * The engine keeps its own copy of that target's sprite, which has to be remade together with the
 * registry's entry.
 */
#include "DrawEngine/DrawEngine.h"

#include "DrawEngine/Drawing.h"
#include "DrawEngine/SpriteBatcher.h"
#include "DrawEngine/SpriteDrawer.h"
#include "DrawEngine/SpriteMetrics.h"
#include "DrawEngine/SpriteRegistry.h"
#include "common/Log.h"
#include "common/Screen.h"
#include "engine/graphics/MonitorMode.h"

#include <cmath>
#include <cstdio>

namespace Vermora::Graphics
{
using namespace Corvane::Graphics;
using Corvane::ptr;

DrawEngine::DrawEngine(const ptr<System>& system, const ptr<Device>& device,
                       const ptr<Corvane::Platform::Window>& window, GameFiles& files)
    : files(files), system(system),
      device(device), window(window)
{
    blendStates.resize(BlendModeCount);
    shaderTables.Reset();
    context = system->CreateContext(device);
    presenter = device->CreatePresenter(window, nullptr);
    LoadShaders();
    // At 48 bytes per BatchVertex the buffer holds 196608 / 48 = 4096 vertices.
    vertexBuffer = device->CreateDynamicVertexBuffer(VertexBufferBytes, shaderSet.GetVertexLayout());
    indexBuffer = device->CreateDynamicIndexBuffer(IndexBufferBytes, 2);
    shaderSet.GetViewportUniforms().group->Finalize(*device);
    shaderSet.GetParamUniforms().group->Finalize(*device);
    blendStates = MakeBlendStates(*device);
    outputWidth = presenter->GetWidth();
    outputHeight = presenter->GetHeight();
    viewportWidth = outputWidth;
    viewportHeight = outputHeight;

    // The order matters from here on: metrics and scene target need the registry, the drawer needs
    // registry and batcher, and the closing SetViewport and UploadShaderParams use both the
    // batcher and the parameters.
    registryObject = std::make_unique<SpriteRegistry>(device, context, files, outputWidth, outputHeight);
    metricsObject = std::make_unique<SpriteMetrics>(*registryObject);
    MakeSceneTarget();
    batcher = std::make_unique<SpriteBatcher>(device, context, vertexBuffer, indexBuffer, blendStates, shaderTables);
    drawerObject = std::make_unique<SpriteDrawer>(registryObject->CreateSoftTexture(), *registryObject, *batcher);
    paramsObject = std::make_unique<ShaderParams>();
    paramsObject->onParamsChanged = [this] { UploadShaderParams(); };
    // Passes the current size again, so that just the scale changes in the viewport uniforms.
    paramsObject->onScaleChanged = [this] { SetViewport(viewportWidth, viewportHeight); };
    drawer = drawerObject.get();
    metrics = metricsObject.get();
    registry = registryObject.get();
    params = paramsObject.get();

    SetViewport(outputWidth, outputHeight);
    UploadShaderParams();
}

// Defined here because the unique_ptr members need their classes complete, and the header merely
// declares them.
DrawEngine::~DrawEngine() = default;

void DrawEngine::MakeSceneTarget()
{
    sceneTargetId = registryObject->CreateRenderTarget(outputWidth, outputHeight, 1.0f);
    sceneTarget = std::make_unique<Sprite>(*registryObject->GetSprite(sceneTargetId));
}

bool DrawEngine::OnOutputResized(Common::Screen& screen)
{
    int32_t width = presenter->GetWidth();
    int32_t height = presenter->GetHeight();
    float dpi = window->GetDPIScale();
    // A minimised window keeps the last size, so nothing divides by a zero viewport.
    if (width == 0 || height == 0)
        return false;
    outputWidth = width;
    outputHeight = height;
    // Scales are compared rounded: going from 1.0 to 1.25 alone counts as unchanged, from 1.0 to
    // 1.5 does not.
    if (screen.GetWidth() == float(width) && screen.GetHeight() == float(height) &&
        std::round(screen.GetScale()) == std::round(dpi))
        return false;
    screen.Resize(float(width), float(height));
    screen.SetScale(dpi);
    char scale[32];
    std::snprintf(scale, sizeof(scale), "%.3f", double(dpi));
    LogMessage("Output resized to " + std::to_string(width) + " x " + std::to_string(height) + " (DPI " + scale +
               ")");
    // The id is given back and a new one taken, so callers should ask GetSceneTargetId again after
    // a true answer.
    registryObject->Free(sceneTargetId);
    sceneTarget.reset();
    MakeSceneTarget();
    return true;
}

// Changes the uniforms alone; the context's own viewport is bound by the Drawing classes. The
// order of the values is fixed by the shader graphs: ClipPosition divides by the first two, and
// LightDirection reads the third.
void DrawEngine::SetViewport(int32_t width, int32_t height)
{
    batcher->Flush();
    viewportWidth = width;
    viewportHeight = height;
    const UniformSet& uniforms = shaderSet.GetViewportUniforms();
    uniforms.values[0].Set(float(width));
    uniforms.values[1].Set(float(height));
    uniforms.values[2].Set(paramsObject->scale);
    context->SetUniformBufferData(uniforms.group->GetBuffer(), uniforms.group->GetDataPointer(),
                                  uniforms.group->GetSize());
}

void DrawEngine::UploadShaderParams()
{
    batcher->Flush();
    const UniformSet& uniforms = shaderSet.GetParamUniforms();
    for (size_t i = 0; i < uniforms.values.size(); ++i)
        uniforms.values[i].Set(paramsObject->values[i]);
    context->SetUniformBufferData(uniforms.group->GetBuffer(), uniforms.group->GetDataPointer(),
                                  uniforms.group->GetSize());
}

float DrawEngine::CopySceneToCanvas(int32_t canvasId)
{
    const Sprite* canvas = registryObject->GetSprite(canvasId);
    if (!canvas)
        return 1.0f;
    // Read before drawing, as the registry's entries may move and leave the pointer dangling.
    float scale = canvas->scale;
    Rect whole{0, 0, float(outputWidth), float(outputHeight)};
    {
        // The inner block ends the drawing, and so flushes it and restores the viewport, before
        // the method returns. A sprite without a frame buffer raises here.
        CanvasDrawing drawing(*this, canvasId);
        drawerObject->DrawSpriteRegion(*sceneTarget, whole, whole, Colour(), BlendMode::None);
    }
    return scale;
}

void DrawEngine::CopySceneRegionToCanvas(int32_t canvasId, const Rect& source, const Rect& destination)
{
    if (!registryObject->GetSprite(canvasId))
        return;
    CanvasDrawing drawing(*this, canvasId);
    // Replaces the canvas's scale, which CanvasDrawing has just set, so the destination counts in
    // canvas pixels; the drawing's end restores the earlier scale.
    batcher->globalScale = 1.0f;
    drawerObject->DrawSpriteRegion(*sceneTarget, destination, source, Colour(), BlendMode::None);
}

void DrawEngine::BindSecondTexture(int32_t spriteId)
{
    const Sprite* sprite = registryObject->GetSprite(spriteId);
    if (sprite)
        batcher->SetTextures({nullptr, sprite->textures[0], nullptr, nullptr});
}
} // namespace Vermora::Graphics
