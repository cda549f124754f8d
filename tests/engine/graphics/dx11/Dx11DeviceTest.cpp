/*
 * Checks how the Direct3D 11 device turns engine settings into Direct3D descriptions, and what it
 * does when Direct3D refuses them. The format tests call the conversion tables directly. The
 * others create resources through the device and compare the text the fake recorded for the call,
 * or make a call fail and compare the chain of error messages. Some tests ask the fake itself, to
 * show that it applies Direct3D's own rules. Counts of live objects before and after show that
 * nothing is left behind.
 */
#include "engine/base/MemoryFile.h"
#include "engine/base/MemoryStream.h"
#include "engine/graphics/AttributeLayout.h"
#include "engine/graphics/PixelFormat.h"
#include "engine/graphics/RawTextureData.h"
#include "engine/graphics/SamplerSettings.h"
#include "engine/graphics/dx11/Dx11BlendState.h"
#include "engine/graphics/dx11/Dx11CompiledShader.h"
#include "engine/graphics/dx11/Dx11Formats.h"
#include "engine/graphics/dx11/Dx11Resources.h"
#include "tests/engine/graphics/dx11/Dx11Fixture.h"

namespace Corvane::Graphics
{
namespace
{
using Pixel = PixelFormat::Pixel;
using Format = PixelFormat::Format;
using Size = PixelFormat::Size;
using Compression = PixelFormat::Compression;

// The device is opened in the constructor, so each test begins with one of its own and may drop or
// reopen it.
class DeviceTest : public Dx11Fixture
{
protected:
    DeviceTest() { Open(); }

    // Gives the serialized form that the device reads: the code with its uniform buffer and
    // sampler masks. The code need not be valid bytecode, which some tests make use of.
    static ptr<File> CompiledShader(const std::string& code, int32_t uniformMask, int32_t samplerMask)
    {
        ptr<MemoryStream> stream(new MemoryStream());
        ptr<Dx11CompiledShader>(new Dx11CompiledShader(StringToFile(code), uniformMask, samplerMask))
            ->Serialize(stream);
        return stream->ToFile();
    }
};

TEST(Dx11Formats, PixelFormatTable)
{
    struct Case
    {
        PixelFormat format;
        DXGI_FORMAT dxgi;
    };
    // The last argument asks for sRGB: it turns 28 into 29 and, for block compression, 71 into 72.
    // The untyped RGBA format of 32 bits is 23, which has 10 bits per color and 2 for alpha,
    // unlike the typed 28 with 8 bits each. A default PixelFormat maps to UNKNOWN and raises no
    // error.
    const Case cases[] = {
        {PixelFormat(), DXGI_FORMAT_UNKNOWN},
        {PixelFormat(Pixel::R, Format::Untyped, Size::Bits8, false), DXGI_FORMAT_R8_TYPELESS},
        {PixelFormat(Pixel::R, Format::Untyped, Size::Bits16, false), DXGI_FORMAT_R16_TYPELESS},
        {PixelFormat(Pixel::R, Format::Untyped, Size::Bits32, false), DXGI_FORMAT_R32_TYPELESS},
        {PixelFormat(Pixel::R, Format::Unorm, Size::Bits8, false), DXGI_FORMAT_R8_UNORM},
        {PixelFormat(Pixel::R, Format::Unorm, Size::Bits16, false), DXGI_FORMAT_R16_UNORM},
        {PixelFormat(Pixel::R, Format::Float, Size::Bits16, false), DXGI_FORMAT_R16_FLOAT},
        {PixelFormat(Pixel::R, Format::Float, Size::Bits32, false), DXGI_FORMAT_R32_FLOAT},
        {PixelFormat(Pixel::RG, Format::Untyped, Size::Bits16, false), DXGI_FORMAT_R8G8_TYPELESS},
        {PixelFormat(Pixel::RG, Format::Untyped, Size::Bits32, false), DXGI_FORMAT_R16G16_TYPELESS},
        {PixelFormat(Pixel::RG, Format::Unorm, Size::Bits16, false), DXGI_FORMAT_R8G8_UNORM},
        {PixelFormat(Pixel::RG, Format::Unorm, Size::Bits32, false), DXGI_FORMAT_R16G16_UNORM},
        {PixelFormat(Pixel::RG, Format::Float, Size::Bits32, false), DXGI_FORMAT_R16G16_FLOAT},
        {PixelFormat(Pixel::RG, Format::Float, Size::Bits64, false), DXGI_FORMAT_R32G32_FLOAT},
        {PixelFormat(Pixel::RGB, Format::Float, Size::Bits32, false), DXGI_FORMAT_R11G11B10_FLOAT},
        {PixelFormat(Pixel::RGB, Format::Float, Size::Bits96, false), DXGI_FORMAT_R32G32B32_FLOAT},
        {PixelFormat(Pixel::RGBA, Format::Untyped, Size::Bits32, false), DXGI_FORMAT(23)},
        {PixelFormat(Pixel::RGBA, Format::Untyped, Size::Bits64, false), DXGI_FORMAT_R16G16B16A16_TYPELESS},
        {PixelFormat(Pixel::RGBA, Format::Untyped, Size::Bits128, false), DXGI_FORMAT_R32G32B32A32_TYPELESS},
        {PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits32, false), DXGI_FORMAT(28)},
        {PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits32, true), DXGI_FORMAT(29)},
        {PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits64, false), DXGI_FORMAT_R16G16B16A16_UNORM},
        {PixelFormat(Pixel::RGBA, Format::Float, Size::Bits64, false), DXGI_FORMAT_R16G16B16A16_FLOAT},
        {PixelFormat(Pixel::RGBA, Format::Float, Size::Bits128, false), DXGI_FORMAT_R32G32B32A32_FLOAT},
        {PixelFormat(Compression::Bc1, false), DXGI_FORMAT(71)},
        {PixelFormat(Compression::Bc1, true), DXGI_FORMAT(72)},
        {PixelFormat(Compression::Bc2, false), DXGI_FORMAT(74)},
        {PixelFormat(Compression::Bc2, true), DXGI_FORMAT(75)},
        {PixelFormat(Compression::Bc3, false), DXGI_FORMAT(77)},
        {PixelFormat(Compression::Bc3, true), DXGI_FORMAT(78)},
        {PixelFormat(Compression::Bc4, false), DXGI_FORMAT(80)},
        {PixelFormat(Compression::Bc4Signed, false), DXGI_FORMAT(81)},
        {PixelFormat(Compression::Bc5, false), DXGI_FORMAT(83)},
        {PixelFormat(Compression::Bc5Signed, false), DXGI_FORMAT(84)},
    };
    for (const Case& test : cases)
        EXPECT_EQ(GetDxgiFormat(test.format), test.dxgi) << test.format.pixel << " " << test.format.size;
    // DXGI has no 24-bit RGB format and no 32-bit Unorm format with one channel. Bc1Alpha is a
    // value of the engine's enumeration that the table leaves out.
    const PixelFormat refused[] = {
        PixelFormat(Pixel::RGB, Format::Unorm, Size::Bits24, false),
        PixelFormat(Pixel::R, Format::Unorm, Size::Bits32, false),
        PixelFormat(Compression::Bc1Alpha, false),
    };
    for (const PixelFormat& format : refused)
        EXPECT_EQ(ErrorOf([&] { GetDxgiFormat(format); }), "Pixel format is unsupported in DX11");
}

