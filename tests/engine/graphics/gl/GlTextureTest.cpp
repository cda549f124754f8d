/*
 * Uploads small textures through the OpenGL device and checks what comes back, either by sampling
 * them in a shader or by reading the texture object directly. A test writes known bytes into a
 * RawTextureData, makes a static texture of it and compares the result with values worked out from
 * the same input. TexelReader does the sampling for the format tests: built once per backend, it
 * draws a quad with the texture bound and reads the float target back. The raw gl calls act on the
 * context of the current GlTestBackend, so they have to come while that backend is alive.
 */
#include "engine/base/MemoryFile.h"
#include "engine/graphics/AttributeLayout.h"
#include "engine/graphics/RawTextureData.h"
#include "engine/graphics/SamplerSettings.h"
#include "engine/graphics/VertexLayout.h"
#include "engine/graphics/gl/GlTextures.h"
#include "tests/engine/graphics/gl/support/GlTestBackend.h"
#include "tests/engine/support/ErrorOf.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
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
using Texel = std::array<float, 4>;

// The corners are already in clip space, so no transform or uniform is needed.
const char* const FetchVertex = "#version 330\nin vec2 a0;\nvoid main() { gl_Position = vec4(a0, 0.0, 1.0); }\n";
// texelFetch takes integer coordinates and an explicit level, so filtering and wrapping play no
// part: the fragment centred at (1.5, 0.5) truncates to texel (1, 0).
const char* const FetchPixel = "#version 330\nuniform sampler2D s0;\nout vec4 r0;\n"
                               "void main() { r0 = texelFetch(s0, ivec2(gl_FragCoord.xy), 0); }\n";

// Draws the texture's first texels unfiltered into a float target of 2 x 2 and reads them back.
class TexelReader
{
public:
    // Builds everything that stays the same between reads, so one reader can serve many textures.
    explicit TexelReader(GlTestBackend& backend) : backend(backend)
    {
        GlDevice& device = *backend.device;
        ptr<GlShaderBindings> vertexBindings(new GlShaderBindings());
        // The names here have to match the GLSL sources above, and the numbers have to match the
        // slots that Read binds: sampler 0 and colour target 0.
        vertexBindings->attributes = {{"a0", 0}};
        ptr<GlShaderBindings> pixelBindings(new GlShaderBindings());
        pixelBindings->samplers = {{"s0", 0}};
        pixelBindings->targets = {{"r0", 0}};
        vertexShader = device.CreateVertexShader(CompileGlsl(device, FetchVertex, vertexBindings));
        pixelShader = device.CreatePixelShader(CompileGlsl(device, FetchPixel, pixelBindings));
        // A vertex is 8 bytes, two floats at offset 0, which is the layout of the corner array
        // below.
        ptr<VertexLayout> layout(new VertexLayout(8));
        ptr<AttributeLayout> attributes(new AttributeLayout());
        attributes->AddElement(attributes->AddSlot(0),
                               layout->AddElement(DataType::Float2, VertexLayout::LayoutDataType::Float32, 0));
        binding = device.CreateAttributeBinding(*attributes);
        // Two triangles that cover the whole clip square, so each of the four target pixels is
        // drawn once.
        const float corners[] = {-1, -1, -1, 1, 1, 1, -1, -1, 1, 1, 1, -1};
        ptr<MemoryFile> data(new MemoryFile(sizeof(corners)));
        std::memcpy(data->GetData(), corners, sizeof(corners));
        vertices = device.CreateStaticVertexBuffer(data, layout);
        frameBuffer = device.CreateFrameBuffer();
        // With 32-bit float channels the target neither clamps nor rounds the sampled values
        // again, so a difference comes from the texture and not from the read-back.
        frameBuffer->SetColorBuffer(
            0, device.CreateRenderBuffer(2, 2, PixelFormat(Pixel::RGBA, Format::Float, Size::Bits128, false),
                                         SamplerSettings()));
    }

