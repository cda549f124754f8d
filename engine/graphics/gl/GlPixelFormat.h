#pragma once

#include "engine/graphics/PixelFormat.h"

#include <GL/glew.h>

#include <cstdint>

namespace Corvane::Graphics
{
// A pixel format as OpenGL takes it: internal format, and the format and type of uploaded texels.
struct GlPixelFormat
{
    GLenum internalFormat = 0;
    GLenum format = 0;
    GLenum type = 0;
    bool compressed = false;
    // Bytes of one texel; 0 when compressed.
    int32_t pixelSize = 0;
};

// Raises "Invalid pixel format" for a combination OpenGL is not given here.
GlPixelFormat ToGlPixelFormat(const PixelFormat& format);
} // namespace Corvane::Graphics