TEST(Dx11Formats, BlendTables)
{
    // The position in each array is the engine's enumeration value, so reordering that enumeration
    // breaks the mapping. The orders differ from Direct3D's: color source 6 becomes 9, a
    // destination color factor, and source 8 becomes 7, a destination alpha factor.
    const D3D11_BLEND colors[] = {D3D11_BLEND(1),  D3D11_BLEND(2),  D3D11_BLEND(3),  D3D11_BLEND(4), D3D11_BLEND(5),
                                  D3D11_BLEND(6),  D3D11_BLEND(9),  D3D11_BLEND(10), D3D11_BLEND(7), D3D11_BLEND(8),
                                  D3D11_BLEND(16), D3D11_BLEND(17), D3D11_BLEND(18), D3D11_BLEND(19)};
    for (int32_t i = 0; i < 14; ++i)
        EXPECT_EQ(GetD3dBlend(BlendState::ColorSource(i)), colors[i]) << i;
    // The alpha list has no color factors, because Direct3D does not accept them in the alpha
    // equation. The same number therefore means different factors in the two lists: 4 is 5 as a
    // color source but 7 as an alpha source.
    const D3D11_BLEND alphas[] = {D3D11_BLEND(1), D3D11_BLEND(2), D3D11_BLEND(5),  D3D11_BLEND(6),
                                  D3D11_BLEND(7), D3D11_BLEND(8), D3D11_BLEND(18), D3D11_BLEND(19)};
    for (int32_t i = 0; i < 8; ++i)
        EXPECT_EQ(GetD3dBlend(BlendState::AlphaSource(i)), alphas[i]) << i;
    // Subtract and reverse subtract are swapped against Direct3D: operation 1 becomes 3 and
    // operation 2 stays 2.
    const D3D11_BLEND_OP operations[] = {D3D11_BLEND_OP(1), D3D11_BLEND_OP(3), D3D11_BLEND_OP(2), D3D11_BLEND_OP(4),
                                         D3D11_BLEND_OP(5)};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(GetD3dBlendOp(BlendState::Operation(i)), operations[i]) << i;
    // One past the end of both source lists and one before the start of the operations, so the
    // checks are tried at both ends of a range.
    EXPECT_EQ(ErrorOf([] { GetD3dBlend(BlendState::ColorSource(14)); }), "Unknown color source");
    EXPECT_EQ(ErrorOf([] { GetD3dBlend(BlendState::AlphaSource(8)); }), "Unknown alpha source");
    EXPECT_EQ(ErrorOf([] { GetD3dBlendOp(BlendState::Operation(-1)); }), "Unknown operation");
}

TEST(Dx11Formats, InputFormatTable)
{
    // Storage rows Float32, Uint32, Uint16, Uint8, Int32, Int16, Int8; 0 is refused.
    const int expected[7][4] = {{41, 16, 6, 2}, {42, 17, 7, 3},  {57, 36, 0, 12}, {62, 50, 0, 30},
                                {43, 18, 8, 4}, {59, 38, 0, 14}, {64, 52, 0, 32}};
    // The three rows share one expected table, because the storage type and the number of
    // components choose the format and the shader's base type does not. An Int2 stored as Uint8,
    // for example, still becomes 50, which is unsigned.
    const DataType types[3][4] = {{DataType::Float, DataType::Float2, DataType::Float3, DataType::Float4},
                                  {DataType::Uint, DataType::Uint2, DataType::Uint3, DataType::Uint4},
                                  {DataType::Int, DataType::Int2, DataType::Int3, DataType::Int4}};
    const char* errors[] = {
        "Unsupported layout data type for scalar data type", "Unsupported layout data type for 2-vector data type",
        "Unsupported layout data type for 3-vector data type", "Unsupported layout data type for 4-vector data type"};
    for (int storage = 0; storage < 7; ++storage)
        for (int components = 0; components < 4; ++components)
            for (const auto& base : types)
            {
                DataType type = base[components];
                // The zeros are three components of 16 or 8 bits, for which DXGI has no format.
                // The error names the number of components, so it is picked by the same index.
                if (expected[storage][components] == 0)
                    EXPECT_EQ(ErrorOf([&] { GetInputFormat(type, LayoutDataType(storage)); }), errors[components]);
                else
                    EXPECT_EQ(GetInputFormat(type, LayoutDataType(storage)),
                              DXGI_FORMAT(expected[storage][components]));
            }
    // Storage 7 is one past the last row and gives the same message as a storage type that has no
    // format for two components.
    EXPECT_EQ(ErrorOf([] { GetInputFormat(DataType::Float2, LayoutDataType(7)); }), errors[1]);
    // A 4x4 matrix has a message of its own, while a 3x3 matrix and a bool vector fall through to
    // the general one.
    EXPECT_EQ(ErrorOf([] { GetInputFormat(DataType::Float4x4, LayoutDataType::Float32); }),
              "Matrices can't be used in attributes");
    EXPECT_EQ(ErrorOf([] { GetInputFormat(DataType::Float3x3, LayoutDataType::Float32); }), "Unknown element type");
    EXPECT_EQ(ErrorOf([] { GetInputFormat(DataType::Bool2, LayoutDataType::Float32); }), "Unknown element type");
}

TEST(Dx11Formats, FilterAndAddressValues)
{
    // Direct3D keeps linear minification in bit 4, magnification in bit 2 and mip filtering in bit
    // 0. The loop index packs the same three flags into bits 2, 1 and 0: i = 5 sets min and mip,
    // which gives 0x10 + 0x01 = 0x11.
    const int filters[8] = {0x00, 0x01, 0x04, 0x05, 0x10, 0x11, 0x14, 0x15};
    for (int i = 0; i < 8; ++i)
    {
        SamplerSettings settings;
        settings.minFilter = (i >> 2) & 1;
        settings.magFilter = (i >> 1) & 1;
        settings.mipFilter = i & 1;
        EXPECT_EQ(GetD3dFilter(settings), D3D11_FILTER(filters[i]));
    }
    // Direct3D numbers its address modes from 1, so wrap modes 0 to 3 become 1 to 4.
    for (int wrap = 0; wrap < 4; ++wrap)
        EXPECT_EQ(GetD3dAddress(wrap), D3D11_TEXTURE_ADDRESS_MODE(wrap + 1));
    EXPECT_EQ(ErrorOf([] { GetD3dAddress(4); }), "Invalid wrap mode");
}

