/*
 * Decodes LZ4 block streams made by the packer or by hand and compares the bytes, the read counts
 * and the errors. A stream is a row of blocks, each preceded by its compressed size as Shortly
 * writes it, and a block's matches may reach into the output of earlier blocks. The fixture copies
 * its parameter into fromFile, Decoder picks the source from that flag, and the other helpers
 * build on Decoder, so each test body runs unchanged over both sources.
 */
#include "engine/data/Lz4DecompressStream.h"

#include "engine/base/Exception.h"
#include "engine/base/FileInputStream.h"
#include "engine/base/MemoryStream.h"
#include "engine/base/StreamWriter.h"
#include "tests/engine/data/support/TestData.h"
#include "tools/pack/DataPacker.h"

#include <gtest/gtest.h>

#include <lz4.h>

#include <string>
#include <vector>


using namespace Corvane;
using Corvane::Data::Lz4DecompressStream;

namespace
{
// Every test runs over a stream source and over a file whose blocks are read in place.
bool fromFile = false;

// The parameter is true for a file read in place and false for a stream.
class Lz4DecompressStreamTest : public testing::TestWithParam<bool>
{
protected:
    // The helpers are free functions and can't call GetParam, so the flag has to be set here
    // before a test body creates a decoder.
    void SetUp() override { fromFile = GetParam(); }
};

ptr<Lz4DecompressStream> Decoder(const std::string& stream)
{
    if (fromFile)
        return new Lz4DecompressStream(TestData::MakeFile(stream));
    return new Lz4DecompressStream(ptr<InputStream>(new FileInputStream(TestData::MakeFile(stream))));
}

// Reads until a Read returns 0. The piece is reused, so just the first count bytes of it are
// appended; the rest may be left over from an earlier read.
std::string ReadAll(Lz4DecompressStream& decoder, uint32_t pieceSize)
{
    std::string result;
    std::string piece(pieceSize, '\0');
    for (uint32_t count = decoder.Read(piece.data(), pieceSize); count != 0; count = decoder.Read(piece.data(), pieceSize))
        result.append(piece, 0, count);
    return result;
}

std::string Decode(const std::string& stream)
{
    // A piece of 100000 bytes is smaller than a full 256 KB block, so large blocks are handed out
    // over several reads.
    return ReadAll(*Decoder(stream), 100000);
}

std::string Packed(const std::string& bytes, uint32_t blockSize = Vermora::Pack::MaxLz4Block)
{
    return TestData::Text(Vermora::Pack::CompressLz4BlockStream(bytes, blockSize));
}

// Encodes a block size the way it stands in front of a block, for streams put together by hand.
std::string Shortly(uint32_t value)
{
    ptr<MemoryStream> stream = new MemoryStream();
    StreamWriter(stream).WriteShortly(value);
    return TestData::Text(stream->ToFile());
}

std::string DecodeError(const std::string& stream)
{
    // The decoded bytes are dropped; what counts is the error that ended the decoding, or "" when
    // there was none.
    return TestData::ErrorOf([&] { Decode(stream); });
}
} // namespace

TEST_P(Lz4DecompressStreamTest, DecodesWhatThePackerWrites)
{
    struct Case
    {
        size_t size;
        uint32_t blockSize;
        const char* what;
    };
    // The sizes sit on and around block boundaries: 3 * 0x40000 fills three blocks exactly, and
    // 12345 more bytes add a short fourth. With blocks of 1000 bytes, a copy from 60000 bytes back
    // reaches across about 60 blocks, so the history has to outlive many of them.
    const Case cases[] = {
        {0, Vermora::Pack::MaxLz4Block, "empty"},
        {1, Vermora::Pack::MaxLz4Block, "one byte"},
        {3 * 0x40000, Vermora::Pack::MaxLz4Block, "three blocks of exactly 256 KB"},
        {3 * 0x40000 + 12345, Vermora::Pack::MaxLz4Block, "a short last block"},
        {700000, 1000, "small blocks with matches reaching across many of them"},
        {200000, 65536, "blocks of exactly the history size"},
    };
    for (const Case& c : cases)
    {
        std::string data = TestData::Compressible(c.size, 7);
        EXPECT_EQ(Decode(Packed(data, c.blockSize)), data) << c.what;
    }
}

