#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/FrameBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport
{
// An OpenGL frame buffer's colours as RGBA bytes, top row first.
std::vector<uint8_t> ReadPixels(const Corvane::ptr<Corvane::Graphics::FrameBuffer>& frameBuffer, int32_t width,
                                int32_t height);
// Full alpha everywhere, as the window shows the colours (a render target's alpha is a working channel).
void MakeOpaque(std::vector<uint8_t>& pixels);
// RGBA bytes, top row first, as a PNG file.
void WritePng(const std::string& path, const std::vector<uint8_t>& pixels, int32_t width, int32_t height);
} // namespace TestSupport