TEST_F(DeviceTest, BuffersGetTheirSizesUsageAndCounts)
{
    // The buffer reports the size asked for, here 0, while the Direct3D buffer has 16 bytes, since
    // a constant buffer can't be empty and needs a multiple of 16.
    EXPECT_EQ(ptr<Dx11UniformBuffer>(device->CreateUniformBuffer(0).DynamicCast<Dx11UniformBuffer>())->GetByteSize(),
              0);
    // Usage 2 is dynamic, bind 4 a constant buffer and CPU 65536 write access, which the context
    // needs in order to map the buffer.
    EXPECT_EQ(LastDetail("ID3D11Device::CreateBuffer"),
              "ByteWidth=16 Usage=2 Bind=4 CPU=65536 Misc=0 Stride=0 Data=none");
    // 20 bytes are rounded up to 32 for Direct3D, but 20 remains the size reported.
    EXPECT_EQ(device->CreateUniformBuffer(20).DynamicCast<Dx11UniformBuffer>()->GetByteSize(), 20);
    EXPECT_EQ(LastDetail("ID3D11Device::CreateBuffer"),
              "ByteWidth=32 Usage=2 Bind=4 CPU=65536 Misc=0 Stride=0 Data=none");

    ptr<VertexLayout> layout(new VertexLayout(48));
    EXPECT_EQ(device->CreateDynamicVertexBuffer(196608, layout)->GetVertexCount(), 4096);
    EXPECT_EQ(LastDetail("ID3D11Device::CreateBuffer"),
              "ByteWidth=196608 Usage=2 Bind=1 CPU=65536 Misc=0 Stride=0 Data=none");
    // 100 bytes hold two whole vertices of 48; the 4 bytes left over do not count as a vertex.
    EXPECT_EQ(device->CreateStaticVertexBuffer(new MemoryFile(100), layout)->GetVertexCount(), 2);
    // Usage 1 is immutable. Such a buffer gets its data at creation and can't be mapped later,
    // hence no CPU access.
    EXPECT_EQ(LastDetail("ID3D11Device::CreateBuffer"), "ByteWidth=100 Usage=1 Bind=1 CPU=0 Misc=0 Stride=0 Data=yes");
    EXPECT_EQ(device->CreateDynamicIndexBuffer(12288, 2).DynamicCast<Dx11IndexBuffer>()->GetIndexCount(), 6144);
    EXPECT_EQ(LastDetail("ID3D11Device::CreateBuffer"),
              "ByteWidth=12288 Usage=2 Bind=2 CPU=65536 Misc=0 Stride=0 Data=none");
    // 24 bytes / 4 bytes an index = 6 indices.
    EXPECT_EQ(device->CreateStaticIndexBuffer(new MemoryFile(24), 4).DynamicCast<Dx11IndexBuffer>()->GetIndexCount(),
              6);
    EXPECT_EQ(LastDetail("ID3D11Device::CreateBuffer"), "ByteWidth=24 Usage=1 Bind=2 CPU=0 Misc=0 Stride=0 Data=yes");
    // The accepted index sizes above are 2 and 4. Zero matters most among the refused ones,
    // because the index count is the byte size divided by it.
    for (int32_t size : {0, 1, 3, -2})
    {
        EXPECT_EQ(ErrorOf([&] { device->CreateDynamicIndexBuffer(12, size); }),
                  "Can't create index buffer BECAUSE Invalid index size")
            << size;
        EXPECT_EQ(ErrorOf([&] { device->CreateStaticIndexBuffer(new MemoryFile(12), size); }),
                  "Can't create index buffer BECAUSE Invalid index size")
            << size;
    }
}

TEST_F(DeviceTest, EachCreationFailureRaisesItsMessage)
{
    // The functions hold references to the test's locals and run later in the loop, so those
    // locals have to outlive the table.
    struct Case
    {
        const char* method;
        int nth;
        std::function<void()> create;
        const char* error;
    };
    ptr<VertexLayout> layout(new VertexLayout(48));
    // The render buffer appears once for each Direct3D object it makes: texture, target view,
    // resource view and sampler state. Failing a later one checks that those already made are
    // released. Its sampler failure carries three messages, since the sampler state wraps the
    // error before the render buffer does.
    const Case cases[] = {
        {"ID3D11Device::CreateTexture2D", 1,
         [&] { device->CreateRenderBuffer(8, 8, PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits32, false), {}); },
         "Can't create DirectX 11 render buffer BECAUSE Can't create buffer"},
        {"ID3D11Device::CreateRenderTargetView", 1,
         [&] { device->CreateRenderBuffer(8, 8, PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits32, false), {}); },
         "Can't create DirectX 11 render buffer BECAUSE Can't create render target view"},
        {"ID3D11Device::CreateShaderResourceView", 1,
         [&] { device->CreateRenderBuffer(8, 8, PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits32, false), {}); },
         "Can't create DirectX 11 render buffer BECAUSE Can't create shader resource view"},
        {"ID3D11Device::CreateSamplerState", 1,
         [&] { device->CreateRenderBuffer(8, 8, PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits32, false), {}); },
         "Can't create DirectX 11 render buffer BECAUSE Can't create DirectX 11 sampler state BECAUSE Can't create "
         "sampler state"},
        {"ID3D11Device::CreateTexture2D", 1, [&] { device->CreateDepthStencilBuffer(8, 8, true); },
         "Can't create depth stencil buffer BECAUSE Can't create buffer"},
        {"ID3D11Device::CreateDepthStencilView", 1, [&] { device->CreateDepthStencilBuffer(8, 8, true); },
         "Can't create depth stencil buffer BECAUSE Can't create depth stencil view"},
        {"ID3D11Device::CreateShaderResourceView", 1, [&] { device->CreateDepthStencilBuffer(8, 8, true); },
         "Can't create depth stencil buffer BECAUSE Can't create shader resource view"},
        {"ID3D11Device::CreateVertexShader", 1, [&] { device->CreateVertexShader(CompiledShader("VS", 1, 0)); },
         "Can't create vertex shader BECAUSE Can't create DirectX 11 vertex shader"},
        {"ID3D11Device::CreatePixelShader", 1, [&] { device->CreatePixelShader(CompiledShader("PS", 1, 0)); },
         "Can't create pixel shader BECAUSE Can't create DirectX 11 pixel shader"},
        {"ID3D11Device::CreateBuffer", 1, [&] { device->CreateUniformBuffer(16); },
         "Can't create uniform buffer BECAUSE Can't create buffer"},
        {"ID3D11Device::CreateBuffer", 1, [&] { device->CreateStaticVertexBuffer(new MemoryFile(48), layout); },
         "Can't create DirectX 11 static vertex buffer BECAUSE Can't create vertex buffer"},
        {"ID3D11Device::CreateBuffer", 1, [&] { device->CreateDynamicVertexBuffer(48, layout); },
         "Can't create DirectX 11 dynamic vertex buffer BECAUSE Can't create vertex buffer"},
        {"ID3D11Device::CreateBuffer", 1, [&] { device->CreateStaticIndexBuffer(new MemoryFile(6), 2); },
         "Can't create index buffer BECAUSE Can't create index buffer"},
        {"ID3D11Device::CreateBuffer", 1, [&] { device->CreateDynamicIndexBuffer(6, 2); },
         "Can't create index buffer BECAUSE Can't create index buffer"},
    };
    for (const Case& test : cases)
    {
        // Taken just before the failing call, so that objects of earlier cases can't hide a leak.
        int live = D3D11Fake::LiveObjects();
        // Makes the creation fail with E_FAIL whatever its arguments are, so the message tested is
        // that of the call and not of a bad description.
        D3D11Fake::FailCall(test.method, E_FAIL, test.nth);
        EXPECT_EQ(ErrorOf(test.create), test.error) << test.method;
        EXPECT_EQ(D3D11Fake::LiveObjects(), live) << "left behind by a failed " << test.method;
    }
    EXPECT_EQ(ErrorOf(
                  [&]
                  {
                      // The first byte announces five bytes but two follow, so reading fails
                      // before Direct3D is asked. The literal is split because "\x05ab" would take
                      // a and b as further hex digits.
                      device->CreateVertexShader(StringToFile("\x05"
                                                              "ab"));
                  }),
              "Can't create vertex shader BECAUSE Can't read data");
}

