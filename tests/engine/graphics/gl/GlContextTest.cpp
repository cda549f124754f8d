/*
 * Draws small scenes through the OpenGL context on a 4 x 4 render target and reads the pixels
 * back, to check blending, wrapping, instancing and the fallbacks for missing GL features. A scene
 * object holds a generated shader pair with its quad, texture and uniform groups, and binds them
 * through scoped setters that the context applies when it clears or draws. Other tests keep such
 * setters alive themselves, to see whether the context repairs GL state that a new program,
 * binding or resource has disturbed. GLEW's function pointers are wrapped where the number of GL
 * calls matters.
 */
#include "engine/base/MemoryFile.h"
#include "engine/graphics/BlendState.h"
#include "engine/graphics/DepthStencilBuffer.h"
#include "engine/graphics/IndexBuffer.h"
#include "engine/graphics/RawTextureData.h"
#include "engine/graphics/SamplerSettings.h"
#include "engine/graphics/SamplerState.h"
#include "engine/graphics/ShaderCompiler.h"
#include "engine/graphics/UniformBuffer.h"
#include "engine/graphics/gl/GlShaders.h"
#include "engine/graphics/shaders/ShaderGenerator.h"
#include "tests/engine/graphics/gl/support/GlTestBackend.h"
#include "tests/engine/graphics/shaders/support/TestGraphs.h"
#include "tests/engine/support/ErrorOf.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace Corvane::Graphics
{
namespace
{
using Corvane::Testing::ErrorOf;
using Testing::CompileGlsl;
using Testing::GlTestBackend;
using Testing::Without;
using Pixel = PixelFormat::Pixel;
using Format = PixelFormat::Format;
using Size = PixelFormat::Size;

// Packed as At packs a pixel: red in the top byte, then green, blue and alpha. The alpha of
// HalfBlue is 0x80, or 128, as in the second texel.
const uint32_t Red = 0xFF0000FF;
const uint32_t HalfBlue = 0x0000FF80;

// Copies the raw bytes, so T has to be a type that can be copied that way, such as the floats and
// integers used here.
template <typename T> ptr<File> FileOf(const std::vector<T>& values)
{
    ptr<MemoryFile> file(new MemoryFile(static_cast<uint32_t>(values.size() * sizeof(T))));
    std::memcpy(file->GetData(), values.data(), file->GetSize());
    return file;
}

// The draw engine's plain sprite pair, generated for the device, over a 4 x 4 quad textured with a red
// texel and a half-transparent blue one.
struct SpriteScene
{
    // Pair 0 is the plain sprite, pair 1 the lit one that also reads the parameter group.
    SpriteScene(GlTestBackend& backend, float uMax, size_t pairIndex = 0) : backend(backend)
    {
        GlDevice& device = *backend.device;
        // The pair is built over the scene's own inputs, so the layouts and uniform groups used
        // below are the ones the shaders were generated for.
        Shaders::Testing::ShaderPair pair = Shaders::Testing::SpriteShaderPairs(in).at(pairIndex);
        ptr<Shaders::ShaderGenerator> generator = device.CreateShaderGenerator();
        ptr<ShaderCompiler> compiler = device.CreateShaderCompiler();
        vertexShader = device.CreateVertexShader(compiler->Compile(*generator->Generate(pair.vertex, 0)));
        pixelShader = device.CreatePixelShader(compiler->Compile(*generator->Generate(pair.pixel, 1)));
        binding = device.CreateAttributeBinding(*in.attributeLayout);
        std::vector<float> quad;
        // Twelve floats a vertex: the position x, y, 0, 1, then u, v, 0, 0, then four ones. u runs
        // from 0 to uMax across the quad, so with uMax 2 the corner at x = 4 gets 4 / 4 * 2 = 2
        // and the texture fits in twice.
        for (auto [x, y] : {std::pair{0.0f, 0.0f}, {4.0f, 0.0f}, {4.0f, 4.0f}, {0.0f, 4.0f}})
            quad.insert(quad.end(), {x, y, 0, 1, x / 4 * uMax, y / 4, 0, 0, 1, 1, 1, 1});
        vertices = device.CreateStaticVertexBuffer(FileOf(quad), in.vertexLayout);
        indices = device.CreateStaticIndexBuffer(FileOf(std::vector<uint16_t>{0, 1, 2, 0, 2, 3}), 2);
        // One row of two texels, four bytes each: opaque red, then blue with alpha 128.
        RawTextureData image(FileOf(std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}),
                             PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits32, false), 2, 1, 0, 1, 0);
        // The defaults repeat the texture and are what applies when Draw is given no sampler.
        SamplerSettings repeat;
        texture = device.CreateStaticTexture(image, repeat);
        // Finalize has to come before GetBuffer is used, and the values have to be set before the
        // upload, which sends them as they stand. The first two are the width and height of the 4
        // x 4 target.
        in.viewport->Finalize(device);
        in.viewportValues[0].Set(4.0f);
        in.viewportValues[1].Set(4.0f);
        in.viewportValues[2].Set(0.0f);
        backend.context->SetUniformBufferData(in.viewport->GetBuffer(), in.viewport->GetDataPointer(),
                                              in.viewport->GetSize());
        in.params->Finalize(device);
        backend.context->SetUniformBufferData(in.params->GetBuffer(), in.params->GetDataPointer(),
                                              in.params->GetSize());
    }

    // Clears to the background and draws the quad; the render buffer's pixels.
    std::vector<uint8_t> Draw(const std::array<float, 4>& background, const ptr<BlendState>& blend = nullptr,
                              const ptr<SamplerState>& sampler = nullptr)
    {
        Context& context = *backend.context;
        // The setters act for this scope and hand back the former state at its end, so two scenes
        // on one backend do not disturb each other. That is also why the pixels are read before
        // the function returns.
        Context::LetFrameBuffer letFrameBuffer(context, backend.frameBuffer);
        Context::LetViewport letViewport(context, 4, 4);
        Context::LetCullMode letCull(context, Context::CullMode::None);
        Context::LetDepthTestFunc letDepth(context, Context::DepthTestFunc::Always);
        Context::LetDepthWrite letWrite(context, false);
        Context::LetVertexShader letVertex(context, vertexShader);
        Context::LetPixelShader letPixel(context, pixelShader);
        Context::LetUniformBuffer letViewportGroup(context, *in.viewport);
        Context::LetUniformBuffer letParamGroup(context, *in.params);
        Context::LetAttributeBinding letBinding(context, binding);
        Context::LetVertexBuffer letVertices(context, 0, vertices);
        Context::LetIndexBuffer letIndices(context, indices);
        Context::LetSampler letSampler(context, 0, texture, sampler);
        Context::LetBlendState letBlend(context, blend);
        context.ClearColor(0, background);
        // Zero instances still takes the instanced path; a negative number selects the plain draw.
        // The count of -1 leaves the number of elements to the context, which draws the whole
        // quad.
        if (instances >= 0)
            context.DrawInstanced(instances, -1);
        else
            context.Draw(-1);
        return backend.ReadPixels();
    }

    // Held by reference, so the backend has to outlive the scene.
    GlTestBackend& backend;
    Shaders::Testing::SpriteInputs in;
    ptr<VertexShader> vertexShader;
    ptr<PixelShader> pixelShader;
    ptr<AttributeBinding> binding;
    ptr<VertexBuffer> vertices;
    ptr<IndexBuffer> indices;
    ptr<Texture> texture;
    // Drawn with DrawInstanced when 0 or more.
    int32_t instances = -1;
};

