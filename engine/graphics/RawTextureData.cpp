/*
 * Lays out images, mips and slices in one block of memory and converts that block to and from a
 * stream. ComputeLayout runs first in both constructors and sets the mip offsets and image size
 * that the other methods rely on. Memory holds whole block rows, rounded up, while the file holds
 * them rounded down, so reading and writing both walk the slices through ForEachStoredSlice, which
 * keeps the two layouts in step.
 */
#include "engine/graphics/RawTextureData.h"

#include "engine/base/Exception.h"
#include "engine/base/File.h"
#include "engine/base/MemoryFile.h"
#include "engine/base/OutputStream.h"
#include "engine/base/StreamReader.h"
#include "engine/base/StreamWriter.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace Corvane::Graphics
{
namespace
{
// Halves per level and stops at 1: 5 gives 5, 2, 1, 1. A height or depth of 0 also becomes 1, so
// 1D and 2D textures go through the same arithmetic as 3D ones.
int32_t MipDimension(int32_t value, int32_t mip)
{
    return std::max(value >> mip, 1);
}

// Sizes are kept in 32 bits; anything larger cannot be a real texture and is refused.
int32_t Checked(int64_t value)
{
    if (value > std::numeric_limits<int32_t>::max())
        throw new Exception("Texture is too big");
    return static_cast<int32_t>(value);
}
} // namespace

RawTextureData::RawTextureData(ptr<File> pixels, const PixelFormat& pixelFormat, int32_t width, int32_t height,
                               int32_t depth, int32_t mips, int32_t count)
    : pixels(pixels), pixelFormat(pixelFormat), width(width), height(height), depth(depth), mips(mips),
      imageCount(count)
{
    try
    {
        // Must come before the size test and the allocation, since both use the image size it
        // computes.
        ComputeLayout();
        if (this->pixels != nullptr)
        {
            // The size must match exactly; a longer file is refused as well as a shorter one.
            if (this->pixels->GetSize() != GetAllBytes())
                throw new Exception("Wrong file size");
        }
        else
            this->pixels = ZeroedMemory();
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't create raw texture data", error);
    }
}

// Leaves pixels null; Deserialize sets them once the stored bytes have arrived.
RawTextureData::RawTextureData(const PixelFormat& pixelFormat, int32_t width, int32_t height, int32_t depth,
                               int32_t mips, int32_t count)
    : pixelFormat(pixelFormat), width(width), height(height), depth(depth), mips(mips), imageCount(count)
{
    try
    {
        ComputeLayout();
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't create raw texture data", error);
    }
}

// Fills mipOffsets and imageSize. An 8 x 8 Bc1 texture with 4 mips has mip sizes 32, 8, 8 and 8,
// so the offsets are 0, 32, 40 and 48 and the image size is 56.
void RawTextureData::ComputeLayout()
{
    if (width < 1)
        throw new Exception("Width should be > 0");
    if (height < 0)
        throw new Exception("Height should be >= 0");
    if (height != 0 && depth < 0)
        throw new Exception("Depth should be >= 0");
    if (height == 0 && depth != 0)
        throw new Exception("Depth != 0, but height == 0");
    if (mips < 1)
        throw new Exception("Mips should be > 0");
    if (imageCount < 0)
        throw new Exception("Count should be >= 0");
    int32_t largest = std::max(width, height);
    if (depth > largest)
        largest = depth;
    int64_t total = 0;
    for (int32_t mip = 0; mip < mips; ++mip)
    {
        // The largest side is halved once per mip, so a chain ends at the level where it reaches
        // 1: 8 x 4 allows 4 mips (8, 4, 2, 1), and a fifth finds 0 and raises.
        if (largest == 0)
            throw new Exception("Too much mips");
        mipOffsets.push_back(Checked(total));
        total += GetMipSize(mip);
        largest /= 2;
    }
    imageSize = Checked(total);
    // The result is dropped; the call only proves that all images together fit in 32 bits, so the
    // product in GetAllBytes can't wrap.
    Checked(static_cast<int64_t>(std::max(imageCount, 1)) * imageSize);
}

uint32_t RawTextureData::GetAllBytes() const
{
    return static_cast<uint32_t>(std::max(imageCount, 1)) * static_cast<uint32_t>(imageSize);
}

// Zero-filled: a file may leave some bytes unstored (see GetStoredRows).
ptr<MemoryFile> RawTextureData::ZeroedMemory() const
{
    ptr<MemoryFile> memory(new MemoryFile(GetAllBytes()));
    if (GetAllBytes() > 0)
        std::memset(memory->GetData(), 0, GetAllBytes());
    return memory;
}

// The 8 x 8 Bc1 texture with 4 mips stores 2, 1, 0 and 0 block rows, which is 40 bytes of its 56
// in memory.
int64_t RawTextureData::GetStoredBytes() const
{
    int64_t perImage = 0;
    for (int32_t mip = 0; mip < mips; ++mip)
        perImage += static_cast<int64_t>(GetStoredRows(mip)) * GetMipLinePitch(mip) * MipDimension(depth, mip);
    return perImage * std::max(imageCount, 1);
}

int32_t RawTextureData::GetMipLinePitch(int32_t mip) const
{
    int32_t mipWidth = MipDimension(width, mip);
    switch (pixelFormat.type)
    {
    case PixelFormat::Uncompressed:
        return Checked(static_cast<int64_t>(mipWidth) * PixelFormat::GetPixelSize(pixelFormat.size));
    case PixelFormat::Compressed:
        // Width is rounded up to whole blocks: 5 texels take 2 blocks, or 16 bytes in Bc1.
        return Checked(static_cast<int64_t>((mipWidth + 3) / 4) * PixelFormat::GetBlockSize(pixelFormat.pixel));
    default:
        return 0;
    }
}

int32_t RawTextureData::GetMipRows(int32_t mip) const
{
    int32_t rows = MipDimension(height, mip);
    return pixelFormat.type == PixelFormat::Compressed ? (rows + 3) / 4 : rows;
}

int32_t RawTextureData::GetMipSize(int32_t mip) const
{
    // Widened to 64 bits before each multiplication, so a product that is too large reaches
    // Checked instead of overflowing.
    int32_t slicePitch = Checked(static_cast<int64_t>(GetMipLinePitch(mip)) * GetMipRows(mip));
    return Checked(static_cast<int64_t>(slicePitch) * MipDimension(depth, mip));
}

int32_t RawTextureData::GetStoredRows(int32_t mip) const
{
    int32_t rows = MipDimension(height, mip);
    // Rounds down where GetMipRows rounds up: a compressed height of 6 gives 1 stored row of 2 in
    // memory, and a height of 2 gives none.
    return pixelFormat.type == PixelFormat::Compressed ? rows / 4 : rows;
}

const uint8_t* RawTextureData::GetMipData(int32_t image, int32_t mip) const
{
    // Pixels must be set, image must be below max(count, 1) and mip below the mip count.
    return static_cast<const uint8_t*>(pixels->GetData()) + static_cast<size_t>(image) * imageSize + GetMipOffset(mip);
}

// Goes by image, then mip, then slice; this order is the file order, so changing it would make
// existing files unreadable.
template <typename Visit> void RawTextureData::ForEachStoredSlice(Visit visit) const
{
    for (int32_t image = 0; image < std::max(imageCount, 1); ++image)
    {
        for (int32_t mip = 0; mip < mips; ++mip)
        {
            size_t mipOffset = static_cast<size_t>(image) * imageSize + GetMipOffset(mip);
            auto slicePitch = static_cast<size_t>(GetMipRows(mip)) * GetMipLinePitch(mip);
            auto storedBytes = static_cast<uint32_t>(GetStoredRows(mip)) * GetMipLinePitch(mip);
            // Offsets advance by the full slice pitch, not by the stored bytes, so unstored rows
            // leave a gap before the next slice.
            for (int32_t slice = 0; slice < MipDimension(depth, mip); ++slice)
                visit(mipOffset + static_cast<size_t>(slice) * slicePitch, storedBytes);
        }
    }
}

ptr<RawTextureData> RawTextureData::Deserialize(const ptr<InputStream>& input)
{
    try
    {
        ptr<StreamReader> reader(new StreamReader(input));
        PixelFormat format = PixelFormat::Deserialize(*reader);
        auto width = static_cast<int32_t>(reader->ReadShortly());
        auto height = static_cast<int32_t>(reader->ReadShortly());
        auto depth = static_cast<int32_t>(reader->ReadShortly());
        auto mips = static_cast<int32_t>(reader->ReadShortly());
        auto count = static_cast<int32_t>(reader->ReadShortly());
        ptr<RawTextureData> data(new RawTextureData(format, width, height, depth, mips, count));
        // Width is at least 1 by now, so a pitch of 0 means the format itself has no size: an
        // Unknown type or an out-of-range size value.
        if (data->GetMipLinePitch(0) == 0)
            throw new Exception("Pixel format has no size");
        // Memory is at most a few times the stored bytes once every image stores some; the stored bytes are
        // read before the image is allocated, so a header claiming more than the stream holds costs nothing.
        int64_t storedBytes = data->GetStoredBytes();
        // A 2 x 2 compressed texture ends here, for example, as its only block row is partial.
        if (storedBytes == 0)
            throw new Exception("Texture stores no pixel rows");
        std::vector<uint8_t> stored;
        constexpr int64_t Chunk = 1 << 20;
        while (static_cast<int64_t>(stored.size()) < storedBytes)
        {
            size_t start = stored.size();
            // Grows by at most 1 MiB before each read: 2.5 MiB takes steps of 1, 1 and 0.5 MiB.
            stored.resize(start + static_cast<size_t>(std::min(Chunk, storedBytes - static_cast<int64_t>(start))));
            reader->Read(stored.data() + start, static_cast<uint32_t>(stored.size() - start));
        }
        ptr<MemoryFile> memory = data->ZeroedMemory();
        auto pixels = static_cast<uint8_t*>(memory->GetData());
        const uint8_t* next = stored.data();
        // Spreads the packed bytes over the zeroed image. next is captured by reference so that it
        // moves on from slice to slice, and it ends exactly at the end of stored, because the
        // visited bytes add up to GetStoredBytes.
        data->ForEachStoredSlice(
            [&](size_t offset, uint32_t bytes)
            {
                std::memcpy(pixels + offset, next, bytes);
                next += bytes;
            });
        data->pixels = memory;
        return data;
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't deserialize raw texture data", error);
    }
}

void RawTextureData::Serialize(const ptr<OutputStream>& output) const
{
    try
    {
        // The file form has no room for a partial last block row: refuse rather than drop texels.
        for (int32_t mip = 0; mip < mips; ++mip)
        {
            // Checked for every mip before the first write, so a refused texture leaves the output
            // untouched. A compressed height of 16 passes with 3 mips (16, 8, 4), but a fourth of
            // height 2 is refused.
            if (GetStoredRows(mip) != GetMipRows(mip))
                throw new Exception("Compressed mip height should be a multiple of 4");
        }
        ptr<StreamWriter> writer(new StreamWriter(output));
        pixelFormat.Serialize(*writer);
        writer->WriteShortly(static_cast<uint32_t>(width));
        writer->WriteShortly(static_cast<uint32_t>(height));
        writer->WriteShortly(static_cast<uint32_t>(depth));
        writer->WriteShortly(static_cast<uint32_t>(mips));
        writer->WriteShortly(static_cast<uint32_t>(imageCount));
        auto pixelData = static_cast<const uint8_t*>(pixels->GetData());
        ForEachStoredSlice([&](size_t offset, uint32_t bytes) { writer->Write(pixelData + offset, bytes); });
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't serialize raw texture data", error);
    }
}
} // namespace Corvane::Graphics