TEST_F(DeviceTest, TargetsAndShadersGetTheirDescriptions)
{
    ptr<RenderBuffer> target =
        device->CreateRenderBuffer(64, 32, PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits32, true), {});
    // Direct3D puts texture coordinate 0 at the top row of a render target.
    EXPECT_EQ(target->GetTopTexCoord(), 0.0f);
    EXPECT_TRUE(target->GetTexture());
    // Format 29 is the sRGB form the last argument of the format asked for. Bind 40 is 32 for a
    // render target plus 8 for a shader resource, as the buffer is also sampled.
    EXPECT_EQ(LastDetail("ID3D11Device::CreateTexture2D"),
              "64x32 Array=1 Mips=1 Format=29 Usage=0 Bind=40 CPU=0 Misc=0 Samples=1/0 Data=none");
    // Follows the view by its name to the texture behind it, which shows that the texture handed
    // out reads the render target itself and not a copy.
    std::string view = D3D11Fake::NameOf(target->GetTexture().DynamicCast<Dx11Texture>()->GetView());
    std::string viewed = D3D11Fake::Describe(view);
    // The next line cuts off these 8 characters, so the test stops here if the description begins
    // otherwise.
    ASSERT_EQ(viewed.substr(0, 8), "View of ");
    EXPECT_EQ(D3D11Fake::Describe(viewed.substr(8)), "Texture 64x32 Format=29");
    ptr<DepthStencilBuffer> depth = device->CreateDepthStencilBuffer(64, 32, true);
    EXPECT_TRUE(depth->GetTexture());
    // The texture is typeless (44) because it is used in two ways: the depth view reads it as 45,
    // depth with stencil, and the shader view as 46, depth alone. Bind 72 is 64 for depth stencil
    // plus 8 for a shader resource.
    EXPECT_EQ(LastDetail("ID3D11Device::CreateTexture2D"),
              "64x32 Array=1 Mips=1 Format=44 Usage=0 Bind=72 CPU=0 Misc=0 Samples=1/0 Data=none");
    EXPECT_NE(LastDetail("ID3D11Device::CreateDepthStencilView").find("Format=45 Dimension=3 Flags=0 MipSlice=0"),
              std::string::npos);
    EXPECT_NE(LastDetail("ID3D11Device::CreateShaderResourceView").find("Format=46 Dimension=4 Mip=0 Mips=1"),
              std::string::npos);
    // Without sampling there is no texture to hand out and bind is just 64, but the format stays
    // typeless.
    EXPECT_FALSE(device->CreateDepthStencilBuffer(64, 32, false)->GetTexture());
    EXPECT_EQ(LastDetail("ID3D11Device::CreateTexture2D"),
              "64x32 Array=1 Mips=1 Format=44 Usage=0 Bind=64 CPU=0 Misc=0 Samples=1/0 Data=none");

    std::string bytecode = D3D11Fake::FakeBytecode("float4 VS() : SV_Position { return 0; }", "VS", "vs_4_0", 0);
    auto vertexShader = device->CreateVertexShader(CompiledShader(bytecode, 3, 1)).DynamicCast<Dx11VertexShader>();
    // The shader gives back the bare bytecode, split from the two masks it was serialized with.
    EXPECT_EQ(FileToString(vertexShader->GetCode()), bytecode);
    EXPECT_EQ(vertexShader->GetUniformBufferMask(), 3);
    EXPECT_EQ(vertexShader->GetSamplerMask(), 1);
    // The record holds the size and the first 32 characters of the code, enough to tell which
    // bytes were passed on.
    EXPECT_EQ(LastDetail("ID3D11Device::CreateVertexShader"),
              "Code=" + std::to_string(bytecode.size()) + " " + bytecode.substr(0, 32) + " Linkage=-");
}

TEST_F(DeviceTest, SamplerAndBlendDescriptions)
{
    // Min and mip are linear and mag is left at its default, so the filter is 0x10 + 0x01 = 17.
    // The three wrap modes differ, which would expose swapped axes: 3, 2, 1 become 4, 3, 2.
    SamplerSettings settings;
    settings.minFilter = 1;
    settings.mipFilter = 1;
    settings.wrapU = 3;
    settings.wrapV = 2;
    settings.wrapW = 1;
    settings.minLod = 0.0f;
    settings.maxLod = 4.0f;
    settings.borderColor = {1.0f, 0.5f, 0.0f, 1.0f};
    // The state returned is dropped at once; the recorded description remains and is what the
    // check reads.
    device->CreateSamplerState(settings);
    EXPECT_EQ(LastDetail("ID3D11Device::CreateSamplerState"),
              "Filter=17 Address=4,3,2 Bias=0 Anisotropy=1 Comparison=1 Border=[1,0.5,0,1] LOD=0..4");
    // The wrap mode is converted while the description is filled, so the error comes from the
    // conversion and lacks the message of a failed creation.
    settings.wrapV = 4;
    EXPECT_EQ(ErrorOf([&] { device->CreateSamplerState(settings); }),
              "Can't create DirectX 11 sampler state BECAUSE Invalid wrap mode");

    ptr<Dx11BlendState> blend = device->CreateBlendState().DynamicCast<Dx11BlendState>();
    // A new blend state does not blend; the factors set below turn it on.
    EXPECT_FALSE(blend->IsEnabled());
    blend->SetColor(BlendState::ColorSource::SourceAlpha, BlendState::ColorSource::OneMinusSourceAlpha,
                    BlendState::Operation::ReverseSubtract);
    blend->SetAlpha(BlendState::AlphaSource::One, BlendState::AlphaSource::SecondSourceAlpha,
                    BlendState::Operation::Maximum);
    blend->Update(device->GetInterface());
    // The second update finds nothing changed and must not create another object, as the count of
    // 1 confirms.
    blend->Update(device->GetInterface());
    ASSERT_EQ(D3D11Fake::CountOf("ID3D11Device::CreateBlendState"), 1u);
    std::string rest;
    // Targets 1 to 7 keep the values of no blending: source factor one, destination factor zero,
    // operation add, for color and for alpha, with all four channels written.
    for (int i = 1; i < 8; ++i)
        rest += " [0 2 1 1 2 1 1 15]";
    // Target 0 reads as enabled, color 5, 6 and operation 3, alpha 2, 18 and operation 5, then
    // write mask 15. Independent=0 makes Direct3D use target 0 for all the others.
    EXPECT_EQ(LastDetail("ID3D11Device::CreateBlendState"),
              "AlphaToCoverage=0 Independent=0 [1 5 6 3 2 18 5 15]" + rest);
    D3D11Fake::FailCall("ID3D11Device::CreateBlendState", E_FAIL);
    // A change is needed first, since an update without one would return before reaching the call
    // that is set to fail.
    blend->SetColor(BlendState::ColorSource::One, BlendState::ColorSource::One, BlendState::Operation::Add);
    EXPECT_EQ(ErrorOf([&] { blend->Update(device->GetInterface()); }),
              "Can't update DirectX blend state BECAUSE Can't create blend state");
    // The state stays dirty after the failure, so the next update tries again instead of taking
    // the old object for current.
    EXPECT_TRUE(blend->IsDirty());
}