uint32_t At(const std::vector<uint8_t>& pixels, int32_t x, int32_t y = 0)
{
    // Rows are taken to be 4 pixels wide, as on the test target, at 4 bytes a pixel: pixel (3, 1)
    // starts at byte (1 * 4 + 3) * 4 = 28.
    size_t at = static_cast<size_t>((y * 4 + x) * 4);
    return (uint32_t(pixels[at]) << 24) | (uint32_t(pixels[at + 1]) << 16) | (uint32_t(pixels[at + 2]) << 8) |
           pixels[at + 3];
}

TEST(GlContext, ClearReadsBack)
{
    GlTestBackend backend;
    Context::LetFrameBuffer letFrameBuffer(*backend.context, backend.frameBuffer);
    // 0.2 * 255 = 51, which is 0x33 in the blue byte.
    backend.context->ClearColor(0, {1.0f, 0.0f, 0.2f, 1.0f});
    EXPECT_EQ(backend.Pixel(3, 3), 0xFF0033FF);
}

TEST(GlContext, TexturedQuadThroughTheGeneratedPairBlendsAndWraps)
{
    GlTestBackend backend;
    SpriteScene scene(backend, 1.0f);
    // Without blending the texels arrive unchanged, alpha included. Pixel 1 samples at u = 1.5 / 4
    // = 0.375, in the red half, and pixel 2 at 0.625, in the blue one. A filter that mixed
    // neighbouring texels would spoil the exact values.
    std::vector<uint8_t> plain = scene.Draw({0, 1, 0, 1});
    for (int32_t y = 0; y < 4; ++y)
    {
        EXPECT_EQ(At(plain, 0, y), Red);
        EXPECT_EQ(At(plain, 1, y), Red);
        EXPECT_EQ(At(plain, 2, y), HalfBlue);
        EXPECT_EQ(At(plain, 3, y), HalfBlue);
    }

    ptr<BlendState> alpha = backend.device->CreateBlendState();
    alpha->SetColor(BlendState::ColorSource::SourceAlpha, BlendState::ColorSource::OneMinusSourceAlpha,
                    BlendState::Operation::Add);
    // Pixel 3 is blue with alpha 128 / 255, about 0.502, over green. Green keeps 255 * 0.498 = 127
    // and blue gets 255 * 0.502 = 128; one step of leeway allows for the driver's rounding.
    uint32_t mixed = At(scene.Draw({0, 1, 0, 1}, alpha), 3);
    EXPECT_NEAR(int(mixed >> 16 & 0xFF), 127, 1) << std::hex << mixed;
    EXPECT_NEAR(int(mixed >> 8 & 0xFF), 128, 1) << std::hex << mixed;

    // Operation 1 is destination - source, 2 source - destination.
    ptr<BlendState> reverse = backend.device->CreateBlendState();
    reverse->SetColor(BlendState::ColorSource::One, BlendState::ColorSource::One,
                      BlendState::Operation::ReverseSubtract);
    // White minus red leaves 0, 255, 255. The shift drops the alpha byte from the comparison.
    EXPECT_EQ(At(scene.Draw({1, 1, 1, 1}, reverse), 0) >> 8, 0x00FFFFu);
    ptr<BlendState> subtract = backend.device->CreateBlendState();
    subtract->SetColor(BlendState::ColorSource::One, BlendState::ColorSource::One, BlendState::Operation::Subtract);
    // Red minus the blue background: the blue channel would be negative and is clamped to 0, which
    // leaves pure red.
    EXPECT_EQ(At(scene.Draw({0, 0, 1, 1}, subtract), 0) >> 8, 0xFF0000u);

    // With uMax 2 the four pixels sample at u = 0.25, 0.75, 1.25 and 1.75. Repeating maps the last
    // two back to 0.25 and 0.75, hence red and blue twice.
    SpriteScene twice(backend, 2.0f);
    std::vector<uint8_t> repeated = twice.Draw({0, 0, 0, 0});
    EXPECT_EQ((std::vector<uint32_t>{At(repeated, 0), At(repeated, 1), At(repeated, 2), At(repeated, 3)}),
              (std::vector<uint32_t>{Red, HalfBlue, Red, HalfBlue}));
    SamplerSettings clampSettings;
    // This sampler clamps and takes precedence over the settings the texture was made with.
    // Everything past u = 1 now gets the last texel, so pixels 2 and 3 are both blue.
    clampSettings.wrapU = 2;
    std::vector<uint8_t> clamped = twice.Draw({0, 0, 0, 0}, nullptr, backend.device->CreateSamplerState(clampSettings));
    EXPECT_EQ((std::vector<uint32_t>{At(clamped, 0), At(clamped, 1), At(clamped, 2), At(clamped, 3)}),
              (std::vector<uint32_t>{Red, HalfBlue, HalfBlue, HalfBlue}));
}

