/*
 * Unpacks a compressed shader archive into memory once, then serves its members by number.
 */
#include "DrawEngine/PrecompiledShaders.h"

#include "engine/base/Exception.h"
#include "engine/base/MemoryStream.h"
#include "engine/data/BlobFileSystem.h"
#include "engine/data/Lz4DecompressStream.h"

#include <string>

namespace Vermora::Graphics
{
using Corvane::ptr;

PrecompiledShaders::PrecompiledShaders(const ptr<Corvane::File>& file)
{
    ptr<Corvane::Data::Lz4DecompressStream> stream(
        new Corvane::Data::Lz4DecompressStream(file));
    ptr<Corvane::MemoryStream> memory(new Corvane::MemoryStream());
    char piece[4096];
    // A read of 0 bytes ends the loop; a short piece is written at the length actually read.
    while (uint32_t read = stream->Read(piece, sizeof(piece)))
        memory->Write(piece, read);
    ptr<Corvane::File> decoded = memory->ToFile();
    try
    {
        // Opening is inside the try block, so decompression errors from the loop above pass
        // through without the added message.
        archive = new Corvane::Data::BlobFileSystem(decoded);
    }
    catch (Corvane::Exception* error)
    {
        Corvane::Exception::ExceptionWithCause("Can't load blob file system", error);
    }
}

ptr<Corvane::File> PrecompiledShaders::LoadVertexShader(int32_t index)
{
    // Index 3 names the member "/v3".
    return archive->LoadFile("/v" + std::to_string(index));
}

ptr<Corvane::File> PrecompiledShaders::LoadPixelShader(int32_t index)
{
    return archive->LoadFile("/p" + std::to_string(index));
}
} // namespace Vermora::Graphics
