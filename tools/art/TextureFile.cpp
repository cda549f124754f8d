#include "tools/art/TextureFile.h"

#include "engine/base/File.h"
#include "engine/base/MemoryStream.h"
#include "engine/base/StreamWriter.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace Vermora::Art
{
namespace
{
// The pixel format fields: uncompressed, RGBA, unsigned normalised, 32 bits a pixel.
constexpr uint32_t TypeUncompressed = 1;
constexpr uint32_t PixelRgba = 3;
constexpr uint32_t FormatUnorm = 1;
constexpr uint32_t Size32Bits = 3;

Bitmap HalfSize(const Bitmap& source)
{
    Bitmap half(std::max(source.width / 2, 1), std::max(source.height / 2, 1));
    for (int y = 0; y < half.height; ++y)
    {
        for (int x = 0; x < half.width; ++x)
        {
            int x1 = std::min(2 * x + 1, source.width - 1);
            int y1 = std::min(2 * y + 1, source.height - 1);
            for (int c = 0; c < 4; ++c)
            {
                int sum = source.At(2 * x, 2 * y)[c] + source.At(x1, 2 * y)[c] + source.At(2 * x, y1)[c] +
                          source.At(x1, y1)[c];
                half.At(x, y)[c] = uint8_t((sum + 2) / 4);
            }
        }
    }
    return half;
}
} // namespace

int MipsFor(const Bitmap& bitmap, int wanted)
{
    int mips = 1;
    for (int largest = std::max(bitmap.width, bitmap.height); largest > 1 && mips < wanted; largest /= 2)
        ++mips;
    return mips;
}

void WriteTextureFile(const Bitmap& bitmap, const std::filesystem::path& path, int mips, bool sRGB)
{
    using namespace Corvane;
    ptr<MemoryStream> stream(new MemoryStream());
    StreamWriter writer(stream);
    for (uint32_t field : {TypeUncompressed, PixelRgba, FormatUnorm, Size32Bits, uint32_t(sRGB)})
        writer.WriteShortly(field);
    writer.WriteShortly(uint32_t(bitmap.width));
    writer.WriteShortly(uint32_t(bitmap.height));
    writer.WriteShortly(0); // depth
    writer.WriteShortly(uint32_t(mips));
    writer.WriteShortly(0); // count: one texture
    Bitmap level = bitmap;
    for (int mip = 0; mip < mips; ++mip)
    {
        if (mip > 0)
            level = HalfSize(level);
        writer.Write(level.bytes.data(), uint32_t(level.bytes.size()));
    }
    ptr<File> file = stream->ToFile();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(file->GetData()), std::streamsize(file->GetSize()));
    if (!out)
        throw std::runtime_error("Can't write " + path.string());
}
} // namespace Vermora::Art
