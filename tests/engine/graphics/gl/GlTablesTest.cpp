/*
 * Checks the conversions that the OpenGL backend does without a driver: features to capability
 * bits, and engine formats, sampler settings, blend and depth values and attribute types to GL
 * constants. It also covers how display modes are named and how a window is centred on a monitor.
 * The tests pass in plain values and compare the results, so they need no window, context or
 * device. Input outside a table must raise an error with an exact text, not yield some default
 * constant.
 */
#include "engine/graphics/DataType.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/gl/GlAttributeBinding.h"
#include "engine/graphics/gl/GlCaps.h"
#include "engine/graphics/gl/GlDevice.h"
#include "engine/graphics/gl/GlPixelFormat.h"
#include "engine/graphics/gl/GlSampling.h"
#include "engine/graphics/gl/GlStateTables.h"
#include "engine/graphics/gl/Win32Monitor.h"
#include "engine/graphics/gl/Win32MonitorMode.h"
#include "tests/engine/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <vector>

namespace Corvane::Graphics
{
namespace
{
using Corvane::Testing::ErrorOf;
using Pixel = PixelFormat::Pixel;
using Format = PixelFormat::Format;
using Size = PixelFormat::Size;
using Compression = PixelFormat::Compression;

TEST(GlCaps, VersionOrExtensionSetsEachBit)
{
    // One driver description with the two masks it must lead to. Device features and instancing
    // features are decided by separate functions, so they are kept apart here too.
    struct Case
    {
        GlDriverFeatures features;
        uint32_t caps;
        uint32_t instancing;
    };
    const uint32_t all =
        GlDevice::UniformBuffers | GlDevice::SamplerObjects | GlDevice::VertexAttribBinding | GlDevice::TextureStorage;
    // Versions are written as major times 100 plus minor, so 401 is 4.1 and 302 is 3.2. Flags not
    // listed stay false, which leaves the version as the only source of features.
    GlDriverFeatures v41{401};
    GlDriverFeatures v41WithFormats{401};
    v41WithFormats.vertexAttribBinding = true;
    v41WithFormats.textureStorage = true;
    GlDriverFeatures v32{302};
    GlDriverFeatures v32WithSamplers{302};
    v32WithSamplers.samplerObjects = true;
    v32WithSamplers.instancedArrays = true;
    // An old version with every extension flag set: the full set of caps must then come from the
    // extensions alone.
    GlDriverFeatures v21Extensions{201, true, true, true, true, true, true};
    // The rows pair a version with and without extensions. Plain 4.1 lacks attribute binding and
    // texture storage, which joined core OpenGL in 4.3 and 4.2, and the flags add them. Plain 3.2
    // has instanced drawing but not instanced arrays or samplers, which are core from 3.3. Plain
    // 2.1 gets nothing.
    const std::vector<Case> cases = {
        {GlDriverFeatures{405}, all, Device::InstancedArrays | Device::DrawInstanced},
        {v41, GlDevice::UniformBuffers | GlDevice::SamplerObjects, Device::InstancedArrays | Device::DrawInstanced},
        {v41WithFormats, all, Device::InstancedArrays | Device::DrawInstanced},
        {v32, GlDevice::UniformBuffers, Device::DrawInstanced},
        {v32WithSamplers, GlDevice::UniformBuffers | GlDevice::SamplerObjects,
         Device::InstancedArrays | Device::DrawInstanced},
        {v21Extensions, all, Device::InstancedArrays | Device::DrawInstanced},
        {GlDriverFeatures{201}, 0, 0},
    };
    for (const Case& c : cases)
    {
        // The version is printed because all rows share this line. Both 4.1 rows print 401, as do
        // both 3.2 rows with 302, so the masks must tell those apart.
        EXPECT_EQ(DecideGlCaps(c.features), c.caps) << c.features.version;
        EXPECT_EQ(DecideGlInstancingCaps(c.features), c.instancing) << c.features.version;
    }
}

TEST(GlPixelFormat, UploadTypesMatchTheStoredBytes)
{
    struct Case
    {
        PixelFormat format;
        GLenum internalFormat;
        GLenum glFormat;
        GLenum type;
        // Bytes for one whole pixel in client memory.
        int32_t pixelSize;
    };
    // Size counts the bits of the whole pixel, not of one channel: RG with 32 bits is two 16-bit
    // halves and takes 4 bytes. RGB with 32 bits can't be split evenly, so it is packed as 11 + 11
    // + 10 bits in one word and needs the matching packed upload type. The sRGB row differs from
    // its linear twin only in the internal format, since the uploaded bytes have the same layout.
    const std::vector<Case> cases = {
        {PixelFormat(Pixel::R, Format::Unorm, Size::Bits8, false), GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1},
        {PixelFormat(Pixel::R, Format::Float, Size::Bits16, false), GL_R16F, GL_RED, GL_HALF_FLOAT, 2},
        {PixelFormat(Pixel::RG, Format::Float, Size::Bits32, false), GL_RG16F, GL_RG, GL_HALF_FLOAT, 4},
        {PixelFormat(Pixel::RGB, Format::Float, Size::Bits32, false), GL_R11F_G11F_B10F, GL_RGB,
         GL_UNSIGNED_INT_10F_11F_11F_REV, 4},
        {PixelFormat(Pixel::RGB, Format::Float, Size::Bits96, false), GL_RGB32F, GL_RGB, GL_FLOAT, 12},
        {PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits32, false), GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4},
        {PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits32, true), GL_SRGB8_ALPHA8, GL_RGBA, GL_UNSIGNED_BYTE, 4},
        {PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits64, false), GL_RGBA16, GL_RGBA, GL_UNSIGNED_SHORT, 8},
        {PixelFormat(Pixel::RGBA, Format::Float, Size::Bits64, false), GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, 8},
        {PixelFormat(Pixel::RGBA, Format::Float, Size::Bits128, false), GL_RGBA32F, GL_RGBA, GL_FLOAT, 16},
    };
    for (const Case& c : cases)
    {
        GlPixelFormat gl = ToGlPixelFormat(c.format);
        EXPECT_EQ(gl.internalFormat, c.internalFormat);
        EXPECT_EQ(gl.format, c.glFormat);
        EXPECT_EQ(gl.type, c.type) << std::hex << c.internalFormat;
        EXPECT_EQ(gl.pixelSize, c.pixelSize);
        EXPECT_FALSE(gl.compressed);
    }
    // Compressed data is stored in blocks, so a size per pixel has no meaning and stays 0. BC1
    // takes 8 bytes for 4x4 pixels, which is half a byte each.
    GlPixelFormat bc1 = ToGlPixelFormat(PixelFormat(Compression::Bc1, true));
    EXPECT_EQ(bc1.internalFormat, static_cast<GLenum>(GL_COMPRESSED_SRGB_S3TC_DXT1_EXT));
    EXPECT_TRUE(bc1.compressed);
    EXPECT_EQ(bc1.pixelSize, 0);
    EXPECT_EQ(ToGlPixelFormat(PixelFormat(Compression::Bc5Signed, false)).internalFormat,
              static_cast<GLenum>(GL_COMPRESSED_SIGNED_RG_RGTC2));

    // Three formats without a GL counterpart here: 8-bit red marked as sRGB, 24-bit RGB unorm, and
    // a default-made format. The fields are filled in directly to form these combinations.
    PixelFormat srgbRed(Pixel::R, Format::Unorm, Size::Bits8, false);
    srgbRed.sRGB = true;
    PixelFormat rgbUnorm;
    rgbUnorm.type = PixelFormat::Uncompressed;
    rgbUnorm.pixel = static_cast<int32_t>(Pixel::RGB);
    rgbUnorm.format = static_cast<int32_t>(Format::Unorm);
    rgbUnorm.size = static_cast<int32_t>(Size::Bits24);
    for (const PixelFormat& invalid : {srgbRed, rgbUnorm, PixelFormat()})
        EXPECT_EQ(ErrorOf([&] { ToGlPixelFormat(invalid); }), "Invalid pixel format");
}

