#include "tools/art/TextureFile.h"

#include "engine/base/File.h"
#include "engine/base/MemoryStream.h"
#include "engine/base/MemoryFile.h"
#include "engine/graphics/RawTextureData.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace Vermora::Art
{
namespace
{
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
    using Graphics::PixelFormat;
    std::vector<Bitmap> levels{bitmap};
    size_t bytes = bitmap.bytes.size();
    for (int mip = 1; mip < mips; ++mip)
    {
        levels.push_back(HalfSize(levels.back()));
        bytes += levels.back().bytes.size();
    }
    ptr<MemoryFile> pixels(new MemoryFile(uint32_t(bytes)));
    uint8_t* at = static_cast<uint8_t*>(pixels->GetData());
    for (const Bitmap& level : levels)
        at = std::copy(level.bytes.begin(), level.bytes.end(), at);
    PixelFormat format(PixelFormat::Pixel::RGBA, PixelFormat::Format::Unorm, PixelFormat::Size::Bits32, sRGB);
    ptr<Graphics::RawTextureData> texture(
        new Graphics::RawTextureData(pixels, format, bitmap.width, bitmap.height, 0, mips, 0));
    ptr<MemoryStream> stream(new MemoryStream());
    texture->Serialize(stream);
    ptr<File> file = stream->ToFile();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(file->GetData()), std::streamsize(file->GetSize()));
    if (!out)
        throw std::runtime_error("Can't write " + path.string());
}
} // namespace Vermora::Art