TEST_F(DeviceTest, AttributeBindingDescriptions)
{
    ptr<AttributeLayout> layout(new AttributeLayout());
    ptr<VertexLayout> vertices(new VertexLayout(48));
    ptr<AttributeLayoutSlot> perVertex = layout->AddSlot(0);
    // The argument is the instance step. 0 means data per vertex, as in the slot above, and 2
    // moves on to the next element after every two instances.
    ptr<AttributeLayoutSlot> perInstance = layout->AddSlot(2);
    layout->AddElement(perVertex, vertices->AddElement(DataType::Float4, LayoutDataType::Float32, 0));
    layout->AddElement(perInstance, vertices->AddElement(DataType::Uint2, LayoutDataType::Uint16, 16));
    auto binding = device->CreateAttributeBinding(*layout).DynamicCast<Dx11AttributeBinding>();
    const auto& elements = binding->GetElements();
    ASSERT_EQ(elements.size(), 2u);
    // Semantic names follow the order in which elements were added, counting up in the first
    // letter. Vertex shaders have to use the same names for their inputs to be found.
    EXPECT_STREQ(elements[0].SemanticName, "AAAAAAAA");
    EXPECT_STREQ(elements[1].SemanticName, "BAAAAAAA");
    EXPECT_EQ(elements[0].Format, DXGI_FORMAT_R32G32B32A32_FLOAT);
    // Two components stored as Uint16 give the format; the input slot below is the position in
    // which the slot was added, here 1.
    EXPECT_EQ(elements[1].Format, DXGI_FORMAT_R16G16_UINT);
    EXPECT_EQ(elements[1].InputSlot, 1u);
    EXPECT_EQ(elements[1].AlignedByteOffset, 16u);
    EXPECT_EQ(elements[0].InputSlotClass, D3D11_INPUT_PER_VERTEX_DATA);
    EXPECT_EQ(elements[1].InputSlotClass, D3D11_INPUT_PER_INSTANCE_DATA);
    EXPECT_EQ(elements[1].InstanceDataStepRate, 2u);

    ptr<AttributeLayout> refused(new AttributeLayout());
    // Three components of 8 bits have no DXGI format. The conversion raises the error, which the
    // device then puts its own message in front of.
    refused->AddElement(refused->AddSlot(0), vertices->AddElement(DataType::Float3, LayoutDataType::Uint8, 32));
    EXPECT_EQ(ErrorOf([&] { device->CreateAttributeBinding(*refused); }),
              "Can't create DX attribute binding BECAUSE Unsupported layout data type for 3-vector data type");
}

// What Direct3D 11 itself refuses with E_INVALIDARG, the stand-in refuses too; each case is the backend call
// that reaches the rule and the error the backend then raises.
TEST_F(DeviceTest, TheStandInRefusesWhatDirect3DRefuses)
{
    const PixelFormat rgba(Pixel::RGBA, Format::Unorm, Size::Bits32, false);
    const PixelFormat bc1(Compression::Bc1, false);
    const PixelFormat rgbFloat(Pixel::RGB, Format::Float, Size::Bits96, false);
    const std::string pixelCode = D3D11Fake::FakeBytecode("float4 PS() : SV_Target0 { return 0; }", "PS", "ps_4_0", 0);
    // Both values are ordinary by themselves; only their order breaks the rule.
    SamplerSettings lodsReversed;
    lodsReversed.minLod = 2;
    lodsReversed.maxLod = 1;
    SamplerSettings unknownFilter;
    // The filter takes 0 or 1 here. A 2 passes through the backend's conversion, so it is the
    // creation call that refuses it.
    unknownFilter.minFilter = 2;
    struct Case
    {
        const char* rule;
        std::function<void()> call;
        std::string error;
    };
    // These are the parts the expected errors share. The texture text ends before the dimension,
    // so a case adds 1D, 2D or 3D and thereby also checks which creation call was reached.
    const std::string RenderBuffer = "Can't create DirectX 11 render buffer BECAUSE ";
    const std::string Sampler = "Can't create DirectX 11 sampler state BECAUSE Can't create sampler state";
    const std::string Texture = "Can't create static DirectX 11 texture BECAUSE Can't create texture ";
    // Texture sizes are width, height, depth, mip levels and array count. Height 0 makes a line,
    // depth 0 no volume and count 0 no array. Sizes stand just past their limit: 8193, 2049, 513,
    // and 65552, the next multiple of 16 after 65536.
    const Case Cases[] = {
        {"render target wider than 8192", [&] { device->CreateRenderBuffer(8193, 4, rgba, {}); },
         RenderBuffer + "Can't create buffer"},
        {"render target of height 0", [&] { device->CreateRenderBuffer(4, 0, rgba, {}); },
         RenderBuffer + "Can't create buffer"},
        {"texture taller than 8192",
         [&] { device->CreateStaticTexture(RawTextureData(nullptr, rgba, 1, 8193, 0, 1, 0), {}); }, Texture + "2D"},
        {"line longer than 8192",
         [&] { device->CreateStaticTexture(RawTextureData(nullptr, rgba, 8193, 0, 0, 1, 0), {}); }, Texture + "1D"},
        {"volume deeper than 2048",
         [&] { device->CreateStaticTexture(RawTextureData(nullptr, rgba, 1, 1, 2049, 1, 0), {}); }, Texture + "3D"},
        {"array of more than 512",
         [&] { device->CreateStaticTexture(RawTextureData(nullptr, rgba, 1, 1, 0, 1, 513), {}); }, Texture + "2D"},
        {"block compression on a line",
         [&] { device->CreateStaticTexture(RawTextureData(nullptr, bc1, 8, 0, 0, 1, 0), {}); }, Texture + "1D"},
        {"block compression on a volume",
         [&] { device->CreateStaticTexture(RawTextureData(nullptr, bc1, 4, 4, 4, 1, 0), {}); }, Texture + "3D"},
        {"constant buffer over 65536 bytes", [&] { device->CreateUniformBuffer(65552); },
         "Can't create uniform buffer BECAUSE Can't create buffer"},
        {"MinLOD above MaxLOD", [&] { device->CreateSamplerState(lodsReversed); }, Sampler},
        {"filter outside the enumeration", [&] { device->CreateSamplerState(unknownFilter); }, Sampler},
        {"render target of three 32-bit channels", [&] { device->CreateRenderBuffer(4, 4, rgbFloat, {}); },
         RenderBuffer + "Can't create buffer"},
        {"render target block-compressed", [&] { device->CreateRenderBuffer(4, 4, bc1, {}); },
         RenderBuffer + "Can't create buffer"},
        {"vertex shader of bytes no compiler made", [&] { device->CreateVertexShader(CompiledShader("VS", 1, 0)); },
         "Can't create vertex shader BECAUSE Can't create DirectX 11 vertex shader"},
        {"vertex shader of a pixel shader's bytecode",
         [&] { device->CreateVertexShader(CompiledShader(pixelCode, 1, 0)); },
         "Can't create vertex shader BECAUSE Can't create DirectX 11 vertex shader"},
        {"pixel shader of bytes no compiler made", [&] { device->CreatePixelShader(CompiledShader("PS", 1, 0)); },
         "Can't create pixel shader BECAUSE Can't create DirectX 11 pixel shader"},
    };
    for (const Case& c : Cases)
        EXPECT_EQ(ErrorOf(c.call), c.error) << c.rule;
    // The largest permitted values must pass, or the refusals above could come from a limit set
    // too low.
    EXPECT_EQ(ErrorOf([&] { device->CreateRenderBuffer(8192, 1, rgba, {}); }), "") << "the largest side is allowed";
    EXPECT_EQ(ErrorOf([&] { device->CreateUniformBuffer(65536); }), "");
    // The same bytecode was refused as a vertex shader, so this shows that the refusal was due to
    // the kind of shader and not to the bytes.
    EXPECT_EQ(ErrorOf([&] { device->CreatePixelShader(CompiledShader(pixelCode, 1, 0)); }), "");
}

