/*
 * Checks which Direct3D 11 calls a context makes for the state set on it, using a fake that
 * records them. The fixture builds the objects a draw needs and forgets the calls that took. Tests
 * then set state through scoped Let objects and call the fixture's Draw, which clears the record,
 * draws and returns the method names. State reaches Direct3D at the draw, and what has not changed
 * since the last one is not sent again, so the earlier draws of a test decide what a later one
 * records.
 */
#include "engine/base/MemoryStream.h"
#include "engine/graphics/AttributeLayout.h"
#include "engine/graphics/PixelFormat.h"
#include "engine/graphics/SamplerSettings.h"
#include "engine/graphics/dx11/Dx11CompiledShader.h"
#include "engine/graphics/dx11/Dx11Resources.h"
#include "tests/engine/graphics/dx11/Dx11Fixture.h"

namespace Corvane::Graphics
{
namespace
{
using StringList = std::vector<std::string>;

// Shaders of the stand-in's compiler: the vertex shader reads the three attributes of the binding below and
// passes one value on, which the pixel shader reads.
constexpr const char* VertexSource = "struct A { float4 a0 : AAAAAAAA; float4 a1 : BAAAAAAA; float4 a2 : CAAAAAAA; };\n"
                                     "struct V { float4 v0 : AAAAAAAA; float4 vTP : SV_Position; };\n"
                                     "V VS(A a) { V v; return v; }\n";
// The single input has the semantic and type of the vertex shader's first output, which is what
// lets the two shaders link.
constexpr const char* PixelSource = "struct V { float4 v0 : AAAAAAAA; };\n"
                                    "struct R { float4 r0 : SV_Target0; };\n"
                                    "R PS(V v) { R r; return r; }\n";

// A device with what a draw needs: frame buffer, shaders, binding and 4096 vertices of 48 bytes.
class ContextTest : public Dx11Fixture
{
protected:
    // Open has to come first, because the objects below are made by its device. The Let objects
    // are left to the tests, so nothing made here is bound to the context yet.
    ContextTest()
    {
        Open();
        frameBuffer = device->CreateFrameBuffer();
        frameBuffer->SetColorBuffer(
            0, device->CreateRenderBuffer(
                   64, 64, PixelFormat(PixelFormat::Pixel::RGBA, PixelFormat::Format::Unorm, PixelFormat::Size::Bits32, false),
                   {}));
        vertexShader = device->CreateVertexShader(Compiled(VertexBytecode()));
        pixelShader = device->CreatePixelShader(Compiled(D3D11Fake::FakeBytecode(PixelSource, "PS", "ps_4_0", 0)));
        ptr<AttributeLayout> layout(new AttributeLayout());
        ptr<VertexLayout> vertexLayout(new VertexLayout(48));
        ptr<AttributeLayoutSlot> slot = layout->AddSlot(0);
        // Three Float4 elements at offsets 0, 16 and 32 fill the 48 bytes of a vertex exactly.
        for (int32_t offset = 0; offset < 48; offset += 16)
            layout->AddElement(slot, vertexLayout->AddElement(DataType::Float4, LayoutDataType::Float32, offset));
        binding = device->CreateAttributeBinding(*layout);
        vertices = device->CreateDynamicVertexBuffer(196608, vertexLayout);
        // Forgets the creation calls above, so a test that reads the record finds just its own.
        D3D11Fake::ClearCalls();
    }

    static std::string VertexBytecode() { return D3D11Fake::FakeBytecode(VertexSource, "VS", "vs_4_0", 0); }

    // Wraps bytecode in the serialized form that the device's shader creation reads. The two ones
    // are the uniform buffer mask and the sampler mask.
    static ptr<File> Compiled(const std::string& code)
    {
        ptr<MemoryStream> stream(new MemoryStream());
        ptr<Dx11CompiledShader>(new Dx11CompiledShader(StringToFile(code), 1, 1))->Serialize(stream);
        return stream->ToFile();
    }

    // A count of -1 draws everything the bound buffers hold. Clearing first means the returned
    // list covers this one draw and not the setup before it.
    StringList Draw(int32_t count = -1)
    {
        D3D11Fake::ClearCalls();
        context->Draw(count);
        return Methods();
    }

