#include "engine/base/FileInputStream.h"
#include "engine/base/MemoryStream.h"
#include "engine/data/BlobFileSystem.h"
#include "engine/data/Lz4DecompressStream.h"
#include "tests/engine/data/support/TestData.h"
#include "tools/pack/BlobArchiveWriter.h"
#include "tools/pack/DataPacker.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

// Truncated and corrupted archives and streams: each either opens and decodes or raises an engine
// exception; what opens stays inside its file and what decodes from a cut stream is a prefix of
// the original. The sanitizers also catch any read or write out of bounds.
namespace
{
using namespace Corvane;

const std::map<std::string, std::string>& Contents()
{
    static const std::map<std::string, std::string> contents = {
        {"Levels/a.xml", TestData::Compressible(5000, 1)},
        {"b", ""},
        {"Texts/c.txt", TestData::Compressible(300, 2)},
    };
    return contents;
}

std::string SmallArchive()
{
    std::vector<Vermora::Pack::ArchiveMember> members = {
        {"Levels/a.xml", Vermora::Pack::CompressLz4BlockStream(Contents().at("Levels/a.xml"), 700)},
        {"b", Vermora::Pack::CompressLz4BlockStream("")},
        {"Texts/c.txt", Vermora::Pack::CompressLz4BlockStream(Contents().at("Texts/c.txt"))},
    };
    ptr<MemoryStream> out(new MemoryStream());
    Vermora::Pack::WriteBlobArchive(*out, members);
    return TestData::Text(out->ToFile());
}

bool DecodeWith(const ptr<Data::Lz4DecompressStream>& decoder, uint32_t pieceSize, std::string& decoded)
{
    decoded.clear();
    std::string error = TestData::ErrorOf([&] {
        std::string piece(pieceSize, '\0');
        while (uint32_t count = decoder->Read(piece.data(), pieceSize))
        {
            ASSERT_LE(count, pieceSize);
            decoded.append(piece, 0, count);
        }
    });
    return error.empty();
}

// Decodes in pieces of the given size into decoded, as far as it goes; false when an engine
// exception ended it. Reading the blocks in place gives the same bytes and the same outcome.
bool DecodeStream(const ptr<File>& bytes, uint32_t pieceSize, std::string& decoded)
{
    bool decodes = DecodeWith(new Data::Lz4DecompressStream(ptr<InputStream>(new FileInputStream(bytes))), pieceSize, decoded);
    std::string inPlace;
    EXPECT_EQ(DecodeWith(new Data::Lz4DecompressStream(bytes), pieceSize, inPlace), decodes);
    EXPECT_EQ(inPlace, decoded);
    return decodes;
}

bool DecodeStream(const std::string& bytes, uint32_t pieceSize, std::string& decoded)
{
    return DecodeStream(TestData::MakeFile(bytes), pieceSize, decoded);
}

bool IsPrefix(const std::string& part, const std::string& whole)
{
    return part.size() <= whole.size() && whole.compare(0, part.size(), part) == 0;
}

struct Opened
{
    bool ok = false;
    std::map<std::string, std::string> decoded; // the members that decoded
};

// Opens the archive and decodes every member; each member's bytes must lie inside the archive.
Opened OpenAndDecodeAll(const std::string& bytes)
{
    Opened opened;
    ptr<File> file = TestData::MakeFile(bytes);
    std::string error = TestData::ErrorOf([&] {
        ptr<Data::BlobFileSystem> archive(new Data::BlobFileSystem(file));
        std::vector<std::string> names;
        archive->GetFileNames(names);
        const char* begin = static_cast<const char*>(file->GetData());
        for (const std::string& name : names)
        {
            ptr<File> member = archive->LoadFile(name);
            const char* data = static_cast<const char*>(member->GetData());
            if (member->GetSize() != 0)
            {
                EXPECT_TRUE(data >= begin && data + member->GetSize() <= begin + file->GetSize())
                    << "member " << name << " reaches outside the archive";
            }
            std::string decoded;
            if (!DecodeStream(member, 4096, decoded))
                throw new Exception("Member " + name + " does not decode");
            opened.decoded[name] = decoded;
        }
    });
    opened.ok = error.empty();
    return opened;
}

std::string Corrupt(std::string bytes, std::mt19937& random, size_t end)
{
    int changes = 1 + int(random() % 4);
    for (int i = 0; i < changes; ++i)
        bytes[random() % end] = char(random());
    return bytes;
}
} // namespace

TEST(ArchiveFuzz, TruncatedArchivesRaiseOrOpen)
{
    std::string archive = SmallArchive();
    Opened whole = OpenAndDecodeAll(archive);
    ASSERT_TRUE(whole.ok);
    EXPECT_EQ(whole.decoded, Contents());
    for (size_t size = 0; size < archive.size(); ++size)
        EXPECT_FALSE(OpenAndDecodeAll(archive.substr(0, size)).ok) << "cut to " << size << " bytes loses the terminator";
    // Cut from the front: the offsets no longer match, but nothing reaches outside the file.
    for (size_t cut = 1; cut < archive.size(); ++cut)
        OpenAndDecodeAll(archive.substr(cut));
}

TEST(ArchiveFuzz, CorruptedArchivesRaiseOrOpen)
{
    std::string archive = SmallArchive();
    std::mt19937 random(20240601);
    int opened = 0;
    for (int i = 0; i < 3000; ++i)
        opened += OpenAndDecodeAll(Corrupt(archive, random, archive.size())).ok;
    EXPECT_LT(opened, 3000);
    EXPECT_GT(opened, 0) << "damage to a member's bytes alone can still decode";
    // The last 8 bytes are the terminator: any change to its magic refuses the archive.
    for (size_t at = archive.size() - 8; at < archive.size() - 4; ++at)
    {
        std::string damaged = archive;
        damaged[at] = char(damaged[at] ^ 0x20);
        EXPECT_FALSE(OpenAndDecodeAll(damaged).ok) << "magic byte " << at;
    }
}

TEST(ArchiveFuzz, DamagedStreamsRaiseOrDecode)
{
    std::string original = TestData::Compressible(200000, 3);
    std::string stream = TestData::Text(Vermora::Pack::CompressLz4BlockStream(original, 30000));
    std::string decoded;
    ASSERT_TRUE(DecodeStream(stream, 4096, decoded));
    EXPECT_EQ(decoded, original);
    // A cut stream decodes to a prefix of the original before it raises, never to other bytes.
    int raised = 0;
    for (size_t size = 0; size < stream.size(); size += 97)
    {
        raised += !DecodeStream(stream.substr(0, size), 4096, decoded);
        EXPECT_TRUE(IsPrefix(decoded, original)) << "cut to " << size;
        EXPECT_LT(decoded.size(), original.size()) << "cut to " << size;
    }
    EXPECT_GT(raised, 0);
    std::mt19937 random(7);
    for (int i = 0; i < 400; ++i)
    {
        uint32_t pieceSize = i % 2 == 0 ? 1 + random() % 70000 : 0x40000 + random() % 0x100000;
        DecodeStream(Corrupt(stream, random, stream.size()), pieceSize, decoded);
        EXPECT_LE(decoded.size(), original.size() + 30000) << "no more than the blocks declare";
    }
}
