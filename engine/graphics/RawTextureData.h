#pragma once

#include "engine/base/File.h"
#include "engine/base/Object.h"
#include "engine/base/ptr.h"
#include "engine/graphics/PixelFormat.h"

#include <cstdint>
#include <vector>

namespace Corvane
{
class InputStream;
class MemoryFile;
class OutputStream;
} // namespace Corvane

namespace Corvane::Graphics
{
// A texture image in memory: max(count, 1) images, each with all its mip levels.
class RawTextureData : public Object
{
public:
    // Validates the sizes; without pixels a memory file of the right size is made for the caller to fill.
    // Failures raise "Can't create raw texture data" with the check's message.
    RawTextureData(ptr<File> pixels, const PixelFormat& pixelFormat, int32_t width, int32_t height, int32_t depth,
                   int32_t mips, int32_t count);

    // Reads the serialized form; failures raise "Can't deserialize raw texture data". Formats without a
    // pixel size and files whose images store no bytes are refused; no image memory is taken before the
    // stream has supplied every stored byte.
    // The file form: the pixel format, width, height, depth, mips and count as shortly integers, then the
    // stored rows of every slice (see GetStoredRows). Failures raise "Can't deserialize raw texture data".
    static ptr<RawTextureData> Deserialize(const ptr<InputStream>& input);
    // Writes what Deserialize reads; refuses a compressed mip whose height is not a multiple of 4 (its last
    // block row has no place in the file) with "Can't serialize raw texture data".
    void Serialize(const ptr<OutputStream>& output) const;

    const PixelFormat& GetPixelFormat() const { return pixelFormat; }
    int32_t GetWidth() const { return width; }
    int32_t GetHeight() const { return height; }
    int32_t GetDepth() const { return depth; }
    int32_t GetMips() const { return mips; }
    int32_t GetCount() const { return imageCount; }
    int32_t GetImageSize() const { return imageSize; }
    ptr<File> GetPixels() const { return pixels; }
    int32_t GetMipOffset(int32_t mip) const { return mipOffsets[static_cast<size_t>(mip)]; }
    int32_t GetMipLinePitch(int32_t mip) const;
    int32_t GetMipSize(int32_t mip) const;
    // The first byte of image i, mip m.
    const uint8_t* GetMipData(int32_t image, int32_t mip) const;

private:
    // Checks the shape and computes the layout without pixels (Deserialize reads them after).
    RawTextureData(const PixelFormat& pixelFormat, int32_t width, int32_t height, int32_t depth, int32_t mips,
                   int32_t count);
    void ComputeLayout();
    // max(count, 1) x image size.
    uint32_t GetAllBytes() const;
    ptr<MemoryFile> ZeroedMemory() const;
    // Bytes of all images in the file form.
    int64_t GetStoredBytes() const;
    // Rows of one slice: block rows when compressed.
    int32_t GetMipRows(int32_t mip) const;
    // Rows of one slice in the file: a compressed mip stores only its whole block rows (height / 4 rounded
    // down); the rest stays zero.
    int32_t GetStoredRows(int32_t mip) const;
    // Calls visit (byte offset in the pixels, stored bytes) for every slice in file order.
    template <typename Visit> void ForEachStoredSlice(Visit visit) const;

    ptr<File> pixels;
    PixelFormat pixelFormat;
    int32_t width;
    int32_t height;
    int32_t depth;
    int32_t mips;
    int32_t imageCount;
    int32_t imageSize = 0;
    std::vector<int32_t> mipOffsets;
};
} // namespace Corvane::Graphics