TEST(GlSampling, FiltersAndWrapsFollowTheSettings)
{
    // For the filters 0 means nearest and 1 linear. The three wrap modes differ on purpose, so
    // that mixing up two axes would fail the test.
    SamplerSettings settings;
    settings.minFilter = 1;
    settings.mipFilter = 0;
    settings.magFilter = 1;
    settings.wrapU = 1;
    settings.wrapV = 2;
    settings.wrapW = 3;
    GlSampling mipped = ToGlSampling(settings, true);
    // GL names the filter inside a mip level first and the one between levels last, so minFilter 1
    // with mipFilter 0 becomes LINEAR_MIPMAP_NEAREST.
    EXPECT_EQ(mipped.minFilter, GL_LINEAR_MIPMAP_NEAREST);
    EXPECT_EQ(mipped.magFilter, GL_LINEAR);
    EXPECT_EQ(mipped.wrapS, GL_MIRRORED_REPEAT);
    EXPECT_EQ(mipped.wrapT, GL_CLAMP_TO_EDGE);
    EXPECT_EQ(mipped.wrapR, GL_CLAMP_TO_BORDER);
    // A texture of one mip samples no mips, whatever the settings ask.
    EXPECT_EQ(ToGlSampling(settings, false).minFilter, GL_LINEAR);

    // Each bad case starts from a fresh copy of the good settings with one field spoilt, so the
    // message can only come from that field. The values lie just outside the accepted range, such
    // as 4 where wrap modes end at 3.
    SamplerSettings bad = settings;
    bad.mipFilter = 2;
    EXPECT_EQ(ErrorOf([&] { ToGlSampling(bad, true); }), "Invalid min or mip filter");
    bad = settings;
    bad.magFilter = -1;
    EXPECT_EQ(ErrorOf([&] { ToGlSampling(bad, false); }), "Invalid mag filter");
    bad = settings;
    bad.wrapV = 4;
    EXPECT_EQ(ErrorOf([&] { ToGlSampling(bad, false); }), "Invalid wrap mode");
}