TEST(GlContext, InstancedDrawsDrawEveryInstanceOrNone)
{
    GlTestBackend backend;
    SpriteScene scene(backend, 1.0f);
    std::vector<uint8_t> once = scene.Draw({0, 1, 0, 1});
    scene.instances = 2;
    // Both instances cover the same pixels without blending, so the picture equals a single draw.
    EXPECT_EQ(scene.Draw({0, 1, 0, 1}), once);
    scene.instances = 0;
    // With no instances the green of the clear stays, which shows that 0 is not taken for the
    // plain draw.
    EXPECT_EQ(At(scene.Draw({0, 1, 0, 1}), 0), 0x00FF00FFu);
}

TEST(GlContext, FallbackPathsDrawTheSamePixels)
{
    // The reference picture comes from a backend with no features removed, which is gone before
    // the loop makes the others. uMax 2 brings repeating into the picture, so the fallback for
    // sampler objects is tested as well.
    std::vector<uint8_t> native;
    {
        GlTestBackend backend;
        native = SpriteScene(backend, 2.0f).Draw({0, 1, 0, 1});
    }
    for (uint32_t missing : {uint32_t(GlDevice::UniformBuffers), uint32_t(GlDevice::VertexAttribBinding),
                             uint32_t(GlDevice::TextureStorage), uint32_t(GlDevice::SamplerObjects)})
    {
        GlTestBackend backend(Without(missing, Device::InstancedArrays));
        SpriteScene scene(backend, 2.0f);
        EXPECT_EQ(scene.Draw({0, 1, 0, 1}), native) << "without feature " << missing;
        // A second program reads the same buffer: switching re-sends every uniform when they are emulated.
        SpriteScene other(backend, 2.0f);
        EXPECT_EQ(other.Draw({0, 1, 0, 1}), native) << "without feature " << missing;
        EXPECT_EQ(scene.Draw({0, 1, 0, 1}), native) << "without feature " << missing;
        // GL keeps an error until it is read, so one check here covers the draws before it.
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "without feature " << missing;
    }
}