    // Returns texels (0,0), (1,0), (0,1) and (1,1) in that order, because both the fetch and the
    // read-back count from window position zero. The texture needs a level 0 of at least 2 x 2,
    // since texelFetch outside a level is undefined.
    std::array<Texel, 4> Read(const ptr<Texture>& texture)
    {
        Context& context = *backend.context;
        // glReadPixels at the end reads whatever frame buffer is bound by then, so this binding
        // has to be still in place at that point.
        Context::LetFrameBuffer letFrameBuffer(context, frameBuffer);
        Context::LetViewport letViewport(context, 2, 2);
        Context::LetCullMode letCull(context, Context::CullMode::None);
        Context::LetDepthTestFunc letDepth(context, Context::DepthTestFunc::Always);
        Context::LetDepthWrite letWrite(context, false);
        Context::LetVertexShader letVertex(context, vertexShader);
        Context::LetPixelShader letPixel(context, pixelShader);
        Context::LetAttributeBinding letBinding(context, binding);
        Context::LetVertexBuffer letVertices(context, 0, vertices);
        Context::LetSampler letSampler(context, 0, texture, nullptr);
        // The expected values all lie between 0 and 1, so a pixel the quad failed to cover keeps
        // its 9 and cannot pass by chance.
        context.ClearColor(0, {9.0f, 9.0f, 9.0f, 9.0f});
        context.Draw(-1);
        std::array<Texel, 4> texels{};
        // A row is 2 * 16 = 32 bytes, a multiple of every pack alignment OpenGL allows, so the
        // alignment need not be set here.
        glReadPixels(0, 0, 2, 2, GL_RGBA, GL_FLOAT, texels.data());
        return texels;
    }

private:
    // Held by reference: the backend has to outlive the reader.
    GlTestBackend& backend;
    ptr<VertexShader> vertexShader;
    ptr<PixelShader> pixelShader;
    ptr<AttributeBinding> binding;
    ptr<VertexBuffer> vertices;
    ptr<FrameBuffer> frameBuffer;
};

// Encodes a half float with sign and mantissa bits left at zero, so it is right only for zero and
// positive powers of two in the normal range. Zero needs its own branch: frexp gives it exponent
// 0, and the formula would then yield 14 << 10, which is 0.5.
uint16_t Half(float value)
{
    // The values used here: 0 and powers of two near 1.
    if (value == 0.0f)
        return 0;
    int exponent = 0;
    std::frexp(value, &exponent);
    // frexp returns a fraction in [0.5, 1), so its exponent is one above the IEEE exponent; 15 is
    // the bias. For 0.25 it gives -1, hence (-1 - 1 + 15) << 10 = 13 << 10 = 0x3400.
    return static_cast<uint16_t>((exponent - 1 + 15) << 10);
}

// Small float of the packed format: 5-bit exponent over mantissaBits.
uint32_t SmallFloat(float value, int mantissaBits)
{
    if (value == 0.0f)
        return 0;
    int exponent = 0;
    std::frexp(value, &exponent);
    // Same bias as a half float but no sign bit, so the exponent is the topmost field: 0.5 with 6
    // mantissa bits gives 14 << 6 = 0x380.
    return static_cast<uint32_t>(exponent - 1 + 15) << mantissaBits;
}

// One row of the format table: how to store a texel in the format and which values to store.
struct FormatCase
{
    // Used in failure messages only.
    const char* name;
    PixelFormat format;
    // How many channels are stored; the test fills in the rest with what sampling gives for absent
    // ones.
    int32_t channels;
    // The four values the texels cycle through, as stored and as sampled.
    std::array<float, 4> values;
    // Encodes one texel at the address; the last argument is the channel count, which the packed
    // writer ignores.
    std::function<void(uint8_t*, const std::array<float, 4>&, int32_t)> write;
};

// memcpy avoids storing a T through a cast byte pointer, which the aliasing and alignment rules do
// not allow in general. The bytes come out in host order, as OpenGL expects by default.
template <typename T> void Put(uint8_t* at, T value)
{
    std::memcpy(at, &value, sizeof(value));
}