TEST(GlStateTables, OperationsFollowTheInterfaceAndOutOfRangeValuesRaise)
{
    EXPECT_EQ(ToGlBlendOperation(BlendState::Operation::ReverseSubtract),
              static_cast<GLenum>(GL_FUNC_REVERSE_SUBTRACT));
    EXPECT_EQ(ToGlBlendOperation(BlendState::Operation::Subtract), static_cast<GLenum>(GL_FUNC_SUBTRACT));
    EXPECT_EQ(ToGlColorFactor(BlendState::ColorSource::OneMinusSecondSourceAlpha),
              static_cast<GLenum>(GL_ONE_MINUS_SRC1_ALPHA));
    EXPECT_EQ(ToGlAlphaFactor(BlendState::AlphaSource::DestinationAlpha), static_cast<GLenum>(GL_DST_ALPHA));
    EXPECT_EQ(ToGlDepthFunc(Context::DepthTestFunc::GreaterOrEqual), static_cast<GLenum>(GL_GEQUAL));
    // The casts build values that no enumerator stands for. They must raise an error before they
    // can be used to pick a constant, and -1 covers the lower end as well.
    EXPECT_EQ(ErrorOf([] { ToGlColorFactor(static_cast<BlendState::ColorSource>(14)); }),
              "Unknown blend state color source");
    EXPECT_EQ(ErrorOf([] { ToGlAlphaFactor(static_cast<BlendState::AlphaSource>(8)); }),
              "Unknown blend state alpha source");
    EXPECT_EQ(ErrorOf([] { ToGlBlendOperation(static_cast<BlendState::Operation>(5)); }),
              "Unknown blend state operation");
    EXPECT_EQ(ErrorOf([] { ToGlDepthFunc(static_cast<Context::DepthTestFunc>(-1)); }), "Unknown depth test func");
}