// Counts the calls made through GLEW's entry points while it lives.
class CallCounter
{
public:
    // GLEW keeps its entry points in global function pointers, which are null until GLEW is
    // initialised, so a backend has to exist first. Two counters must not live at once: the second
    // would save the first one's wrappers as the real functions, and each wrapper would then call
    // itself.
    CallCounter()
    {
        realUse = __glewUseProgram;
        realLink = __glewLinkProgram;
        realUniform1fv = __glewUniform1fv;
        // A lambda converts to a plain function pointer if it captures nothing, which is why the
        // counts and the saved pointers are static.
        __glewUseProgram = [](GLuint program)
        {
            ++uses;
            realUse(program);
        };
        __glewLinkProgram = [](GLuint program)
        {
            ++links;
            realLink(program);
        };
        __glewUniform1fv = [](GLint location, GLsizei count, const GLfloat* values)
        {
            ++floatUniforms;
            realUniform1fv(location, count, values);
        };
        // The counts are static and outlast the object, so they start again from 0 for each
        // counter.
        uses = 0;
        links = 0;
        floatUniforms = 0;
    }
    ~CallCounter()
    {
        // Puts back the real functions. A counter is declared after its backend and so goes first,
        // and the backend shuts down through the real ones.
        __glewUseProgram = realUse;
        __glewLinkProgram = realLink;
        __glewUniform1fv = realUniform1fv;
    }