// Typeless textures are viewed through a typed format of their family: Unorm, or Float for 32-bit channels.
TEST_F(DeviceTest, UntypedFormatsAreViewedThroughTheirTypedFormat)
{
    struct Case
    {
        PixelFormat format;
        DXGI_FORMAT view;
    };
    // The last row is a typed format for contrast. An untyped RGBA format of 32 bits belongs to
    // the family with 10 bits per color, so its view is R10G10B10A2_UNORM.
    const Case cases[] = {
        {PixelFormat(Pixel::R, Format::Untyped, Size::Bits8, false), DXGI_FORMAT_R8_UNORM},
        {PixelFormat(Pixel::R, Format::Untyped, Size::Bits16, false), DXGI_FORMAT_R16_UNORM},
        {PixelFormat(Pixel::R, Format::Untyped, Size::Bits32, false), DXGI_FORMAT_R32_FLOAT},
        {PixelFormat(Pixel::RG, Format::Untyped, Size::Bits16, false), DXGI_FORMAT_R8G8_UNORM},
        {PixelFormat(Pixel::RG, Format::Untyped, Size::Bits32, false), DXGI_FORMAT_R16G16_UNORM},
        {PixelFormat(Pixel::RGBA, Format::Untyped, Size::Bits32, false), DXGI_FORMAT_R10G10B10A2_UNORM},
        {PixelFormat(Pixel::RGBA, Format::Untyped, Size::Bits64, false), DXGI_FORMAT_R16G16B16A16_UNORM},
        {PixelFormat(Pixel::RGBA, Format::Untyped, Size::Bits128, false), DXGI_FORMAT_R32G32B32A32_FLOAT},
        {PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits32, true), DXGI_FORMAT_R8G8B8A8_UNORM_SRGB},
    };
    const std::string view = " Format=";
    for (const Case& test : cases)
    {
        std::string format = std::to_string(test.view);
        EXPECT_EQ(ErrorOf([&] { device->CreateRenderBuffer(8, 8, test.format, {}); }), "") << format;
        // A texture whose own format equals the view's is typed. A render buffer then passes no
        // view description, and Direct3D takes the format from the texture.
        bool typeless = GetDxgiFormat(test.format) != test.view;
        EXPECT_NE(LastDetail("ID3D11Device::CreateRenderTargetView")
                      .find(typeless ? view + format + " Dimension=4 MipSlice=0" : " Desc=none"),
                  std::string::npos)
            << format;
        EXPECT_NE(LastDetail("ID3D11Device::CreateShaderResourceView").find(typeless ? view + format : " Desc=none"),
                  std::string::npos)
            << format;
        EXPECT_EQ(
            ErrorOf([&] { device->CreateStaticTexture(RawTextureData(nullptr, test.format, 4, 4, 0, 1, 0), {}); }), "")
            << format;
        // Static textures describe their view for typed formats as well, so this check needs no
        // distinction.
        EXPECT_NE(LastDetail("ID3D11Device::CreateShaderResourceView").find(view + format + " Dimension=4"),
                  std::string::npos)
            << format;
    }
}

