/*
 * Decodes the embedded icon file through an in-memory stream and registers its pixels as an icon
 * resource; an unfit format or a refused registration throws.
 */
#include "app/ProgramResources.h"

#include "app/WindowIconFile.h"
#include "engine/base/Exception.h"
#include "engine/base/FileInputStream.h"
#include "engine/base/MemoryFile.h"
#include "engine/graphics/RawTextureData.h"

#include <Win32ShimResources.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Vermora
{
void RegisterProgramResources()
{
    Corvane::ptr<Corvane::MemoryFile> file(new Corvane::MemoryFile(uint32_t(WindowIconFileSize)));
    std::copy_n(WindowIconFile, WindowIconFileSize, static_cast<uint8_t*>(file->GetData()));
    Corvane::ptr<Corvane::Graphics::RawTextureData> image =
        Corvane::Graphics::RawTextureData::Deserialize(new Corvane::FileInputStream(file));
    // Checked before the copy below, which counts on four bytes a pixel.
    if (!Corvane::Graphics::PixelFormat::IsWindowImageFormat(image->GetPixelFormat()))
        throw new Corvane::Exception("Win32 window icon must be RGBA");
    const auto* pixels = image->GetMipData(0, 0);
    // Widened to size_t before multiplying, so the product isn't formed in a narrower type. A 32
    // by 32 icon gives 4096 bytes.
    std::vector<uint8_t> rgba(pixels, pixels + size_t(image->GetWidth()) * size_t(image->GetHeight()) * 4);
    if (!Win32Shim::RegisterIconResource(ProgramIconResource, image->GetWidth(), image->GetHeight(), std::move(rgba)))
        throw new Corvane::Exception("Can't create icon");
}
} // namespace Vermora
