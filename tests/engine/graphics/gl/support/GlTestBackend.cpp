#include "tests/engine/graphics/gl/support/GlTestBackend.h"

#include "engine/base/StringConversions.h"
#include "engine/graphics/PixelFormat.h"
#include "engine/graphics/SamplerSettings.h"
#include "engine/graphics/ShaderCompiler.h"
#include "engine/graphics/gl/GlslSource.h"
#include "tests/support/display/OpenGlDrivers.h"

#include <GL/glew.h>

namespace Corvane::Graphics::Testing
{
GlTestBackend::GlTestBackend(const GlCapsMask& mask, int32_t width, int32_t height)
    : system(new GlSystem(mask)), width(width), height(height)
{
    device = system->CreateDevice(system->GetAdapters().at(0)).DynamicCast<GlDevice>();
    context = system->CreateContext(device).DynamicCast<GlContext>();
    frameBuffer = device->CreateFrameBuffer();
    target = device->CreateRenderBuffer(
        width, height,
        PixelFormat(PixelFormat::Pixel::RGBA, PixelFormat::Format::Unorm, PixelFormat::Size::Bits32, false),
        SamplerSettings());
    frameBuffer->SetColorBuffer(0, target);
}

GlTestBackend::~GlTestBackend()
{
    target = nullptr;
    frameBuffer = nullptr;
    context = nullptr;
    device = nullptr;
    system = nullptr;
    TestSupport::PinOpenGlDrivers();
}

std::vector<uint8_t> GlTestBackend::ReadPixels() const
{
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

uint32_t GlTestBackend::Pixel(int32_t x, int32_t y) const
{
    std::vector<uint8_t> pixels = ReadPixels();
    size_t at = static_cast<size_t>((y * width + x) * 4);
    return (uint32_t(pixels[at]) << 24) | (uint32_t(pixels[at + 1]) << 16) | (uint32_t(pixels[at + 2]) << 8) |
           pixels[at + 3];
}

GlCapsMask Without(uint32_t caps, uint32_t instancingCaps)
{
    return GlCapsMask{~caps, ~instancingCaps};
}

ptr<File> CompileGlsl(GlDevice& device, const std::string& code, const ptr<GlShaderBindings>& bindings)
{
    ptr<GlslSource> source(new GlslSource(StringToFile(code), bindings));
    return device.CreateShaderCompiler()->Compile(*source);
}
} // namespace Corvane::Graphics::Testing
