/*
 * Checks the packing path from source folders to archive bytes. Folders are read into named byte
 * strings, data is compressed into length-prefixed LZ4 blocks, and the archive puts those streams
 * one after another with a header of names, offsets and sizes behind them. Compressed streams are
 * decoded with liblz4 and compared with their input. The folder tests use real files in the
 * temporary directory, which they clear before and after.
 */
#include "tools/pack/DataPacker.h"

#include "engine/base/FileInputStream.h"
#include "engine/base/MemoryStream.h"
#include "engine/base/StreamReader.h"
#include "tests/engine/data/support/TestData.h"
#include "tools/pack/BlobArchiveWriter.h"

#include <gtest/gtest.h>

#include <lz4.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

using namespace Vermora::Pack;
namespace fs = std::filesystem;

namespace
{
// The decoded size of every block, each decoded by liblz4 against the 64 KB before it.
std::vector<int> DecodedBlockSizes(const std::string& stream, std::string& decoded)
{
    Corvane::StreamReader reader(Corvane::ptr<Corvane::InputStream>(new Corvane::FileInputStream(TestData::MakeFile(stream))));
    std::vector<int> sizes;
    // 64 KB of zeros stand in front so that the dictionary pointer is valid from the first block
    // on; they are erased before the return.
    decoded.assign(0x10000, '\0');
    for (size_t done = 0; done < stream.size(); done = reader.GetReadCount())
    {
        std::string block(reader.ReadShortly(), '\0');
        reader.Read(block.data(), uint32_t(block.size()));
        // Each block is decoded into its own buffer and appended afterwards, because the
        // dictionary points into decoded, which appending may move.
        std::string out(MaxLz4Block, '\0');
        int size = LZ4_decompress_safe_usingDict(block.data(), out.data(), int(block.size()), int(out.size()),
            decoded.data() + decoded.size() - 0x10000, 0x10000);
        // A failed block is listed too, with its zero or negative size, so the comparison with the
        // expected sizes fails.
        sizes.push_back(size);
        if (size <= 0)
            break;
        decoded.append(out, 0, size_t(size));
    }
    decoded.erase(0, 0x10000);
    return sizes;
}
} // namespace

TEST(DataPacker, ArchiveBytesArePinned)
{
    std::string archive = TestData::Text(PackArchive({{"e", ""}, {"a", "xyz"}}));
    // The members come out sorted by name, though passed as "e", "a". The block starts with its
    // length, 4; the token 0x30 announces three literals and no match. The last four bytes hold
    // the header's length, 9, low byte first, so the header can be found from the end.
    const std::string expected = {
        // Member "a": one block of 4 compressed bytes, the three literals.
        0x04, 0x30, 'x', 'y', 'z',
        // Header: "a" at 0 with 5 bytes, "e" at 5 with none, the empty name.
        0x01, 'a', 0x00, 0x05, 0x01, 'e', 0x05, 0x00, 0x00,
        'B', 'L', 'O', 'B', 0x09, 0x00, 0x00, 0x00};
    EXPECT_EQ(archive, expected);
}

TEST(DataPacker, BlocksHoldAtMost256KBAndNeverNone)
{
    struct Case
    {
        size_t size;
        uint32_t blockSize;
        std::vector<int> blocks;
    };
    // Empty data gives no block, and an exact multiple gives no empty block at the end. For 2500
    // bytes in blocks of 1000 the last one holds the remaining 500.
    const Case cases[] = {
        {0, MaxLz4Block, {}},
        {1, MaxLz4Block, {1}},
        {2 * 0x40000, MaxLz4Block, {0x40000, 0x40000}},
        {2 * 0x40000 + 1, MaxLz4Block, {0x40000, 0x40000, 1}},
        {2500, 1000, {1000, 1000, 500}},
    };
    for (const Case& c : cases)
    {
        std::string data = TestData::Compressible(c.size, 11);
        std::string decoded;
        EXPECT_EQ(DecodedBlockSizes(TestData::Text(CompressLz4BlockStream(data, c.blockSize)), decoded), c.blocks) << c.size;
        EXPECT_EQ(decoded, data) << c.size;
    }
    EXPECT_THROW(CompressLz4BlockStream("x", 0), std::invalid_argument);
    EXPECT_THROW(CompressLz4BlockStream("x", MaxLz4Block + 1), std::invalid_argument);
}

TEST(DataPacker, RefusesNamesTheArchiveCannotHold)
{
    Corvane::ptr<Corvane::MemoryStream> out(new Corvane::MemoryStream());
    Corvane::ptr<Corvane::File> bytes = TestData::MakeFile("x");
    // The bytes are the same valid file in both calls, which leaves the names as the reason to
    // refuse. An empty name already ends the header, so no member can have it.
    EXPECT_THROW(WriteBlobArchive(*out, {{"a", bytes}, {"a", bytes}}), std::invalid_argument);
    EXPECT_THROW(WriteBlobArchive(*out, {{"", bytes}}), std::invalid_argument);
}

TEST(DataPacker, ReadsTheFolderWithoutHiddenOrExcludedFiles)
{
    fs::path folder = fs::temp_directory_path() / "vermora-pack-folder";
    // Clears what a run that stopped early may have left, since extra files would show up in the
    // result.
    fs::remove_all(folder);
    for (const char* name : {"Levels/a.xml", "Levels/.a.xml.swp", ".git/config", "RequiredFiles.txt", "top.txt", "Texts/Menu/menu_eng.xml"})
    {
        fs::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << "bytes of " << name;
    }
    fs::create_directories(folder / "Empty");

    std::vector<SourceFile> files = ReadDataFolder(folder, {"RequiredFiles.txt"});
    std::map<std::string, std::string> found;
    for (const SourceFile& file : files)
        found[file.name] = file.bytes;
    EXPECT_EQ(found, (std::map<std::string, std::string>{{"Levels/a.xml", "bytes of Levels/a.xml"},
                         {"Texts/Menu/menu_eng.xml", "bytes of Texts/Menu/menu_eng.xml"}, {"top.txt", "bytes of top.txt"}}));
    fs::remove_all(folder);
}

TEST(DataPacker, ReadsSeveralFoldersAndRefusesANameInTwo)
{
    fs::path root = fs::temp_directory_path() / "vermora-pack-folders";
    fs::remove_all(root);
    auto write = [&](const std::string& name) {
        fs::create_directories((root / name).parent_path());
        // The text keeps the data or art prefix that the packed name loses, which shows the folder
        // each file came from.
        std::ofstream(root / name, std::ios::binary) << "bytes of " << name;
    };
    write("data/Levels/a.xml");
    write("art/Sprites/gui.xml");
    write("art/Sprites/gui.png");

    std::vector<SourceFile> files = ReadDataFolders({root / "data", root / "art"}, {});
    std::map<std::string, std::string> found;
    for (const SourceFile& file : files)
        found[file.name] = file.bytes;
    EXPECT_EQ(found, (std::map<std::string, std::string>{{"Levels/a.xml", "bytes of data/Levels/a.xml"},
                         {"Sprites/gui.png", "bytes of art/Sprites/gui.png"}, {"Sprites/gui.xml", "bytes of art/Sprites/gui.xml"}}));

    write("data/Sprites/gui.xml");
    try
    {
        // Caught by hand because the message must name the clashing file. ADD_FAILURE does not end
        // the test, so the folder is still removed.
        ReadDataFolders({root / "data", root / "art"}, {});
        ADD_FAILURE() << "a name in two folders was packed";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_NE(std::string(error.what()).find("Sprites/gui.xml"), std::string::npos) << error.what();
    }
    fs::remove_all(root);
}