    static inline int uses = 0;
    static inline int links = 0;
    static inline int floatUniforms = 0;

private:
    static inline PFNGLUSEPROGRAMPROC realUse = nullptr;
    static inline PFNGLLINKPROGRAMPROC realLink = nullptr;
    static inline PFNGLUNIFORM1FVPROC realUniform1fv = nullptr;
};

TEST(GlContext, EachPairLinksOnceAndSwitchingBackOnlyUsesIt)
{
    GlTestBackend backend;
    SpriteScene first(backend, 1.0f);
    SpriteScene second(backend, 1.0f);
    // Created after both scenes, and still the two links are counted below: a pair is linked when
    // it is first drawn with, not when its shaders are created.
    CallCounter counter;
    first.Draw({0, 0, 0, 0});
    second.Draw({0, 0, 0, 0});
    EXPECT_EQ(CallCounter::links, 2);
    first.Draw({0, 0, 0, 0});
    second.Draw({0, 0, 0, 0});
    EXPECT_EQ(CallCounter::links, 2);
    // Each link leaves program 0 in use; then one use per switch.
    EXPECT_EQ(CallCounter::uses, 2 * 2 + 4);
}

TEST(GlContext, EmulatedUniformsAreSentWhenTheirBufferOrProgramChanges)
{
    GlTestBackend backend(Without(GlDevice::UniformBuffers));
    // Three viewport floats in slot 0 and six parameters in slot 1, each a plain float uniform.
    SpriteScene lit(backend, 1.0f, 1);
    // Sits ready for the switch of program further down; nothing is drawn with it before that.
    SpriteScene plain(backend, 1.0f);
    Context& context = *backend.context;
    Context::LetFrameBuffer letFrameBuffer(context, backend.frameBuffer);
    Context::LetViewport letViewport(context, 4, 4);
    Context::LetVertexShader letVertex(context, lit.vertexShader);
    Context::LetPixelShader letPixel(context, lit.pixelShader);
    Context::LetUniformBuffer letViewportGroup(context, *lit.in.viewport);
    Context::LetUniformBuffer letParamGroup(context, *lit.in.params);
    Context::LetAttributeBinding letBinding(context, lit.binding);
    Context::LetVertexBuffer letVertices(context, 0, lit.vertices);
    CallCounter counter;
    context.Draw(-1);
    // The first draw sends everything the pair has: 3 + 6 = 9. The next one finds the buffers and
    // the program unchanged and sends nothing.
    EXPECT_EQ(CallCounter::floatUniforms, 9);
    context.Draw(-1);
    EXPECT_EQ(CallCounter::floatUniforms, 9);
    // Uploads the same values again. The six parameters are still sent, 9 + 6 = 15, because the
    // upload itself marks the buffer as changed and the contents are not compared.
    context.SetUniformBufferData(lit.in.params->GetBuffer(), lit.in.params->GetDataPointer(), lit.in.params->GetSize());
    context.Draw(-1);
    EXPECT_EQ(CallCounter::floatUniforms, 15);
    context.SetUniformBufferData(lit.in.viewport->GetBuffer(), lit.in.viewport->GetDataPointer(),
                                 lit.in.viewport->GetSize());
    context.Draw(-1);
    // The viewport group was uploaded this time, so its three floats alone are sent: 15 + 3 = 18.
    EXPECT_EQ(CallCounter::floatUniforms, 18);
    {
        // Another program gets every uniform it has, and switching back re-sends the first program's.
        Context::LetVertexShader letPlainVertex(context, plain.vertexShader);
        Context::LetPixelShader letPlainPixel(context, plain.pixelShader);
        context.Draw(-1);
        // The plain pair reads only the viewport's width and height.
        EXPECT_EQ(CallCounter::floatUniforms, 20);
    }
    context.Draw(-1);
    // The end of the block brings back the lit pair, which gets all nine again: 20 + 9 = 29.
    EXPECT_EQ(CallCounter::floatUniforms, 29);
}