TEST(GlAttributeTypes, ComponentsAndRefusals)
{
    GLint components = 0;
    // Starts as true, so the false expected after Float3 shows that the call really writes the
    // flag.
    bool integer = true;
    GetAttributeComponents(static_cast<int32_t>(DataType::Float3), components, integer);
    EXPECT_EQ(components, 3);
    EXPECT_FALSE(integer);
    GetAttributeComponents(static_cast<int32_t>(DataType::Int2), components, integer);
    EXPECT_EQ(components, 2);
    EXPECT_TRUE(integer);
    GetAttributeComponents(static_cast<int32_t>(DataType::Uint4), components, integer);
    EXPECT_EQ(components, 4);
    // Float4x4 is refused with a message of its own, while Float3x3 below shares the general one
    // with Bool.
    EXPECT_EQ(ErrorOf([&] { GetAttributeComponents(static_cast<int32_t>(DataType::Float4x4), components, integer); }),
              "Matrices can't be used in attributes");
    for (DataType refused : {DataType::Float3x3, DataType::Bool})
        EXPECT_EQ(ErrorOf([&] { GetAttributeComponents(static_cast<int32_t>(refused), components, integer); }),
                  "Unknown data type");
    // 6 is the last layout type accepted and 7 the first one refused.
    EXPECT_EQ(ToGlComponentType(6), static_cast<GLenum>(GL_BYTE));
    EXPECT_EQ(ErrorOf([] { ToGlComponentType(7); }), "Unknown layout data type");
}

TEST(Win32MonitorMode, NamesAndValuesByFlags)
{
    DEVMODEW full{};
    // In a DEVMODEW, dmFields tells which of the other members hold valid data.
    full.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL | DM_DISPLAYFREQUENCY;
    full.dmPelsWidth = 1920;
    full.dmPelsHeight = 1080;
    full.dmBitsPerPel = 32;
    full.dmDisplayFrequency = 60;
    ptr<Win32MonitorMode> mode(new Win32MonitorMode(full));
    EXPECT_EQ(mode->GetName(), "1920x1080, 32 bit, 60 Hz");
    EXPECT_EQ(mode->GetWidth(), 1920);
    EXPECT_EQ(mode->GetRefreshRate(), 60.0f);

    // The copy still holds 1920 and 60, but their flags are gone. The mode must go by the flags: a
    // missing width shows as "?" and reads as 0, and a missing rate is left out of the name and
    // also reads as 0.
    DEVMODEW partial = full;
    partial.dmFields = DM_PELSHEIGHT | DM_BITSPERPEL;
    ptr<Win32MonitorMode> noWidth(new Win32MonitorMode(partial));
    EXPECT_EQ(noWidth->GetName(), "?x1080, 32 bit");
    EXPECT_EQ(noWidth->GetWidth(), 0);
    EXPECT_EQ(noWidth->GetRefreshRate(), 0.0f);
    // With no flags at all, both sizes become question marks and the depth and rate parts vanish.
    EXPECT_EQ(Win32MonitorMode::MakeName(DEVMODEW{}), "?x?");
}

TEST(Win32Monitor, WindowIsCentredInTheRectangle)
{
    int32_t left = 0;
    int32_t top = 0;
    // Half of the spare room goes on each side: (1920 - 1024) / 2 = 448 and (1080 - 650) / 2 =
    // 215.
    Win32Monitor::CenterIn(Monitor::Rect{0, 0, 1920, 1080}, 1024, 650, left, top);
    EXPECT_EQ(left, 448);
    EXPECT_EQ(top, 215);
    // This rectangle is 1025x651 and doesn't start at zero. The single spare pixel halves to 0, so
    // the result is the rectangle's own corner, which also shows that its offset is added.
    Win32Monitor::CenterIn(Monitor::Rect{100, 50, 1125, 701}, 1024, 650, left, top);
    EXPECT_EQ(left, 100);
    EXPECT_EQ(top, 50);
}
} // namespace
} // namespace Corvane::Graphics