// Views of a typeless texture need a typed format of its family; typed textures are viewed in their own format;
// each binding needs a format that can be bound so, and a view needs its binding.
TEST_F(DeviceTest, TheStandInChecksFormatsAgainstBindingsAndViews)
{
    // The test calls Direct3D itself, because it needs pairs of format and binding that it can
    // choose freely.
    ID3D11Device* d3d = device->GetInterface();
    // Returns the result code of creating a 4x4 texture. With a third argument the caller gets the
    // texture and has to release it; otherwise it is released here and just the code matters.
    auto texture = [&](DXGI_FORMAT format, UINT bind, ID3D11Texture2D** made = nullptr)
    {
        D3D11_TEXTURE2D_DESC desc{4, 4, 1, 1, format, {1, 0}, D3D11_USAGE_DEFAULT, bind, 0, 0};
        ID3D11Texture2D* result = nullptr;
        HRESULT answer = d3d->CreateTexture2D(&desc, nullptr, &result);
        if (made != nullptr)
            *made = result;
        else if (result != nullptr)
            result->Release();
        return answer;
    };
    constexpr UINT Both = D3D11_BIND_SHADER_RESOURCE | D3D11_BIND_RENDER_TARGET;
    EXPECT_EQ(texture(DXGI_FORMAT_R8_TYPELESS, Both), S_OK);
    // A typeless depth texture may be bound both ways, while the typed depth format in the next
    // line can't be a shader resource.
    EXPECT_EQ(texture(DXGI_FORMAT_R24G8_TYPELESS, D3D11_BIND_DEPTH_STENCIL | D3D11_BIND_SHADER_RESOURCE), S_OK);
    EXPECT_EQ(texture(DXGI_FORMAT_D24_UNORM_S8_UINT, D3D11_BIND_SHADER_RESOURCE), E_INVALIDARG);
    EXPECT_EQ(texture(DXGI_FORMAT_R8G8B8A8_UNORM, D3D11_BIND_DEPTH_STENCIL), E_INVALIDARG);
    // Three 32-bit channels can't be rendered to but can be sampled, so this format is refused
    // with one binding and accepted with the other.
    EXPECT_EQ(texture(DXGI_FORMAT_R32G32B32_FLOAT, D3D11_BIND_RENDER_TARGET), E_INVALIDARG);
    EXPECT_EQ(texture(DXGI_FORMAT_R32G32B32_FLOAT, D3D11_BIND_SHADER_RESOURCE), S_OK);
    EXPECT_EQ(texture(DXGI_FORMAT_BC1_UNORM, D3D11_BIND_RENDER_TARGET), E_INVALIDARG);
    // A number that is no DXGI format at all.
    EXPECT_EQ(texture(DXGI_FORMAT(5000), D3D11_BIND_SHADER_RESOURCE), E_INVALIDARG);

    ID3D11Texture2D* typeless = nullptr;
    ID3D11Texture2D* typed = nullptr;
    ID3D11Texture2D* unbound = nullptr;
    // The view checks below use these pointers, so the test has to stop if one of the textures was
    // not made.
    ASSERT_EQ(texture(DXGI_FORMAT_R8_TYPELESS, Both, &typeless), S_OK);
    ASSERT_EQ(texture(DXGI_FORMAT_R8_UNORM, Both, &typed), S_OK);
    ASSERT_EQ(texture(DXGI_FORMAT_R8_UNORM, D3D11_BIND_RENDER_TARGET, &unbound), S_OK);
    // With described false no description is passed, and the view takes over the texture's format.
    // Views that were made are released at once, since just the result code is of interest.
    auto resourceView = [&](ID3D11Texture2D* resource, DXGI_FORMAT format, bool described)
    {
        D3D11_SHADER_RESOURCE_VIEW_DESC desc{};
        desc.Format = format;
        desc.ViewDimension = D3D11_SRV_DIMENSION_TEXTURE2D;
        // Starts at mip 0 and covers one level, which is all these textures have.
        desc.Texture2D = {0, 1};
        ID3D11ShaderResourceView* view = nullptr;
        HRESULT answer = d3d->CreateShaderResourceView(resource, described ? &desc : nullptr, &view);
        if (view != nullptr)
            view->Release();
        return answer;
    };
    auto targetView = [&](ID3D11Texture2D* resource, DXGI_FORMAT format, bool described)
    {
        D3D11_RENDER_TARGET_VIEW_DESC desc{format, D3D11_RTV_DIMENSION_TEXTURE2D, {0}};
        ID3D11RenderTargetView* view = nullptr;
        HRESULT answer = d3d->CreateRenderTargetView(resource, described ? &desc : nullptr, &view);
        if (view != nullptr)
            view->Release();
        return answer;
    };
    // There is no typed format to take over from a typeless texture, so leaving out the
    // description fails here, and so does naming the typeless format itself.
    EXPECT_EQ(resourceView(typeless, DXGI_FORMAT_UNKNOWN, false), E_INVALIDARG);
    EXPECT_EQ(targetView(typeless, DXGI_FORMAT_UNKNOWN, false), E_INVALIDARG);
    EXPECT_EQ(resourceView(typeless, DXGI_FORMAT_R8_TYPELESS, true), E_INVALIDARG);
    EXPECT_EQ(resourceView(typeless, DXGI_FORMAT_R8_UNORM, true), S_OK);
    // Unorm and Uint are both typed formats of the R8 family, so either may view the typeless
    // texture.
    EXPECT_EQ(targetView(typeless, DXGI_FORMAT_R8_UINT, true), S_OK);
    EXPECT_EQ(resourceView(typeless, DXGI_FORMAT_R16_UNORM, true), E_INVALIDARG) << "another family";
    EXPECT_EQ(resourceView(typed, DXGI_FORMAT_UNKNOWN, false), S_OK);
    EXPECT_EQ(resourceView(typed, DXGI_FORMAT_R8_UINT, true), E_INVALIDARG) << "a typed texture keeps its format";
    // The format would be fine; what is lacking is the shader resource binding. The render target
    // view two lines further works on the same texture, since that binding is there.
    EXPECT_EQ(resourceView(unbound, DXGI_FORMAT_UNKNOWN, false), E_INVALIDARG) << "not bound as a resource";
    EXPECT_EQ(targetView(unbound, DXGI_FORMAT_UNKNOWN, false), S_OK);
    // The helper handed these three over without releasing them, so it has to be done here by
    // hand.
    for (ID3D11Texture2D* made : {typeless, typed, unbound})
        made->Release();
}

// States the backend's tables cannot describe wrongly, asked of the stand-in directly.
TEST_F(DeviceTest, TheStandInRefusesStateValuesOutsideTheirEnumerations)
{
    ID3D11Device* d3d = device->GetInterface();
    auto blend = [&](D3D11_BLEND source, D3D11_BLEND_OP operation, BOOL enabled)
    {
        // Targets 1 to 7 stay zero. Zero is no valid factor or operation, but these targets do not
        // blend, so their values are not checked.
        D3D11_BLEND_DESC desc{};
        // The values are enabled, color source, destination and operation, then the same three for
        // alpha, then the write mask of all four channels.
        desc.RenderTarget[0] = {enabled,         source,           D3D11_BLEND_ZERO,   operation,
                                D3D11_BLEND_ONE, D3D11_BLEND_ZERO, D3D11_BLEND_OP_ADD, 15};
        ID3D11BlendState* state = nullptr;
        HRESULT result = d3d->CreateBlendState(&desc, &state);
        if (state != nullptr)
            state->Release();
        return result;
    };
    EXPECT_EQ(blend(D3D11_BLEND_SRC_ALPHA, D3D11_BLEND_OP_ADD, TRUE), S_OK);
    // 12 lies in a gap of the blend enumeration and 20 one past its last value, so a plain range
    // check from 1 to 19 would not be enough.
    EXPECT_EQ(blend(D3D11_BLEND(12), D3D11_BLEND_OP_ADD, TRUE), E_INVALIDARG);
    EXPECT_EQ(blend(D3D11_BLEND(20), D3D11_BLEND_OP_ADD, TRUE), E_INVALIDARG);
    EXPECT_EQ(blend(D3D11_BLEND_ONE, D3D11_BLEND_OP(6), TRUE), E_INVALIDARG);
    // The same zeros would be refused in a target that blends.
    EXPECT_EQ(blend(D3D11_BLEND(0), D3D11_BLEND_OP(0), FALSE), S_OK) << "a target that does not blend";

    auto raster = [&](D3D11_FILL_MODE fill, D3D11_CULL_MODE cull)
    {
        D3D11_RASTERIZER_DESC desc{};
        desc.FillMode = fill;
        desc.CullMode = cull;
        ID3D11RasterizerState* state = nullptr;
        HRESULT result = d3d->CreateRasterizerState(&desc, &state);
        if (state != nullptr)
            state->Release();
        return result;
    };
    EXPECT_EQ(raster(D3D11_FILL_SOLID, D3D11_CULL_BACK), S_OK);
    // Fill modes are 2 and 3 and cull modes 1 to 3, so these two checks stand just below one range
    // and just above the other.
    EXPECT_EQ(raster(D3D11_FILL_MODE(1), D3D11_CULL_BACK), E_INVALIDARG);
    EXPECT_EQ(raster(D3D11_FILL_SOLID, D3D11_CULL_MODE(4)), E_INVALIDARG);

    auto depth = [&](D3D11_COMPARISON_FUNC function, uint32_t writeMask)
    {
        D3D11_DEPTH_STENCIL_DESC desc{};
        desc.DepthFunc = function;
        desc.DepthWriteMask = D3D11_DEPTH_WRITE_MASK(writeMask);
        ID3D11DepthStencilState* state = nullptr;
        HRESULT result = d3d->CreateDepthStencilState(&desc, &state);
        if (state != nullptr)
            state->Release();
        return result;
    };
    EXPECT_EQ(depth(D3D11_COMPARISON_LESS, 1), S_OK);
    // Comparison functions end at 8, and the depth write mask is 0 or 1; both values tried are one
    // too high.
    EXPECT_EQ(depth(D3D11_COMPARISON_FUNC(9), 1), E_INVALIDARG);
    EXPECT_EQ(depth(D3D11_COMPARISON_LESS, 2), E_INVALIDARG);
}