TEST(GlContext, UploadsUpToTheCapacityAndDepthStateIsRestoredAfterAClear)
{
    GlTestBackend backend;
    Context& context = *backend.context;
    ptr<VertexLayout> layout(new VertexLayout(16));
    ptr<VertexBuffer> vertices = backend.device->CreateDynamicVertexBuffer(64, layout);
    // One byte more than the vertex buffer holds, so even the upload that is refused points at
    // memory that exists.
    std::vector<uint8_t> bytes(65, 0);
    // Filling a buffer to the last byte is allowed and one byte more is refused. The capacities
    // are in bytes: 64 is four vertices of 16, and 12 is six two-byte indices.
    EXPECT_EQ(ErrorOf([&] { context.SetVertexBufferData(vertices, bytes.data(), 64); }), "");
    EXPECT_EQ(ErrorOf([&] { context.SetVertexBufferData(vertices, bytes.data(), 65); }),
              "Size of data to set into OpenGL buffer is too big");
    ptr<UniformBuffer> uniforms = backend.device->CreateUniformBuffer(16);
    EXPECT_EQ(ErrorOf([&] { context.SetUniformBufferData(uniforms, bytes.data(), 17); }),
              "Size of data to set into OpenGL buffer is too big");
    ptr<IndexBuffer> indices = backend.device->CreateDynamicIndexBuffer(12, 2);
    EXPECT_EQ(ErrorOf([&] { context.SetIndexBufferData(indices, bytes.data(), 12); }), "");
    EXPECT_EQ(ErrorOf([&] { context.SetIndexBufferData(indices, bytes.data(), 13); }),
              "Size of data to set into OpenGL buffer is too big");

    SpriteScene scene(backend, 1.0f);
    // Attached to the backend's own frame buffer, so the scene's Draw below renders with this
    // depth buffer too.
    backend.frameBuffer->SetDepthStencilBuffer(backend.device->CreateDepthStencilBuffer(4, 4, false));
    Context::LetFrameBuffer letFrameBuffer(context, backend.frameBuffer);
    // GL clears depth just where depth writes are on, so the context changes depth state for the
    // clear. The next draw must not trust what it set before and has to apply its own state again.
    context.ClearDepth(1.0f);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    // Always with writing off is no depth test at all.
    scene.Draw({0, 0, 0, 0});
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    // Starts as the opposite of the expected value, so a query that wrote nothing would fail the
    // check.
    GLboolean writes = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &writes);
    EXPECT_EQ(writes, GL_FALSE);
    EXPECT_EQ(At(backend.ReadPixels(), 0), Red);
}

