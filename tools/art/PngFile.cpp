/*
 * Encodes a bitmap as an 8-bit RGBA PNG through libpng, turning libpng's errors into exceptions.
 * The file handle closes itself on every way out, while the libpng structs are destroyed by hand
 * on both the failing and the finishing path.
 */
#include "tools/art/PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Vermora::Art
{
void WritePng(const Bitmap& bitmap, const std::filesystem::path& path)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.string().c_str(), "wb"), &std::fclose);
    if (!file)
        throw std::runtime_error("Can't write " + path.string());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // setjmp gives 0 at first; a later libpng error jumps back here with a nonzero value and
    // enters the cleanup branch.
    if (!info || setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("Can't encode " + path.string());
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, png_uint_32(bitmap.width), png_uint_32(bitmap.height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_bytep> rows;
    // The rows point into the bitmap's own bytes without copying.
    for (int y = 0; y < bitmap.height; ++y)
        rows.push_back(const_cast<png_bytep>(bitmap.At(0, y)));
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
}
} // namespace Vermora::Art