TEST_F(DeviceTest, StaticTexturesByDimensionAndCount)
{
    PixelFormat rgba(Pixel::RGBA, Format::Unorm, Size::Bits32, false);
    ptr<RawTextureData> plain(new RawTextureData(nullptr, rgba, 8, 4, 0, 2, 0));
    device->CreateStaticTexture(*plain, {});
    // Each pair is bytes per row and bytes per level. Level 0 has 8 * 4 = 32 and 32 * 4 = 128;
    // level 1 is 4x2, so 16 and 32.
    EXPECT_EQ(LastDetail("ID3D11Device::CreateTexture2D"),
              "8x4 Array=1 Mips=2 Format=28 Usage=1 Bind=8 CPU=0 Misc=0 Samples=1/0 Data=[32/128,16/32]");
    // -1 lets the view cover every mip level from the first one down. Dimension 4 is a plain 2D
    // texture.
    EXPECT_NE(LastDetail("ID3D11Device::CreateShaderResourceView").find("Format=28 Dimension=4 Mip=0 Mips=-1"),
              std::string::npos);

    // A count of 1 is still an array and gets an array view with one slice (dimension 5), unlike
    // the count of 0 above. Shaders declare the two differently, so they must not be merged.
    ptr<RawTextureData> array(new RawTextureData(nullptr, rgba, 8, 4, 0, 1, 1));
    device->CreateStaticTexture(*array, {});
    EXPECT_NE(LastDetail("ID3D11Device::CreateShaderResourceView").find("Dimension=5 Mip=0 Mips=-1 First=0 Slices=1"),
              std::string::npos);

    // Height 0 makes a 1D texture. Each of its three slices has its own data entry of 16 * 4 = 64
    // bytes, which is both row and whole.
    ptr<RawTextureData> line(new RawTextureData(nullptr, rgba, 16, 0, 0, 1, 3));
    device->CreateStaticTexture(*line, {});
    EXPECT_EQ(LastDetail("ID3D11Device::CreateTexture1D"),
              "Width=16 Array=3 Mips=1 Format=28 Usage=1 Bind=8 CPU=0 Misc=0 Data=[64/64,64/64,64/64]");
    EXPECT_NE(LastDetail("ID3D11Device::CreateShaderResourceView").find("Dimension=3 Mip=0 Mips=-1 First=0 Slices=3"),
              std::string::npos);

    // A volume is one piece of data: 16 bytes per row and 64 per depth slice, with a single entry
    // for both slices.
    ptr<RawTextureData> volume(new RawTextureData(nullptr, rgba, 4, 4, 2, 1, 0));
    device->CreateStaticTexture(*volume, {});
    EXPECT_EQ(LastDetail("ID3D11Device::CreateTexture3D"),
              "4x4x2 Mips=1 Format=28 Usage=1 Bind=8 CPU=0 Misc=0 Data=[16/64]");
    // Direct3D has no arrays of volumes. The backend raises this error itself, so no message of a
    // failed creation call follows it.
    ptr<RawTextureData> volumes(new RawTextureData(nullptr, rgba, 4, 4, 2, 1, 2));
    EXPECT_EQ(ErrorOf([&] { device->CreateStaticTexture(*volumes, {}); }),
              "Can't create static DirectX 11 texture BECAUSE Arrays of 3D textures are not supported");
}

TEST_F(DeviceTest, BlockCompressedTexturesNeedSizesInFours)
{
    PixelFormat bc1(Compression::Bc1, false);
    // BC1 packs 4x4 pixels into 8 bytes, so 8 pixels are two blocks or 16 bytes a row, and two
    // rows of blocks make 32.
    ptr<RawTextureData> whole(new RawTextureData(nullptr, bc1, 8, 8, 0, 1, 0));
    device->CreateStaticTexture(*whole, {});
    EXPECT_EQ(LastDetail("ID3D11Device::CreateTexture2D"),
              "8x8 Array=1 Mips=1 Format=71 Usage=1 Bind=8 CPU=0 Misc=0 Samples=1/0 Data=[16/32]");
    // 6 is not a multiple of 4, which Direct3D demands of the top level of a block-compressed
    // texture.
    ptr<RawTextureData> odd(new RawTextureData(nullptr, bc1, 6, 6, 0, 1, 0));
    int live = D3D11Fake::LiveObjects();
    EXPECT_EQ(ErrorOf([&] { device->CreateStaticTexture(*odd, {}); }),
              "Can't create static DirectX 11 texture BECAUSE Can't create texture 2D");
    // The failed creation must release whatever it had made up to that point.
    EXPECT_EQ(D3D11Fake::LiveObjects(), live);
}

TEST_F(DeviceTest, EverythingIsReleasedWithTheLastReference)
{
    // The fixture's own references are dropped first, so a count of 0 shows that context, device
    // and system do not keep one another alive.
    context = nullptr;
    device = nullptr;
    system = nullptr;
    EXPECT_EQ(D3D11Fake::LiveObjects(), 0);
    // Makes a fresh system, device and context for the second half, in which resources outlive
    // them.
    Open();
    {
        ptr<Texture> texture = device->CreateStaticTexture(
            *ptr<RawTextureData>(
                new RawTextureData(nullptr, PixelFormat(Pixel::R, Format::Unorm, Size::Bits8, false), 4, 4, 0, 1, 0)),
            {});
        ptr<RenderBuffer> target =
            device->CreateRenderBuffer(4, 4, PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits32, false), {});
        // Drops the device while the texture and the render buffer are still held. They must keep
        // their Direct3D objects, so the count stays above 0.
        context = nullptr;
        device = nullptr;
        system = nullptr;
        EXPECT_GT(D3D11Fake::LiveObjects(), 0);
    }
    // The two resources ended with the block above, and whatever they kept alive has to go with
    // them.
    EXPECT_EQ(D3D11Fake::LiveObjects(), 0);
}
} // namespace
} // namespace Corvane::Graphics
