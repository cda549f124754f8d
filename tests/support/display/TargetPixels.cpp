/*
 * Reads a frame buffer back into tightly packed RGBA rows, and prepares and writes such rows as a
 * PNG.
 */
#include "tests/support/display/TargetPixels.h"

#include "engine/graphics/gl/GlDevice.h"
#include "engine/graphics/gl/GlFrameBuffer.h"

#include <GL/glew.h>
#include <png.h>

#include <cstring>

namespace TestSupport
{
std::vector<uint8_t> ReadPixels(const Corvane::ptr<Corvane::Graphics::FrameBuffer>& frameBuffer, int32_t width,
                                int32_t height)
{
    // Widened before multiplying, so large sizes don't overflow 32 bits.
    const size_t rowBytes = size_t(width) * 4;
    std::vector<uint8_t> pixels(rowBytes * size_t(height));
    // The binding and the pack alignment stay changed after the call.
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer.DynamicCast<Corvane::Graphics::GlFrameBuffer>()->GetName());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL reads from the bottom row up.
    std::vector<uint8_t> rows(pixels.size());
    // Flips the rows: with a height of 3, row 0 is taken from row 2 and row 1 stays in place.
    for (int32_t row = 0; row < height; ++row)
        std::memcpy(&rows[size_t(row) * rowBytes], &pixels[size_t(height - 1 - row) * rowBytes], rowBytes);
    return rows;
}

void MakeOpaque(std::vector<uint8_t>& pixels)
{
    // Alpha is the fourth byte of each pixel.
    for (size_t index = 3; index < pixels.size(); index += 4)
        pixels[index] = 255;
}

void WritePng(const std::string& path, const std::vector<uint8_t>& pixels, int32_t width, int32_t height)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 lets libpng work it out from the width and format.
    png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr);
}
} // namespace TestSupport