TEST_P(Lz4DecompressStreamTest, ReadingByteByByteEqualsOneBulkRead)
{
    std::string data = TestData::Compressible(2 * 0x40000 + 777, 3);
    std::string stream = Packed(data);
    EXPECT_EQ(ReadAll(*Decoder(stream), 1), data);
    EXPECT_EQ(ReadAll(*Decoder(stream), 4096), data);
    // Asking for 10 bytes more than there are makes the read run into the end of the source, which
    // must give a short count and not an error.
    EXPECT_EQ(ReadAll(*Decoder(stream), uint32_t(data.size() + 10)), data);
}

// Reads long enough for whole blocks decode them straight into the caller's buffer, against the
// history this read wrote before them; the next reads continue from that history.
TEST_P(Lz4DecompressStreamTest, ReadsOfManyBlocksMixWithShortOnes)
{
    std::string data = TestData::Compressible(12 * 0x40000 + 4321, 5);
    std::string stream = Packed(data);
    // Reads of 0x50000 against blocks of 0x40000 start 0x10000 further into a block each time and
    // come back to a block start after four reads. The other patterns mix reads below the history
    // size of 0x10000, exactly at it and above it with reads of several blocks.
    const std::vector<std::vector<uint32_t>> patterns = {
        {uint32_t(data.size())},
        {100, 5 * 0x40000, 7, 3 * 0x40000 + 1, 0x10000, 0x40000 + 0x10000, 1},
        {0x10000, 0x40000, 0x10000 + 0x40000, 2 * 0x40000, 0x10000 - 1, 3 * 0x40000},
        {0x50000, 0x50000, 0x50000, 0x50000, 0x50000},
    };
    for (size_t p = 0; p < patterns.size(); ++p)
    {
        ptr<Lz4DecompressStream> decoder = Decoder(stream);
        std::string result;
        // The limit of 1000 reads ends the loop even if a decoder keeps returning full counts
        // without reaching the end.
        for (size_t i = 0; result.size() < data.size() && i < 1000; ++i)
        {
            uint32_t size = patterns[p][i % patterns[p].size()];
            std::string piece(size, '\0');
            uint32_t count = decoder->Read(piece.data(), size);
            result.append(piece, 0, count);
            if (count < size)
                break;
        }
        EXPECT_EQ(result.size(), data.size()) << "pattern " << p;
        // Comparing inside EXPECT_TRUE keeps about 3 MB of text out of the message when the
        // contents differ.
        EXPECT_TRUE(result == data) << "pattern " << p;
    }
}

TEST_P(Lz4DecompressStreamTest, EndOfSourceAndEmptyBlocks)
{
    EXPECT_EQ(Decode(""), "");

    // A size of 0 ends one Read; the next Read goes on with the following block.
    std::string first = TestData::Compressible(5000, 1);
    std::string second = TestData::Compressible(3000, 2);
    ptr<Lz4DecompressStream> decoder = Decoder(Packed(first) + Shortly(0) + Packed(second));
    std::string buffer(20000, '\0');
    // The buffer has room for both blocks, so the count of 5000 shows that the zero size ended the
    // read.
    ASSERT_EQ(decoder->Read(buffer.data(), 20000), 5000u);
    EXPECT_EQ(buffer.substr(0, 5000), first);
    ASSERT_EQ(decoder->Read(buffer.data(), 20000), 3000u);
    EXPECT_EQ(buffer.substr(0, 3000), second);
    EXPECT_EQ(decoder->Read(buffer.data(), 20000), 0u);
    // The end is stable: a further read gives 0 again and doesn't raise.
    EXPECT_EQ(decoder->Read(buffer.data(), 20000), 0u);

    // A source cut inside a block size is the end of the stream.
    std::string cut = Packed(first) + Shortly(300).substr(0, 1);
    // The size 300 doesn't fit in one byte, so keeping the first byte of its encoding cuts inside
    // the number.
    EXPECT_EQ(Decode(cut), first);
}

