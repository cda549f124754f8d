#include "common/CunningFileSystem.h"

#include "engine/base/Exception.h"
#include "engine/base/FileInputStream.h"
#include "engine/base/MemoryStream.h"
#include "engine/data/Lz4DecompressStream.h"

namespace Vermora
{
namespace
{
constexpr uint32_t PieceSize = 4096;

Corvane::ptr<Corvane::File> DecodeMember(const Corvane::ptr<Corvane::File>& member)
{
    Corvane::ptr<Corvane::Data::Lz4DecompressStream> decoder =
        new Corvane::Data::Lz4DecompressStream(new Corvane::FileInputStream(member));
    Corvane::ptr<Corvane::MemoryStream> decoded = new Corvane::MemoryStream();
    uint8_t piece[PieceSize];
    for (uint32_t count = decoder->Read(piece, PieceSize); count != 0; count = decoder->Read(piece, PieceSize))
        decoded->Write(piece, count);
    return decoded->ToFile();
}
} // namespace

CunningFileSystem::CunningFileSystem(const Corvane::ptr<Corvane::FileSystem>& folder, const Corvane::ptr<Corvane::Data::BlobFileSystem>& archive)
    : folder(folder)
    , archive(archive)
{
}

Corvane::ptr<Corvane::File> CunningFileSystem::LoadFile(const std::string& name)
{
    Corvane::ptr<Corvane::File> file = TryLoadFile(name);
    if (!file)
        throw new Corvane::Exception("Failed to load file " + name);
    return file;
}

Corvane::ptr<Corvane::File> CunningFileSystem::TryLoadFile(const std::string& name)
{
    if (archive)
    {
        if (Corvane::ptr<Corvane::File> member = archive->TryLoadFile(name))
            return DecodeMember(member);
    }
    if (folder)
        return folder->TryLoadFile(name);
    return nullptr;
}
} // namespace Vermora
