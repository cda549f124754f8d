#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/Adapter.h"
#include "engine/graphics/Context.h"
#include "engine/graphics/FrameBuffer.h"
#include "engine/graphics/RenderBuffer.h"
#include "engine/graphics/gl/GlCaps.h"
#include "engine/graphics/gl/GlContext.h"
#include "engine/graphics/gl/GlDevice.h"
#include "engine/graphics/gl/GlShaderBindings.h"
#include "engine/graphics/gl/GlSystem.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Graphics::Testing
{
// The OpenGL system, device and context on the test display, with a frame buffer drawing into an
// RGBA8 render buffer of the given size.
struct GlTestBackend
{
    explicit GlTestBackend(const GlCapsMask& mask = {}, int32_t width = 4, int32_t height = 4);
    ~GlTestBackend();

    // The render buffer's pixels as RGBA bytes, bottom row first.
    std::vector<uint8_t> ReadPixels() const;
    // One pixel as 0xRRGGBBAA.
    uint32_t Pixel(int32_t x, int32_t y) const;

    ptr<GlSystem> system;
    ptr<GlDevice> device;
    ptr<GlContext> context;
    ptr<FrameBuffer> frameBuffer;
    ptr<RenderBuffer> target;
    int32_t width;
    int32_t height;
};

// A mask without the named features.
GlCapsMask Without(uint32_t caps, uint32_t instancingCaps = 0);

// A compiled GLSL pair's shader file.
ptr<File> CompileGlsl(GlDevice& device, const std::string& code, const ptr<GlShaderBindings>& bindings);

// Keeps the OpenGL driver libraries loaded at exit, so that the leak check can name their leaks.
void PinOpenGlDrivers();
} // namespace Corvane::Graphics::Testing
