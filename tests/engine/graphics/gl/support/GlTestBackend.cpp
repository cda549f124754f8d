/*
 * Sets up OpenGL with a render target for a test and reads the drawn pixels back. The constructor
 * makes each object from the ones before it, and the destructor releases them in reverse.
 * ReadPixels and Pixel read the frame buffer that is bound at the time, so the test has to bind
 * its own first.
 */
#include "tests/engine/graphics/gl/support/GlTestBackend.h"

#include "engine/base/StringConversions.h"
#include "engine/graphics/PixelFormat.h"
#include "engine/graphics/SamplerSettings.h"
#include "engine/graphics/ShaderCompiler.h"
#include "engine/graphics/gl/GlslSource.h"

#include <GL/glew.h>
#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace Corvane::Graphics::Testing
{
namespace
{
// RTLD_NOLOAD makes dlopen find only libraries already loaded, and RTLD_NODELETE keeps them mapped
// until the process ends. Returning 0 lets the iteration go on.
int Pin(dl_phdr_info* info, size_t, void*)
{
    const char* name = info->dlpi_name;
    if (name != nullptr && (std::strstr(name, "_dri.so") != nullptr || std::strstr(name, "libGLX_mesa") != nullptr ||
                            std::strstr(name, "libLLVM") != nullptr))
        dlopen(name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}
} // namespace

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
    // Released by hand because the member destructors would run only after PinOpenGlDrivers.
    target = nullptr;
    frameBuffer = nullptr;
    context = nullptr;
    device = nullptr;
    system = nullptr;
    PinOpenGlDrivers();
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
    // With a width of 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36; x and y have to lie
    // inside the target.
    size_t at = static_cast<size_t>((y * width + x) * 4);
    return (uint32_t(pixels[at]) << 24) | (uint32_t(pixels[at + 1]) << 16) | (uint32_t(pixels[at + 2]) << 8) |
           pixels[at + 3];
}

GlCapsMask Without(uint32_t caps, uint32_t instancingCaps)
{
    // The complement clears the named bits and leaves the others set, so the default of 0 masks
    // out no instancing feature.
    return GlCapsMask{~caps, ~instancingCaps};
}

ptr<File> CompileGlsl(GlDevice& device, const std::string& code, const ptr<GlShaderBindings>& bindings)
{
    ptr<GlslSource> source(new GlslSource(StringToFile(code), bindings));
    return device.CreateShaderCompiler()->Compile(*source);
}

void PinOpenGlDrivers()
{
    dl_iterate_phdr(&Pin, nullptr);
}
} // namespace Corvane::Graphics::Testing