std::vector<FormatCase> UncompressedCases()
{
    // These values are exact in both depths, 0.2 * 255 = 51 and 0.4 * 65535 = 26214, so
    // quantisation adds no error of its own.
    const std::array<float, 4> unorm = {0.0f, 1.0f, 0.2f, 0.4f};
    // Only zero and powers of two, because Half and SmallFloat can encode nothing else.
    const std::array<float, 4> floats = {0.0f, 1.0f, 0.5f, 0.25f};
    // Rounding matters: a product that lands just below 51 would be cut to 50 by a plain cast.
    auto unorm8 = [](uint8_t* at, const std::array<float, 4>& t, int32_t n)
    {
        for (int32_t c = 0; c < n; ++c)
            at[c] = static_cast<uint8_t>(std::lround(t[size_t(c)] * 255.0f));
    };
    auto unorm16 = [](uint8_t* at, const std::array<float, 4>& t, int32_t n)
    {
        for (int32_t c = 0; c < n; ++c)
            Put(at + 2 * c, static_cast<uint16_t>(std::lround(t[size_t(c)] * 65535.0f)));
    };
    auto half = [](uint8_t* at, const std::array<float, 4>& t, int32_t n)
    {
        for (int32_t c = 0; c < n; ++c)
            Put(at + 2 * c, Half(t[size_t(c)]));
    };
    auto single = [](uint8_t* at, const std::array<float, 4>& t, int32_t n)
    {
        for (int32_t c = 0; c < n; ++c)
            Put(at + 4 * c, t[size_t(c)]);
    };
    // Red takes bits 0 to 10, green 11 to 21 and blue 22 to 31, with one mantissa bit less for
    // blue. The shifts bind tighter than the ors, so 0, 1, 0.5 becomes 0x3C0 << 11 | 0x1C0 << 22 =
    // 0x701E0000.
    auto packed = [](uint8_t* at, const std::array<float, 4>& t, int32_t)
    { Put(at, SmallFloat(t[0], 6) | SmallFloat(t[1], 6) << 11 | SmallFloat(t[2], 5) << 22); };
    auto format = [](Pixel pixel, Format f, Size size) { return PixelFormat(pixel, f, size, false); };
    return {
        {"R8", format(Pixel::R, Format::Unorm, Size::Bits8), 1, unorm, unorm8},
        {"R16", format(Pixel::R, Format::Unorm, Size::Bits16), 1, unorm, unorm16},
        {"R16F", format(Pixel::R, Format::Float, Size::Bits16), 1, floats, half},
        {"R32F", format(Pixel::R, Format::Float, Size::Bits32), 1, floats, single},
        {"RG8", format(Pixel::RG, Format::Unorm, Size::Bits16), 2, unorm, unorm8},
        {"RG16", format(Pixel::RG, Format::Unorm, Size::Bits32), 2, unorm, unorm16},
        {"RG16F", format(Pixel::RG, Format::Float, Size::Bits32), 2, floats, half},
        {"RG32F", format(Pixel::RG, Format::Float, Size::Bits64), 2, floats, single},
        {"R11G11B10F", format(Pixel::RGB, Format::Float, Size::Bits32), 3, floats, packed},
        {"RGB32F", format(Pixel::RGB, Format::Float, Size::Bits96), 3, floats, single},
        {"RGBA8", format(Pixel::RGBA, Format::Unorm, Size::Bits32), 4, unorm, unorm8},
        {"RGBA16", format(Pixel::RGBA, Format::Unorm, Size::Bits64), 4, unorm, unorm16},
        {"RGBA16F", format(Pixel::RGBA, Format::Float, Size::Bits64), 4, floats, half},
        {"RGBA32F", format(Pixel::RGBA, Format::Float, Size::Bits128), 4, floats, single},
    };
}

// Texel i, channel c holds values[(i + c) % 4].
Texel TexelValues(const FormatCase& c, int32_t i)
{
    // Texel 1 of a unorm case is 1, 0.2, 0.4, 0. The four values differ, so swapped channels or a
    // shift by one texel give a visible mismatch.
    Texel texel{};
    for (size_t channel = 0; channel < 4; ++channel)
        texel[channel] = c.values[(size_t(i) + channel) % 4];
    return texel;
}

// The tolerance of 1/512 is about half an 8-bit step of 1/255, so an error of a whole step fails
// while conversion noise passes. Both inputs are indexed up to 3, so expected needs at least four
// texels.
void ExpectTexels(const std::array<Texel, 4>& read, const std::vector<Texel>& expected, const std::string& name)
{
    for (size_t i = 0; i < 4; ++i)
        for (size_t channel = 0; channel < 4; ++channel)
            EXPECT_NEAR(read[i][channel], expected[i][channel], 1.0 / 512)
                << name << " texel " << i << " channel " << channel;
}