TEST_P(Lz4DecompressStreamTest, MatchesBeforeTheStartReadZeros)
{
    // After a first block of 1000 bytes, a block whose first match reaches 60000 bytes back.
    std::string first = TestData::Compressible(1000, 5);
    // The token 0x04 means no literals and a match of 4 + 4 = 8 bytes, and the next two bytes are
    // the offset 60000, low byte first. The token 0xC0 then announces the 12 literals that end the
    // block. Just 1000 bytes were decoded before, so the match lies wholly before the start and
    // yields 8 zeros.
    std::string block = {char(0x04), char(60000 & 0xFF), char(60000 >> 8), char(0xC0)};
    block += "twelve bytes";
    std::string stream = Packed(first) + Shortly(uint32_t(block.size())) + block;
    EXPECT_EQ(Decode(stream), first + std::string(8, '\0') + "twelve bytes");
}

TEST_P(Lz4DecompressStreamTest, DamagedStreamsRaise)
{
    std::string data = TestData::Compressible(300000, 9);
    std::string stream = Packed(data);
    uint32_t firstSize = Data::Lz4DecompressStream::MaxCompressedBlock;

    // All the announced bytes are present, so the size alone is at fault. With the largest allowed
    // size in the next check, the decoder gets past the limit and fails on the missing bytes
    // instead.
    EXPECT_EQ(DecodeError(Shortly(firstSize + 1) + std::string(firstSize + 1, '\0')), "Too big block");
    EXPECT_EQ(DecodeError(Shortly(firstSize) + std::string(10, '\0')), "Can't read data");
    EXPECT_EQ(DecodeError(stream.substr(0, stream.size() - 1)), "Can't read data");
    EXPECT_EQ(DecodeError(stream.substr(0, 100)), "Can't read data");

    // A first block whose match points before the start, and one whose literals run past its end.
    std::string badOffset = {char(0x14), 'a', char(2), char(0), char(0x50), 'a', 'b', 'c', 'd', 'e'};
    EXPECT_EQ(DecodeError(Shortly(uint32_t(badOffset.size())) + badOffset), "Can't decompress LZ4 data");
    // The length is 15 + 255 + 255 + 97 = 622 literals, since 'a' is taken as the last length
    // byte, and no literal follows.
    std::string longLiterals = {char(0xF0), char(0xFF), char(0xFF), 'a'};
    EXPECT_EQ(DecodeError(Shortly(uint32_t(longLiterals.size())) + longLiterals), "Can't decompress LZ4 data");
    // A block that decodes to more than 256 KB.
    std::string big(0x40001, 'z');
    // The run of 0x40001 equal bytes is one byte over the limit but compresses to a small block,
    // so it passes the check of the compressed size and fails while decoding.
    std::string bigBlock(size_t(LZ4_compressBound(int(big.size()))), '\0');
    bigBlock.resize(size_t(LZ4_compress_default(big.data(), bigBlock.data(), int(big.size()), int(bigBlock.size()))));
    EXPECT_EQ(DecodeError(Shortly(uint32_t(bigBlock.size())) + bigBlock), "Can't decompress LZ4 data");
}

TEST_P(Lz4DecompressStreamTest, NothingIsHandedOutAfterAFailedBlock)
{
    std::string first = TestData::Compressible(70000, 4);
    std::string broken = {char(0xF0), char(0xFF), char(0xFF), 'a'};
    ptr<Lz4DecompressStream> decoder = Decoder(Packed(first) + Shortly(uint32_t(broken.size())) + broken);
    std::string buffer(70000, '\0');
    // The read takes exactly the first block, so the broken block isn't reached until the next
    // read.
    ASSERT_EQ(decoder->Read(buffer.data(), 70000), 70000u);
    EXPECT_EQ(buffer, first);
    EXPECT_EQ(TestData::ErrorOf([&] { decoder->Read(buffer.data(), 100); }), "Can't decompress LZ4 data");
    // After the failure the decoder reports the end of the stream; it neither raises again nor
    // returns bytes of the broken block.
    EXPECT_EQ(decoder->Read(buffer.data(), 100), 0u);
}

// Bool supplies false and true, and the lambda turns them into readable suffixes for the test
// names.
INSTANTIATE_TEST_SUITE_P(Sources, Lz4DecompressStreamTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "FileInPlace" : "Stream"; });
