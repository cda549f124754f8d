#pragma once

#include "DrawEngine/BlendMode.h"
#include "DrawEngine/Rect.h"
#include "DrawEngine/ShaderParams.h"
#include "DrawEngine/ShaderSet.h"
#include "DrawEngine/ShaderTables.h"
#include "DrawEngine/Sprite.h"
#include "engine/base/ptr.h"
#include "engine/graphics/AttributeBinding.h"
#include "engine/graphics/Context.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/IndexBuffer.h"
#include "engine/graphics/Presenter.h"
#include "engine/graphics/System.h"
#include "engine/graphics/VertexBuffer.h"
#include "engine/platform/Window.h"

#include <cstdint>
#include <memory>

namespace Common
{
class Screen;
}

namespace Vermora
{
class GameFiles;
}

namespace Vermora::Graphics
{
class SpriteBatcher;
class SpriteDrawer;
class SpriteMetrics;
class SpriteRegistry;
class PrecompiledShaders;

// The game's one 2D draw engine: context, presenter, shaders, blend states, the dynamic buffers, the
// output-size scene render target, the registry, batcher, drawer, metrics and shader parameters.
class DrawEngine
{
public:
    static constexpr int32_t VertexBufferBytes = 196608;
    static constexpr int32_t IndexBufferBytes = 12288;

    // Device, shader-loading and file errors raise.
    DrawEngine(const Corvane::ptr<Corvane::Graphics::System>& system,
               const Corvane::ptr<Corvane::Graphics::Device>& device,
               const Corvane::ptr<Corvane::Platform::Window>& window, GameFiles& files);
    ~DrawEngine();
    DrawEngine(const DrawEngine&) = delete;
    DrawEngine& operator=(const DrawEngine&) = delete;

    // Takes the presenter's size and the window's DPI scale to the screen and remakes the scene target
    // when they changed. A zero width or height (a minimised window) changes nothing and answers false.
    bool OnOutputResized(Common::Screen& screen);
    // Flushes, then sends the size and the parameter scale to the viewport uniforms.
    void SetViewport(int32_t width, int32_t height);
    // Flushes, then sends the six parameters to their uniforms.
    void UploadShaderParams();
    // Copies the whole scene target into the canvas and answers the canvas's scale (1.0, drawing nothing,
    // for an id that names no sprite).
    float CopySceneToCanvas(int32_t canvasId);
    // The source rectangle of the scene target onto the destination in canvas pixels.
    void CopySceneRegionToCanvas(int32_t canvasId, const Rect& source, const Rect& destination);
    // The sprite's main texture into texture slot 1.
    void BindSecondTexture(int32_t spriteId);

    // Published access for the presentation (owned by the engine).
    SpriteDrawer* drawer = nullptr;
    SpriteMetrics* metrics = nullptr;
    SpriteRegistry* registry = nullptr;
    ShaderParams* params = nullptr;

    SpriteBatcher& GetBatcher() { return *batcher; }
    Corvane::Graphics::Context& GetContext() { return *context; }
    Corvane::Graphics::Presenter& GetPresenter() { return *presenter; }
    const ShaderSet& GetShaderSet() const { return shaderSet; }
    const ShaderTables& GetShaderTables() const { return shaderTables; }
    const BlendStates& GetBlendStates() const { return blendStates; }
    const Corvane::ptr<Corvane::Graphics::AttributeBinding>& GetAttributeBinding() const { return attributeBinding; }
    int32_t GetSceneTargetId() const { return sceneTargetId; }
    const Sprite& GetSceneTarget() const { return *sceneTarget; }
    int32_t GetOutputWidth() const { return outputWidth; }
    int32_t GetOutputHeight() const { return outputHeight; }
    int32_t GetViewportWidth() const { return viewportWidth; }
    int32_t GetViewportHeight() const { return viewportHeight; }

private:
    // Fills the shader tables (generated and compiled, or precompiled from "Shaders.dat" where the device's
    // generator writes HLSL) and makes the attribute binding.
    void LoadShaders();
    void CompileVertexShader(Corvane::Graphics::ShaderCompiler& compiler,
                             Corvane::Graphics::Shaders::ShaderGenerator& generator, VertexShading shading,
                             const Corvane::Graphics::Shaders::Expression& expression);
    void CompilePixelShader(Corvane::Graphics::ShaderCompiler& compiler,
                            Corvane::Graphics::Shaders::ShaderGenerator& generator, PixelShading shading,
                            const Corvane::Graphics::Shaders::Expression& expression);
    void LoadPrecompiledVertexShader(PrecompiledShaders& archive, VertexShading shading);
    void LoadPrecompiledPixelShader(PrecompiledShaders& archive, PixelShading shading);
    void MakeSceneTarget();

    GameFiles& files;
    Corvane::ptr<Corvane::Graphics::System> system;
    Corvane::ptr<Corvane::Graphics::Device> device;
    Corvane::ptr<Corvane::Platform::Window> window;
    Corvane::ptr<Corvane::Graphics::Context> context;
    Corvane::ptr<Corvane::Graphics::Presenter> presenter;
    ShaderSet shaderSet;
    Corvane::ptr<Corvane::Graphics::AttributeBinding> attributeBinding;
    Corvane::ptr<Corvane::Graphics::VertexBuffer> vertexBuffer;
    Corvane::ptr<Corvane::Graphics::IndexBuffer> indexBuffer;
    int32_t sceneTargetId = 0;
    std::unique_ptr<Sprite> sceneTarget;
    int32_t outputWidth = 0;
    int32_t outputHeight = 0;
    int32_t viewportWidth = 0;
    int32_t viewportHeight = 0;
    BlendStates blendStates;
    ShaderTables shaderTables;
    std::unique_ptr<SpriteBatcher> batcher;
    std::unique_ptr<SpriteRegistry> registryObject;
    std::unique_ptr<SpriteDrawer> drawerObject;
    std::unique_ptr<SpriteMetrics> metricsObject;
    std::unique_ptr<ShaderParams> paramsObject;
};
} // namespace Vermora::Graphics