    ptr<FrameBuffer> frameBuffer;
    ptr<VertexShader> vertexShader;
    ptr<PixelShader> pixelShader;
    ptr<AttributeBinding> binding;
    ptr<VertexBuffer> vertices;
};

TEST_F(ContextTest, TheFirstDrawSendsEveryCellInOrderAndTheSecondNothing)
{
    Context::LetFrameBuffer letFrameBuffer(*context, frameBuffer);
    Context::LetVertexShader letVertexShader(*context, vertexShader);
    Context::LetPixelShader letPixelShader(*context, pixelShader);
    Context::LetAttributeBinding letBinding(*context, binding);
    Context::LetVertexBuffer letVertices(*context, 0, vertices);
    Context::LetViewport letViewport(*context, 640, 480);
    // The input layout is created at the draw, since it needs both the binding and the vertex
    // shader's bytecode. Rasterizer and depth states are likewise created just before they are
    // first set. The absent index buffer and blend state are sent as null.
    EXPECT_EQ(Draw(), (StringList{"OMSetRenderTargets", "CreateInputLayout", "IASetInputLayout", "IASetVertexBuffers",
                                  "IASetPrimitiveTopology", "IASetIndexBuffer", "VSSetShader", "PSSetShader",
                                  "CreateRasterizerState", "RSSetState", "CreateDepthStencilState",
                                  "OMSetDepthStencilState", "RSSetViewports", "OMSetBlendState", "Draw"}));
    // With no index buffer the count comes from slot 0: 196608 bytes / 48 = 4096 vertices.
    EXPECT_EQ(LastDetail("ID3D11DeviceContext::Draw"), "Count=4096 Start=0");
    EXPECT_EQ(LastDetail("ID3D11DeviceContext::RSSetViewports"), "Count=1 [0 0 640 480 0 1]");
    EXPECT_EQ(LastDetail("ID3D11DeviceContext::IASetIndexBuffer"), "Buffer=- Format=57 Offset=0");
    EXPECT_EQ(LastDetail("ID3D11DeviceContext::OMSetBlendState"), "State=- Factor=none Mask=0xffffffff");
    // Fill 3 is solid and cull 3 is back faces, with clockwise triangles as the front.
    EXPECT_EQ(LastDetail("ID3D11Device::CreateRasterizerState"),
              "Fill=3 Cull=3 CCW=0 Bias=0,0,0 Clip=1 Scissor=0 Multisample=0 AALines=0");
    // Each bracket holds semantic, index, format, slot, offset, slot class and step rate; format 2
    // is four 32-bit floats. The code size is that of the bare bytecode, without the masks it was
    // wrapped with.
    EXPECT_NE(LastDetail("ID3D11Device::CreateInputLayout")
                  .find("[AAAAAAAA 0 2 0 0 0 0] [BAAAAAAA 0 2 0 16 0 0] "
                        "[CAAAAAAA 0 2 0 32 0 0] Code=" +
                        std::to_string(VertexBytecode().size())),
              std::string::npos);
    // Another count is no change of state, so the draw call stands alone.
    EXPECT_EQ(Draw(6), StringList{"Draw"});
}

TEST_F(ContextTest, TheSameCleanFrameBufferIsNotBoundAgain)
{
    Context::LetFrameBuffer outer(*context, frameBuffer);
    Draw();
    {
        Context::LetFrameBuffer inner(*context, frameBuffer);
        // A second Let of the same frame buffer sets what is already bound, so nothing is sent.
        EXPECT_EQ(Draw(), StringList{"Draw"});
    }
    // This changes the frame buffer itself, so its targets have to be sent again although the
    // context still names the same object.
    frameBuffer->SetColorBuffer(1, frameBuffer->GetColorBuffer(0));
    Context::LetFrameBuffer again(*context, frameBuffer);
    EXPECT_EQ(Draw(), (StringList{"OMSetRenderTargets", "Draw"}));
}

TEST_F(ContextTest, ChangedSamplerSlotsGoAsOneRange)
{
    ptr<Texture> texture = frameBuffer->GetColorBuffer(0)->GetTexture();
    ptr<SamplerState> sampler = device->CreateSamplerState({});
    // Sends the initial state, so that the next draw records just the sampler changes.
    Draw();
    Context::LetSampler two(*context, 2, texture, nullptr);
    Context::LetSampler five(*context, 5, texture, sampler);
    // Slots 2 and 5 changed, so one range of 5 - 2 + 1 = 4 slots goes to both shader stages, first
    // the textures and then the samplers.
    EXPECT_EQ(Draw(), (StringList{"VSSetShaderResources", "PSSetShaderResources", "VSSetSamplers", "PSSetSamplers",
                                  "Draw"}));
    std::string textureView = LastDetail("ID3D11DeviceContext::PSSetShaderResources");
    EXPECT_EQ(textureView.substr(0, 16), "Start=2 Count=4 ");
    std::string samplers = LastDetail("ID3D11DeviceContext::VSSetSamplers");
    // The 18 characters are the 16 of the range and the opening "[#" of an object's name, which
    // shows that slot 2 has a sampler although null was passed for it.
    EXPECT_EQ(samplers.substr(0, 18), "Start=2 Count=4 [#");
    // Slot 2 samples with the texture's own sampler state, slot 5 with the one given; 3 and 4 are empty.
    EXPECT_NE(samplers.find(",-,-,#"), std::string::npos);
}

TEST_F(ContextTest, DrawAllUsesTheIndexBufferElseSlotZero)
{
    Context::LetVertexBuffer letVertices(*context, 0, vertices);
    EXPECT_EQ(Draw().back(), "Draw");
    EXPECT_EQ(LastDetail("ID3D11DeviceContext::Draw"), "Count=4096 Start=0");
    // 12288 bytes / 2 bytes an index = 6144 indices.
    ptr<IndexBuffer> indices = device->CreateDynamicIndexBuffer(12288, 2);
    Context::LetIndexBuffer letIndices(*context, indices);
    // The vertex buffer is still in slot 0, yet the index buffer now decides both the count and
    // the kind of draw call.
    EXPECT_EQ(Draw(), (StringList{"IASetIndexBuffer", "DrawIndexed"}));
    EXPECT_EQ(LastDetail("ID3D11DeviceContext::DrawIndexed"), "Count=6144 Start=0 Base=0");
    // The instance count comes first here; -1 again stands for the whole index buffer.
    context->DrawInstanced(3, -1);
    EXPECT_EQ(LastDetail("ID3D11DeviceContext::DrawIndexedInstanced"),
              "Count=6144 Instances=3 Start=0 Base=0 StartInstance=0");
}

TEST_F(ContextTest, BufferUploadsAreBoundedByTheRequestedSize)
{
    // The Direct3D buffer is rounded up to 48 bytes, a multiple of 16, while uploads stay bounded
    // by the 40 asked for.
    ptr<UniformBuffer> uniforms = device->CreateUniformBuffer(40);
    uint8_t bytes[48] = {};
    bytes[39] = 7;
    D3D11Fake::ClearCalls();
    context->SetUniformBufferData(uniforms, bytes, 40);
    EXPECT_EQ(Methods(), (StringList{"Map", "Unmap"}));
    std::vector<uint8_t> sent = D3D11Fake::BufferBytes(
        D3D11Fake::NameOf(uniforms.DynamicCast<Dx11UniformBuffer>()->GetInterface()));
    ASSERT_EQ(sent.size(), 48u);
    EXPECT_EQ(sent[39], 7);
    // 44 bytes would fit the 48 allocated, but the limit is the requested 40.
    EXPECT_EQ(ErrorOf([&] { context->SetUniformBufferData(uniforms, bytes, 44); }),
              "Size of data to set into DX11 buffer is too big");
    // Map type 4 is write-discard. The text before the first space is cut off because it names the
    // buffer.
    EXPECT_EQ(LastDetail("ID3D11DeviceContext::Map").substr(LastDetail("ID3D11DeviceContext::Map").find(" ")),
              " Subresource=0 Type=4 Flags=0");
    D3D11Fake::FailCall("ID3D11DeviceContext::Map", E_FAIL);
    EXPECT_EQ(ErrorOf([&] { context->SetVertexBufferData(vertices, bytes, 48); }), "Can't map DX11 buffer");
    // One byte more than the buffer holds. The array has 48 bytes, so the size must be refused
    // before anything is copied.
    EXPECT_EQ(ErrorOf([&] { context->SetVertexBufferData(vertices, bytes, 196609); }),
              "Size of data to set into DX11 buffer is too big");
}

TEST_F(ContextTest, DepthStatesByFunctionAndWrite)
{
    struct Case
    {
        Context::DepthTestFunc function;
        bool write;
        const char* desc;
    };
    // Direct3D writes no depth while the depth test is off. Always without writing can therefore
    // turn the test off, but Always with writing has to keep it on with function 8, which passes
    // everything.
    const Case cases[] = {
        {Context::DepthTestFunc::Always, false, "Depth=0 Write=0 Func=8"},
        {Context::DepthTestFunc::Always, true, "Depth=1 Write=1 Func=8"},
        {Context::DepthTestFunc::Never, true, "Depth=1 Write=1 Func=1"},
        {Context::DepthTestFunc::GreaterOrEqual, false, "Depth=1 Write=0 Func=7"},
    };
    for (const Case& test : cases)
    {
        Context::LetDepthTestFunc function(*context, test.function);
        Context::LetDepthWrite write(*context, test.write);
        Draw();
        // The four combinations differ, so each draw has to create a new state whose description
        // can be read here.
        EXPECT_EQ(LastDetail("ID3D11Device::CreateDepthStencilState"),
                  std::string(test.desc) + " Stencil=0 Masks=255,255 Front=[1 1 1 8] Back=[1 1 1 8]");
    }
}

TEST_F(ContextTest, ABatcherMakesNoObjectsAfterItsFirstFrame)
{
    ptr<BlendState> blend = device->CreateBlendState();
    blend->SetColor(BlendState::ColorSource::SourceAlpha, BlendState::ColorSource::OneMinusSourceAlpha,
                    BlendState::Operation::Add);
    ptr<UniformBuffer> uniforms = device->CreateUniformBuffer(64);
    ptr<Texture> texture = frameBuffer->GetColorBuffer(0)->GetTexture();
    const uint8_t batch[96] = {};
    // The Let objects end with each flush and with the frame, so state is set anew every time, as
    // a renderer that batches sprites would do.
    auto frame = [&] {
        Context::LetFrameBuffer letFrameBuffer(*context, frameBuffer);
        Context::LetViewport letViewport(*context, 64, 64);
        context->ClearColor(0, {0.0f, 0.0f, 0.0f, 1.0f});
        for (int flush = 0; flush < 3; ++flush)
        {
            Context::LetVertexShader letVertexShader(*context, vertexShader);
            Context::LetPixelShader letPixelShader(*context, pixelShader);
            Context::LetAttributeBinding letBinding(*context, binding);
            Context::LetVertexBuffer letVertices(*context, 0, vertices);
            Context::LetUniformBuffer letUniforms(*context, 0, uniforms);
            Context::LetSampler letSampler(*context, 0, texture, nullptr);
            // Only the middle flush blends, so the blend state is switched on and off again within
            // a frame.
            Context::LetBlendState letBlend(*context, flush == 1 ? blend : nullptr);
            Context::LetDepthTestFunc letDepth(*context, Context::DepthTestFunc::Always);
            Context::LetDepthWrite letWrite(*context, false);
            Context::LetCullMode letCull(*context, Context::CullMode::None);
            context->SetVertexBufferData(vertices, batch, 96);
            context->Draw(6);
        }
    };
    frame();
    // Counted after the first frame, which is allowed to create states and the input layout; later
    // frames must leave the number as it is.
    int live = D3D11Fake::LiveObjects();
    D3D11Fake::ClearCalls();
    frame();
    frame();
    for (const std::string& method : D3D11Fake::MethodNames())
        EXPECT_EQ(method.find("ID3D11Device::Create"), std::string::npos) << method;
    EXPECT_EQ(D3D11Fake::LiveObjects(), live);
    // Two frames of three flushes.
    EXPECT_EQ(D3D11Fake::CountOf("ID3D11DeviceContext::Draw"), 6u);
}

TEST_F(ContextTest, AFailedApplyKeepsWhatWasSentAndRetriesTheRest)
{
    Context::LetFrameBuffer letFrameBuffer(*context, frameBuffer);
    Context::LetVertexShader letVertexShader(*context, vertexShader);
    Context::LetAttributeBinding letBinding(*context, binding);
    D3D11Fake::FailCall("ID3D11Device::CreateInputLayout", E_FAIL);
    EXPECT_EQ(ErrorOf([&] { context->Draw(3); }), "Can't create input layout");
    // The render targets went out before the failure and count as sent, so the retry starts with
    // the step that failed.
    StringList retried = Draw(3);
    // Calling front on an empty vector is undefined, so the test has to stop here if nothing was
    // recorded.
    ASSERT_FALSE(retried.empty());
    EXPECT_EQ(retried.front(), "CreateInputLayout");
    EXPECT_EQ(D3D11Fake::CountOf("ID3D11DeviceContext::OMSetRenderTargets"), 0u);
    EXPECT_EQ(LastDetail("ID3D11DeviceContext::Draw"), "Count=3 Start=0");
}

// Direct3D refuses an input layout without an element for each input of the vertex shader; a binding may hold
// more than the shader reads.
TEST_F(ContextTest, InputLayoutsNeedEveryInputOfTheVertexShader)
{
    ptr<VertexLayout> vertexLayout(new VertexLayout(48));
    // Elements start 8 bytes apart and overlap, so that four of 16 bytes fit in the 48-byte
    // vertex: the last begins at 24 and ends at 40.
    auto bindingOf = [&](int32_t attributes)
    {
        ptr<AttributeLayout> layout(new AttributeLayout());
        ptr<AttributeLayoutSlot> slot = layout->AddSlot(0);
        for (int32_t i = 0; i < attributes; ++i)
            layout->AddElement(slot, vertexLayout->AddElement(DataType::Float4, LayoutDataType::Float32, 8 * i));
        return device->CreateAttributeBinding(*layout);
    };
    Context::LetVertexShader letVertexShader(*context, vertexShader);
    {
        Context::LetAttributeBinding letBinding(*context, bindingOf(2));
        EXPECT_EQ(ErrorOf([&] { context->Draw(3); }), "Can't create input layout") << "CAAAAAAA is missing";
    }
    // Four attributes cover the shader's three inputs, and the fourth is simply not read.
    Context::LetAttributeBinding letBinding(*context, bindingOf(4));
    EXPECT_EQ(ErrorOf([&] { context->Draw(3); }), "");
}

// Direct3D draws only when the pixel shader's inputs are the vertex shader's first outputs; it says so in its
// debug messages, which the stand-in keeps.
TEST_F(ContextTest, DrawsCheckThatThePixelShaderReadsTheVertexShadersFirstOutputs)
{
    struct Case
    {
        const char* inputs;
        bool links;
    };
    // An input may have fewer components than the output, and the case of its semantic does not
    // matter; reading nothing links too. Another semantic, another base type or a second input the
    // vertex shader does not write breaks the link. SV_Position is written, but second, so it
    // fails as the first input.
    const Case cases[] = {
        {"float4 v0 : AAAAAAAA;", true},
        {"float2 v0 : aaaaaaaa;", true},
        {"", true},
        {"float4 v0 : BAAAAAAA;", false},
        {"int4 v0 : AAAAAAAA;", false},
        {"float4 v0 : AAAAAAAA; float4 v1 : BAAAAAAA;", false},
        {"float4 vTP : SV_Position;", false},
    };
    Context::LetFrameBuffer letFrameBuffer(*context, frameBuffer);
    Context::LetVertexShader letVertexShader(*context, vertexShader);
    Context::LetAttributeBinding letBinding(*context, binding);
    for (const Case& test : cases)
    {
        std::string source =
            std::string("struct V { ") + test.inputs + " };\nstruct R { float4 r0 : SV_Target0; };\nR PS(V v) { }\n";
        ptr<PixelShader> shader =
            device->CreatePixelShader(Compiled(D3D11Fake::FakeBytecode(source, "PS", "ps_4_0", 0)));
        Context::LetPixelShader letPixelShader(*context, shader);
        // Drops earlier messages, so those checked below belong to this draw. After the loop the
        // messages of the last case are still there to be read.
        D3D11Fake::Reset();
        context->Draw(3);
        EXPECT_EQ(D3D11Fake::Errors().empty(), test.links) << test.inputs;
    }
    ASSERT_EQ(D3D11Fake::Errors().size(), 1u);
    EXPECT_EQ(D3D11Fake::Errors()[0], "Draw: pixel shader input 0 (float4 SV_Position) does not link with "
                                      "vertex shader output 0 (float4 AAAAAAAA)");
}

TEST_F(ContextTest, ClearsUseTheCurrentFrameBuffersViews)
{
    // Replaces the fixture's frame buffer by an empty one, so the test decides which slots have a
    // view.
    frameBuffer = device->CreateFrameBuffer();
    D3D11Fake::ClearCalls();
    // No frame buffer is bound to the context yet, so the clear does nothing and raises no error.
    context->ClearColor(0, {1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(Methods().empty());
    Context::LetFrameBuffer letFrameBuffer(*context, frameBuffer);
    // The slot is filled after the frame buffer was bound, which shows that a clear looks up the
    // view when it is called.
    frameBuffer->SetColorBuffer(
        2, device->CreateRenderBuffer(
               4, 4, PixelFormat(PixelFormat::Pixel::RGBA, PixelFormat::Format::Unorm, PixelFormat::Size::Bits32, false),
               {}));
    D3D11Fake::ClearCalls();
    context->ClearColor(2, {1.0f, 0.0f, 0.0f, 1.0f});
    context->ClearColor(0, {1.0f, 0.0f, 0.0f, 1.0f});
    context->ClearDepthStencil(1.0f, 0);
    // Slot 0 and the depth buffer are empty, so their clears are skipped. The one that remains
    // needs no OMSetRenderTargets, since it is given its view directly.
    EXPECT_EQ(Methods(), StringList{"ClearRenderTargetView"});
    EXPECT_NE(LastDetail("ID3D11DeviceContext::ClearRenderTargetView").find("Color=[1,0,0,1]"), std::string::npos);
}
} // namespace
} // namespace Corvane::Graphics
