/*
 * Builds blob archives byte by byte and checks how they open, how their members are found and
 * which operations raise. Archive lays out the data area, the header of name, offset and size
 * entries and the 8-byte terminator, and MakeFile turns the bytes into an engine file. OpenError
 * reduces an opening attempt to its error text, so that malformed and valid layouts can share one
 * table. The later tests open valid archives and look at the members themselves.
 */
#include "engine/data/BlobFileSystem.h"

#include "engine/base/Exception.h"
#include "tests/engine/data/support/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Corvane;
using Bytes = std::vector<uint8_t>;

namespace
{
// The iterator range keeps zero bytes, which a conversion from a C string would cut at.
ptr<File> MakeFile(const Bytes& bytes)
{
    return TestData::MakeFile(std::string(bytes.begin(), bytes.end()));
}

// The data area, the header, then "BLOB" and the header size.
Bytes Archive(const Bytes& data, const Bytes& header)
{
    Bytes bytes = data;
    bytes.insert(bytes.end(), header.begin(), header.end());
    uint32_t size = uint32_t(header.size());
    // The size goes out lowest byte first, so a header of 5 bytes ends the archive with 05 00 00
    // 00.
    bytes.insert(bytes.end(), {0x42, 0x4C, 0x4F, 0x42, uint8_t(size), uint8_t(size >> 8), uint8_t(size >> 16), uint8_t(size >> 24)});
    return bytes;
}

// The error chain of opening the bytes, or "" when they open.
std::string OpenError(const Bytes& bytes)
{
    return TestData::ErrorOf([&] { ptr<Data::BlobFileSystem> archive(new Data::BlobFileSystem(MakeFile(bytes))); });
}
} // namespace

TEST(BlobFileSystem, OpeningChecksEveryBound)
{
    struct Case
    {
        Bytes bytes;
        const char* error;
    };
    const std::string prefix = "Can't load blob file system BECAUSE ";
    // The smallest archive that opens is 9 bytes: a header holding one zero, which is the ending
    // empty name, and the terminator. Changing one thing at a time from there gives the
    // neighbouring errors: 7 bytes can't hold a terminator, a header size of 0 leaves no ending
    // name to read, and a size of 2 asks for more than the one byte in front of the terminator.
    const Case cases[] = {
        {{0, 0x42, 0x4C, 0x4F, 0x42, 1, 0}, "Can't read terminator"},
        {{}, "Can't read terminator"},
        {{0x42, 0x4C, 0x4F, 0x42, 0, 0, 0, 0}, "Can't read data"},
        {{0, 0x42, 0x4C, 0x4F, 0x42, 1, 0, 0, 0}, ""},
        {{0, 0x42, 0x4F, 0x4C, 0x42, 1, 0, 0, 0}, "Invalid magic"},
        {{0, 0x42, 0x4C, 0x4F, 0x42, 2, 0, 0, 0}, "Can't read header"},
        {{0, 0x42, 0x4C, 0x4F, 0x42, 0xFF, 0xFF, 0xFF, 0xFF}, "Can't read header"},
        // Header without its ending empty name.
        {Archive({'x'}, {1, 'a', 0, 1}), "Can't read data"},
        // Data of 4 bytes: 1 + 3 ends exactly at the end of the data, 1 + 4 one byte past it.
        {Archive({'a', 'b', 'c', 'd'}, {1, 'm', 1, 3, 0}), ""},
        {Archive({'a', 'b', 'c', 'd'}, {1, 'm', 1, 4, 0}), "Can't read file m"},
        {Archive({'a', 'b', 'c', 'd'}, {1, 'm', 4, 0, 0}), ""},
        {Archive({'a', 'b', 'c', 'd'}, {1, 'm', 5, 0, 0}), "Can't read file m"},
        // The header's own bytes are not member data.
        {Archive({'a'}, {1, 'm', 0, 2, 0}), "Can't read file m"},
        {Archive({}, {1, 'm', 0xF1, 0, 0, 0, 0, 0, 0}), "Can't read shortly because number is too big"},
        {Archive({'a'}, {1, 'm', 0, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0}), "Can't read file m"},
        // A name length running past the header.
        {Archive({}, {9, 'm', 0}), "Can't read data"},
    };
    for (const Case& c : cases)
    {
        // An empty error stands for an archive that opens, so it gets no prefix.
        std::string expected = *c.error ? prefix + c.error : "";
        EXPECT_EQ(OpenError(c.bytes), expected) << "archive of " << c.bytes.size() << " bytes";
    }
}

TEST(BlobFileSystem, MembersAreWindowsIntoTheArchive)
{
    // Two members in reverse order of their data, a repeated name, and ignored bytes after the end.
    Bytes bytes = Archive({'h', 'e', 'l', 'l', 'o', 'w', 'o', 'r', 'm'},
        {5, 'L', 'e', 'v', '/', 'a', 5, 4, 4, 'D', 'a', 't', 'a', 0, 5, 4, 'D', 'a', 't', 'a', 1, 3, 0, 0x7E, 0x7E});
    // The file stays in a variable because the address check below needs the start of its data.
    ptr<File> archiveFile = MakeFile(bytes);
    ptr<Data::BlobFileSystem> archive = new Data::BlobFileSystem(archiveFile);

    ptr<File> worm = archive->TryLoadFile("Lev/a");
    ASSERT_TRUE(worm);
    EXPECT_EQ(TestData::Text(worm), "worm");
    EXPECT_EQ(worm->GetData(), static_cast<const uint8_t*>(archiveFile->GetData()) + 5) << "no copy";
    // The first Data entry covers offset 0, size 5, "hello"; the second covers offset 1, size 3,
    // "ell", and replaces it.
    EXPECT_EQ(TestData::Text(archive->LoadFile("Data")), "ell") << "the later entry wins";

    EXPECT_FALSE(archive->TryLoadFile("lev/a")) << "names are compared byte for byte";
    EXPECT_FALSE(archive->TryLoadFile("Lev\\a"));
    EXPECT_FALSE(archive->TryLoadFile("/Lev/a"));

    std::vector<std::string> names;
    archive->GetFileNames(names);
    // Sorting keeps the comparison independent of the order in which the names are returned. The
    // repeated name appears once.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Data", "Lev/a"}));
}

TEST(BlobFileSystem, MissingNamesAndUnsupportedOperations)
{
    // This archive has no members, so any name is missing. LoadFile raises for it, where
    // TryLoadFile above returns a null pointer.
    ptr<Data::BlobFileSystem> archive = new Data::BlobFileSystem(MakeFile({0, 0x42, 0x4C, 0x4F, 0x42, 1, 0, 0, 0}));
    EXPECT_EQ(TestData::ErrorOf([&] { archive->LoadFile("a.xml"); }), "Can't load file a.xml");
    EXPECT_EQ(TestData::ErrorOf([&] { archive->SaveFile(MakeFile({1}), "a.xml"); }), "Saving files in this filesystem is not supported");
}