// Goes through the format table twice, with the default mask and with GlDevice::TextureStorage
// masked out, so that uploads are checked with and without that feature.
TEST(GlTexture, EveryUncompressedFormatUploadsAndSamplesBack)
{
    for (const GlCapsMask& mask : {GlCapsMask{}, Without(GlDevice::TextureStorage)})
    {
        // The reader's shaders, buffers and target come from this backend's device, so each mask
        // needs a new reader too.
        GlTestBackend backend(mask);
        TexelReader reader(backend);
        for (const FormatCase& c : UncompressedCases())
        {
            // Three texels wide, so that rows are not 4-byte aligned; only the first two columns are read.
            RawTextureData data(nullptr, c.format, 3, 2, 0, 1, 0);
            // The casts rely on the pixels being held in a MemoryFile. All texels have to be
            // written before the texture is created from them.
            auto* bytes = static_cast<uint8_t*>(static_cast<MemoryFile*>(data.GetPixels().get())->GetData());
            // Rows are packed tightly: the second R8 row starts at byte 3, where an unpack
            // alignment of four would look at byte 4.
            int32_t pixelSize = PixelFormat::GetPixelSize(c.format.size);
            std::vector<Texel> expected;
            for (int32_t y = 0; y < 2; ++y)
                for (int32_t x = 0; x < 3; ++x)
                {
                    // Column x of row y is texel y * 3 + x, so the ones compared are 0, 1, 3 and
                    // 4.
                    Texel texel = TexelValues(c, y * 3 + x);
                    c.write(bytes + (y * 3 + x) * pixelSize, texel, c.channels);
                    // Absent green and blue sample as 0 and absent alpha as 1. This comes after
                    // the write, which needs the original values: RG8 texel 1 is stored as 1, 0.2
                    // and expected as 1, 0.2, 0, 1.
                    for (int32_t channel = c.channels; channel < 4; ++channel)
                        texel[size_t(channel)] = channel == 3 ? 1.0f : 0.0f;
                    if (x < 2)
                        expected.push_back(texel);
                }
            ExpectTexels(reader.Read(backend.device->CreateStaticTexture(data, SamplerSettings())), expected, c.name);
            // Starts at -1, which is no legal row length, so a failed query is noticed too. A row
            // length left behind by an upload would skew the uploads after it.
            GLint rowLength = -1;
            glGetIntegerv(GL_UNPACK_ROW_LENGTH, &rowLength);
            EXPECT_EQ(rowLength, 0) << c.name;
        }
        // An OpenGL error stays recorded until it is read, so one check covers all formats of this
        // mask.
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

// Each texture is a single 4 x 4 block whose texels decode to one colour, so the same expected
// texel serves all four positions.
TEST(GlTexture, BlockCompressedFormatsUploadAndSampleBack)
{
    GlTestBackend backend;
    TexelReader reader(backend);
    // Colour block: colour 0 pure red, colour 1 pure blue, every texel colour 0.
    const uint8_t redBlock[8] = {0x00, 0xF8, 0x1F, 0x00, 0, 0, 0, 0};
    // Single-channel block: value 0 is 255, every texel value 0.
    const uint8_t fullBlock[8] = {255, 0, 0, 0, 0, 0, 0, 0};
    struct Case
    {
        PixelFormat::Compression compression;
        std::vector<uint8_t> block;
        Texel expected;
    };
    // A BC3 block is 16 bytes, alpha half first and colour half second; fullBlock therefore acts
    // as alpha here and as red in the Bc4 case.
    std::vector<uint8_t> bc3(fullBlock, fullBlock + 8);
    bc3.insert(bc3.end(), redBlock, redBlock + 8);
    const std::vector<Case> cases = {
        {PixelFormat::Compression::Bc1, {redBlock, redBlock + 8}, {1, 0, 0, 1}},
        {PixelFormat::Compression::Bc3, bc3, {1, 0, 0, 1}},
        {PixelFormat::Compression::Bc4, {fullBlock, fullBlock + 8}, {1, 0, 0, 1}},
    };
    for (const Case& c : cases)
    {
        RawTextureData data(nullptr, PixelFormat(c.compression, false), 4, 4, 0, 1, 0);
        std::memcpy(static_cast<MemoryFile*>(data.GetPixels().get())->GetData(), c.block.data(), c.block.size());
        ExpectTexels(reader.Read(backend.device->CreateStaticTexture(data, SamplerSettings())),
                     {c.expected, c.expected, c.expected, c.expected},
                     "compression " + std::to_string(int(c.compression)));
    }
}

// Reads whole levels with glGetTexImage instead of using TexelReader, whose shader samples 2D
// textures only.
TEST(GlTexture, ArraysAndVolumesKeepEachLayerAndSlice)
{
    for (const GlCapsMask& mask : {GlCapsMask{}, Without(GlDevice::TextureStorage)})
    {
        GlTestBackend backend(mask);
        PixelFormat red8(Pixel::R, Format::Unorm, Size::Bits8, false);
        struct Case
        {
            // A height or depth of 0 means the dimension is absent, and a count of 0 means no
            // array; together they decide the expected target.
            int32_t width, height, depth, count;
            GLenum target;
        };
        for (const Case& c : {Case{3, 2, 0, 2, GL_TEXTURE_2D_ARRAY}, Case{3, 2, 2, 0, GL_TEXTURE_3D},
                              Case{3, 0, 0, 3, GL_TEXTURE_1D_ARRAY}, Case{5, 0, 0, 0, GL_TEXTURE_1D}})
        {
            RawTextureData data(nullptr, red8, c.width, c.height, c.depth, 2, c.count);
            auto* bytes = static_cast<uint8_t*>(static_cast<MemoryFile*>(data.GetPixels().get())->GetData());
            uint32_t size = data.GetPixels()->GetSize();
            // Counting from 1 keeps written bytes apart from the zeros the read buffer starts
            // with. The largest case has 14 texels of one byte, so the values do not wrap.
            for (uint32_t i = 0; i < size; ++i)
                bytes[i] = static_cast<uint8_t>(i + 1);
            ptr<Texture> texture = backend.device->CreateStaticTexture(data, SamplerSettings());
            const GlInternalTexture& internal = *texture.DynamicCast<GlTexture>()->GetInternal();
            // Stops the test on a mismatch, because the name is bound to c.target below and can be
            // bound only to its own target.
            ASSERT_EQ(internal.GetTarget(), c.target);
            glBindTexture(c.target, internal.GetName());
            // Level 0 of every layer, in OpenGL's order: layer after layer.
            std::vector<uint8_t> expected;
            // A texture that is no array still has one layer to read; for a volume, that layer
            // holds all the slices.
            int32_t layers = std::max(c.count, 1);
            for (int32_t layer = 0; layer < layers; ++layer)
            {
                // There are two mip levels, so the level 0 images of successive layers need not
                // lie back to back and are looked up one by one.
                const uint8_t* mip = data.GetMipData(layer, 0);
                expected.insert(expected.end(), mip, mip + data.GetMipSize(0));
            }
            std::vector<uint8_t> read(expected.size(), 0);
            // With the default alignment of 4, rows of 3 bytes would start four bytes apart, and
            // the 3 x 2 x 2 volume would write 15 bytes into a buffer of 12.
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glGetTexImage(c.target, 0, GL_RED, GL_UNSIGNED_BYTE, read.data());
            EXPECT_EQ(read, expected) << std::hex << c.target;
        }
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

TEST(GlTexture, RenderBuffersAndTextureFailures)
{
    GlTestBackend backend;
    // Texture coordinates start at the bottom in OpenGL, so the top edge is at 1.
    EXPECT_EQ(backend.target->GetTopTexCoord(), 1.0f);
    EXPECT_EQ(ErrorOf(
                  [&] {
                      backend.device->CreateRenderBuffer(4, 4, PixelFormat(PixelFormat::Compression::Bc1, false),
                                                         SamplerSettings());
                  }),
              "Can't create render buffer BECAUSE Compressed format can't be used for render buffer");
    // A depth of 2 with a count of 2 asks for an array of volumes, for which OpenGL has no texture
    // target.
    RawTextureData volumes(nullptr, PixelFormat(Pixel::R, Format::Unorm, Size::Bits8, false), 2, 2, 2, 1, 2);
    EXPECT_EQ(ErrorOf([&] { backend.device->CreateStaticTexture(volumes, SamplerSettings()); }),
              "Can't create static texture BECAUSE Arrays of 3D textures are not supported");

    // One mip asked to be mipmapped samples linearly without mips.
    SamplerSettings mipped;
    mipped.minFilter = 1;
    mipped.mipFilter = 1;
    mipped.mipMapping = true;
    RawTextureData single(nullptr, PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits32, false), 2, 2, 0, 1, 0);
    ptr<Texture> texture = backend.device->CreateStaticTexture(single, mipped);
    glBindTexture(GL_TEXTURE_2D, texture.DynamicCast<GlTexture>()->GetInternal()->GetName());
    GLint minFilter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    // A mipmap filter would need further levels or a limited maximum level for the texture to be
    // complete; GL_LINEAR needs level 0 alone.
    EXPECT_EQ(minFilter, GL_LINEAR);
}
} // namespace
} // namespace Corvane::Graphics