TEST(GlContext, NewAttributeBindingGetsTheBuffersItsVertexArrayLacks)
{
    GlTestBackend backend;
    SpriteScene scene(backend, 1.0f);
    // Made from the same layout but with a vertex array of its own. In GL the vertex array holds
    // the vertex and index buffer bindings, so a new one starts without them.
    ptr<AttributeBinding> otherBinding = backend.device->CreateAttributeBinding(*scene.in.attributeLayout);
    Context& context = *backend.context;
    Context::LetFrameBuffer letFrameBuffer(context, backend.frameBuffer);
    Context::LetViewport letViewport(context, 4, 4);
    Context::LetCullMode letCull(context, Context::CullMode::None);
    Context::LetVertexShader letVertex(context, scene.vertexShader);
    Context::LetPixelShader letPixel(context, scene.pixelShader);
    Context::LetUniformBuffer letViewportGroup(context, *scene.in.viewport);
    Context::LetSampler letSampler(context, 0, scene.texture, nullptr);
    Context::LetIndexBuffer letIndices(context, scene.indices);
    Context::LetVertexBuffer letVertices(context, 0, scene.vertices);
    // The buffer setters stay live and the binding alone changes, so nothing sets the buffers
    // again for the second round. The context has to notice that the new vertex array lacks them.
    for (const ptr<AttributeBinding>& binding : {scene.binding, otherBinding})
    {
        Context::LetAttributeBinding letBinding(context, binding);
        // Wipes the picture of the round before, so its red cannot pass for this one's.
        context.ClearColor(0, {0, 0, 0, 0});
        context.Draw(-1);
        EXPECT_EQ(At(backend.ReadPixels(), 0), Red);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

TEST(GlContext, CreatingResourcesBetweenDrawsKeepsWhatTheLiveSettersBound)
{
    GlTestBackend backend;
    SpriteScene scene(backend, 2.0f);
    GlDevice& device = *backend.device;
    Context& context = *backend.context;
    Context::LetFrameBuffer letFrameBuffer(context, backend.frameBuffer);
    Context::LetViewport letViewport(context, 4, 4);
    Context::LetCullMode letCull(context, Context::CullMode::None);
    Context::LetVertexShader letVertex(context, scene.vertexShader);
    Context::LetPixelShader letPixel(context, scene.pixelShader);
    Context::LetUniformBuffer letViewportGroup(context, *scene.in.viewport);
    Context::LetUniformBuffer letParamGroup(context, *scene.in.params);
    Context::LetAttributeBinding letBinding(context, scene.binding);
    Context::LetVertexBuffer letVertices(context, 0, scene.vertices);
    Context::LetIndexBuffer letIndices(context, scene.indices);
    Context::LetSampler letSampler(context, 0, scene.texture, nullptr);
    // Sets nothing itself: what it draws depends on the setters above still being in effect in GL.
    // If the quad is lost, the green of the clear shows instead.
    auto draw = [&]
    {
        context.ClearColor(0, {0, 1, 0, 1});
        context.Draw(-1);
        return backend.ReadPixels();
    };
    const std::vector<uint8_t> first = draw();
    ASSERT_EQ(At(first, 0), Red);

    const PixelFormat rgba(Pixel::RGBA, Format::Unorm, Size::Bits32, false);
    ptr<IndexBuffer> spareIndices = device.CreateDynamicIndexBuffer(6, 2);
    // Keeps the new objects alive to the end. Deleting one in GL also unbinds it, which would hide
    // or add to the effect under test.
    std::vector<ptr<Object>> made;
    // Making these objects binds them to targets that drawing uses as well. The context has to put
    // back, or set again, what the live setters had chosen.
    const std::pair<const char*, std::function<void()>> Creations[] = {
        {"render buffer", [&] { made.push_back(device.CreateRenderBuffer(2, 2, rgba, SamplerSettings())); }},
        {"depth-stencil buffer", [&] { made.push_back(device.CreateDepthStencilBuffer(2, 2, false)); }},
        {"static texture",
         [&]
         {
             RawTextureData image(nullptr, rgba, 2, 2, 0, 1, 0);
             made.push_back(device.CreateStaticTexture(image, SamplerSettings()));
         }},
        {"index buffer",
         [&] {
             // If this buffer stayed bound in place of the quad's, its three equal indices would
             // form a triangle without area and no red would appear.
             made.push_back(device.CreateStaticIndexBuffer(FileOf(std::vector<uint16_t>{0, 0, 0}), 2));
         }},
        {"index data",
         [&] {
             // The temporary vector lives until the whole call has finished, so the pointer is
             // good for the upload. The 6 bytes just fill the spare buffer.
             context.SetIndexBufferData(spareIndices, std::vector<uint16_t>{0, 0, 0}.data(), 6);
         }},
        {"attribute binding", [&] { made.push_back(device.CreateAttributeBinding(*scene.in.attributeLayout)); }},
    };
    for (const auto& [label, create] : Creations)
    {
        create();
        EXPECT_EQ(draw(), first) << "after creating: " << label;
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << label;
    }
}

TEST(GlContext, TexturesPastTheDriversMaximumAreRefused)
{
    GlTestBackend backend;
    GlDevice& device = *backend.device;
    // The limits differ between drivers, so the sizes and the expected messages are built from the
    // queried values.
    GLint side = 0;
    GLint layers = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    glGetIntegerv(GL_MAX_ARRAY_TEXTURE_LAYERS, &layers);
    const std::string tooBig =
        "Texture size " + std::to_string(side + 1) + " x 1 is larger than the driver's maximum " + std::to_string(side);
    const PixelFormat r8(Pixel::R, Format::Unorm, Size::Bits8, false);
    EXPECT_EQ(ErrorOf([&] { device.CreateRenderBuffer(side + 1, 1, r8, SamplerSettings()); }),
              "Can't create render buffer BECAUSE " + tooBig);
    EXPECT_EQ(ErrorOf([&] { device.CreateDepthStencilBuffer(side + 1, 1, false); }),
              "Can't create depth-stencil buffer BECAUSE " + tooBig);
    EXPECT_EQ(ErrorOf([&] { device.CreateStaticTexture(RawTextureData(nullptr, r8, side + 1, 1, 0, 1, 0), {}); }),
              "Can't create static texture BECAUSE " + tooBig);
    // The last argument is the number of layers, which has a limit and a message of its own.
    EXPECT_EQ(ErrorOf([&] { device.CreateStaticTexture(RawTextureData(nullptr, r8, 1, 1, 0, 1, layers + 1), {}); }),
              "Can't create static texture BECAUSE Texture size " + std::to_string(layers + 1) +
                  " layers is larger than the driver's maximum " + std::to_string(layers));
    // The limit is inclusive. A single row of one-byte pixels keeps the largest allowed texture
    // small.
    EXPECT_EQ(ErrorOf([&] { device.CreateRenderBuffer(side, 1, r8, SamplerSettings()); }), "") << "the maximum itself";
    // The sizes were refused before GL was asked, or an error would be waiting here.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(GlContext, FrameBufferAndShaderFailuresAreReported)
{
    GlTestBackend backend;
    Context& context = *backend.context;
    // A frame buffer without attachments can be created and set; the error comes when the clear
    // applies it. That is why the failing call below is ClearColor.
    ptr<FrameBuffer> empty = backend.device->CreateFrameBuffer();
    {
        Context::LetFrameBuffer letEmpty(context, empty);
        EXPECT_EQ(ErrorOf(
                      [&] {
                          context.ClearColor(0, {0, 0, 0, 0});
                      }),
                  "Can't apply OpenGL frame buffer BECAUSE Zero color attachment should be set");
    }
    ptr<FrameBuffer> zeroSized = backend.device->CreateFrameBuffer();
    // A render buffer of 0 x 0 is accepted as well, and GL then calls the frame buffer incomplete.
    // The search stops before the rest of the message, which is not compared.
    zeroSized->SetColorBuffer(
        0, backend.device->CreateRenderBuffer(0, 0, PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits32, false),
                                              SamplerSettings()));
    {
        Context::LetFrameBuffer letZeroSized(context, zeroSized);
        EXPECT_NE(ErrorOf(
                      [&] {
                          context.ClearColor(0, {0, 0, 0, 0});
                      })
                      .find("Can't apply OpenGL frame buffer BECAUSE Frame buffer is incomplete"),
                  std::string::npos);
    }
    // GL errors left by the failures above would otherwise be read by the last check, which is
    // meant for the shader part.
    DrainGlErrors();

    const std::string code = "#version 330\nvoid main() { undeclared = 1; }\n";
    std::string error =
        ErrorOf([&] { backend.device->CreatePixelShader(CompileGlsl(*backend.device, code, new GlShaderBindings())); });
    // rfind with position 0 tests for a prefix. The driver's own log follows the source text and
    // differs between drivers, so it is not compared.
    EXPECT_EQ(error.rfind("Can't create pixel shader BECAUSE Can't compile shader:\n" + code + "\n", 0), 0u) << error;
    // The fixed text around the source is 57 characters long, so more than 60 means that some of
    // the driver's log is there.
    EXPECT_GT(error.size(), code.size() + 60);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
} // namespace
} // namespace Corvane::Graphics
