#include "engine/base/FileInputStream.h"
#include "engine/base/MemoryStream.h"
#include "engine/data/BlobFileSystem.h"
#include "engine/data/Lz4DecompressStream.h"
#include "tests/engine/data/support/TestData.h"
#include "tools/pack/BlobArchiveWriter.h"
#include "tools/pack/DataPacker.h"

#include <gtest/gtest.h>

#include <random>

// Truncated and corrupted archives and streams: each either opens and decodes or raises an engine
// exception; the sanitizers catch any read or write out of bounds.
namespace
{
using namespace Corvane;

std::string SmallArchive()
{
    std::vector<Vermora::Pack::ArchiveMember> members = {
        {"Levels/a.xml", Vermora::Pack::CompressLz4BlockStream(TestData::Compressible(5000, 1), 700)},
        {"b", Vermora::Pack::CompressLz4BlockStream("")},
        {"Texts/c.txt", Vermora::Pack::CompressLz4BlockStream(TestData::Compressible(300, 2))},
    };
    ptr<MemoryStream> out(new MemoryStream());
    Vermora::Pack::WriteBlobArchive(*out, members);
    return TestData::Text(out->ToFile());
}

bool DecodeStream(const ptr<File>& bytes, uint32_t pieceSize)
{
    std::string error = TestData::ErrorOf([&] {
        ptr<Data::Lz4DecompressStream> decoder(new Data::Lz4DecompressStream(ptr<InputStream>(new FileInputStream(bytes))));
        std::string piece(pieceSize, '\0');
        while (decoder->Read(piece.data(), pieceSize) != 0)
        {
        }
    });
    return error.empty();
}

bool DecodeStream(const std::string& bytes, uint32_t pieceSize)
{
    return DecodeStream(TestData::MakeFile(bytes), pieceSize);
}

// Opens the archive and decodes every member; false when an engine exception was raised.
bool OpenAndDecodeAll(const std::string& bytes)
{
    std::string error = TestData::ErrorOf([&] {
        ptr<Data::BlobFileSystem> archive(new Data::BlobFileSystem(TestData::MakeFile(bytes)));
        std::vector<std::string> names;
        archive->GetFileNames(names);
        for (const std::string& name : names)
        {
            if (!DecodeStream(archive->LoadFile(name), 4096))
                throw new Exception("Member " + name + " does not decode");
        }
    });
    return error.empty();
}

std::string Corrupt(std::string bytes, std::mt19937& random)
{
    int changes = 1 + int(random() % 4);
    for (int i = 0; i < changes; ++i)
        bytes[random() % bytes.size()] = char(random());
    return bytes;
}
} // namespace

TEST(ArchiveFuzz, TruncatedArchivesRaiseOrOpen)
{
    std::string archive = SmallArchive();
    ASSERT_TRUE(OpenAndDecodeAll(archive));
    for (size_t size = 0; size < archive.size(); ++size)
        EXPECT_FALSE(OpenAndDecodeAll(archive.substr(0, size))) << "cut to " << size << " bytes loses the terminator";
    // Cut from the front: the offsets no longer match, but nothing reads outside the file.
    for (size_t cut = 1; cut < archive.size(); ++cut)
        OpenAndDecodeAll(archive.substr(cut));
}

TEST(ArchiveFuzz, CorruptedArchivesRaiseOrOpen)
{
    std::string archive = SmallArchive();
    std::mt19937 random(20240601);
    int opened = 0;
    for (int i = 0; i < 3000; ++i)
        opened += OpenAndDecodeAll(Corrupt(archive, random));
    EXPECT_LT(opened, 3000);
}

TEST(ArchiveFuzz, DamagedStreamsRaiseOrDecode)
{
    std::string stream = TestData::Text(Vermora::Pack::CompressLz4BlockStream(TestData::Compressible(200000, 3), 30000));
    ASSERT_TRUE(DecodeStream(stream, 4096));
    for (size_t size = 0; size < stream.size(); size += 97)
        DecodeStream(stream.substr(0, size), 4096);
    std::mt19937 random(7);
    for (int i = 0; i < 400; ++i)
        DecodeStream(Corrupt(stream, random), 1 + random() % 70000);
}
