/*
 * Loads a serialized texture and returns its top mip as plain RGBA. The file is read whole into
 * memory, deserialized by the engine, then decompressed or copied into a bitmap. Failures of
 * either kind, standard or engine exceptions, leave the file reader as a std::runtime_error that
 * names the path.
 */
#include "tools/art/TextureReader.h"

#include "tools/art/BlockCompression.h"

#include "engine/base/Exception.h"
#include "engine/base/FileInputStream.h"
#include "engine/base/MemoryFile.h"
#include "engine/graphics/RawTextureData.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace Vermora::Art
{
Bitmap ToBitmap(const Corvane::Graphics::RawTextureData& texture)
{
    using Corvane::Graphics::PixelFormat;
    const PixelFormat& format = texture.GetPixelFormat();
    if (format.type == PixelFormat::Compressed)
        return DecompressBlocks(texture.GetMipData(0, 0), texture.GetWidth(), texture.GetHeight(),
                                PixelFormat::Compression(format.pixel));
    // Only the channel layout is checked here; the copy below takes the texels byte for byte.
    if (format.pixel != int32_t(PixelFormat::Pixel::RGBA))
        throw std::runtime_error("The texture is not RGBA");
    // A height of 0 is taken as a single row.
    Bitmap bitmap(texture.GetWidth(), std::max(texture.GetHeight(), 1));
    std::memcpy(bitmap.bytes.data(), texture.GetMipData(0, 0), bitmap.bytes.size());
    return bitmap;
}

Bitmap ReadTextureFile(const std::filesystem::path& path)
{
    using namespace Corvane;
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that can't be opened sets the fail bit without end-of-file, so it is caught here
    // before its empty contents are parsed.
    if (!in.good() && !in.eof())
        throw std::runtime_error("Can't read " + path.string());
    ptr<MemoryFile> file(new MemoryFile(uint32_t(bytes.size())));
    std::memcpy(file->GetData(), bytes.data(), bytes.size());
    try
    {
        ptr<Graphics::RawTextureData> texture =
            Graphics::RawTextureData::Deserialize(ptr<InputStream>(new FileInputStream(file)));
        return ToBitmap(*texture);
    }
    catch (const std::runtime_error& error)
    {
        throw std::runtime_error(path.string() + ": " + error.what());
    }
    catch (Exception* error)
    {
        ptr<Exception> owned = ptr<Exception>::FromRaw(error);
        std::ostringstream text;
        owned->PrintStack(text);
        throw std::runtime_error(path.string() + ": " + text.str());
    }
}
} // namespace Vermora::Art
