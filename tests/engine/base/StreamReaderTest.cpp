/*
 * Feeds hand-written bytes to StreamReader and checks the decoded numbers, strings and byte
 * counts. The variable-length numbers carry their size in the leading bits of the first byte, and
 * strings use such a number as their length. StreamReader raises an error when data runs out,
 * whereas the plain InputStream Skip, tested at the end, returns a shorter count.
 */
#include "engine/base/Exception.h"
#include "engine/base/FileInputStream.h"
#include "engine/base/StreamReader.h"
#include "engine/base/StringConversions.h"
#include "tests/engine/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace Corvane;

ptr<StreamReader> ReaderOf(const std::vector<uint8_t>& bytes)
{
    return new StreamReader(new FileInputStream(StringToFile(std::string(bytes.begin(), bytes.end()))));
}

using Corvane::Testing::ErrorOf;

TEST(StreamReaderTest, AcceptsEveryLegalForm)
{
    struct Case
    {
        std::vector<uint8_t> bytes;
        uint64_t value;
    };
    // Longer forms than needed are accepted. In 0x80 0x05 the leading bits 10 announce one more
    // byte, and the remaining 14 bits hold 5, although 5 would fit in a single byte. 0xFE is
    // followed by seven value bytes and 0xFF by eight.
    const Case cases[] = {
        {{0x80, 0x05}, 5},
        {{0xC0, 0x00, 0x05}, 5},
        {{0xF0, 0x00, 0x00, 0x00, 0x7F}, 127},
        {{0xFE, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07}, 0x01020304050607},
        {{0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}, 1},
    };
    for (const Case& entry : cases)
    {
        ptr<StreamReader> reader = ReaderOf(entry.bytes);
        EXPECT_EQ(reader->ReadShortly64(), entry.value);
        EXPECT_EQ(reader->GetReadCount(), entry.bytes.size());
    }
}

TEST(StreamReaderTest, FaultyNumbersRaise)
{
    EXPECT_EQ(ErrorOf([] { ReaderOf({})->ReadShortly64(); }), "Can't read data");
    EXPECT_EQ(ErrorOf([] { ReaderOf({0xF0, 0x01, 0x02})->ReadShortly64(); }), "Can't read data");
    EXPECT_EQ(ErrorOf([] { ReaderOf({0xFF, 0x00})->ReadShortly64(); }), "Can't read data");
    // 0xF1 puts a 1 above the four following bytes, giving 1 << 32, one more than ReadShortly can
    // return; the line below reads the largest value that fits.
    EXPECT_EQ(ErrorOf([] { ReaderOf({0xF1, 0x00, 0x00, 0x00, 0x00})->ReadShortly(); }),
              "Can't read shortly because number is too big");
    EXPECT_EQ(ReaderOf({0xF0, 0xFF, 0xFF, 0xFF, 0xFF})->ReadShortly(), 0xFFFFFFFFu);
}

TEST(StreamReaderTest, ReadsStrings)
{
    ptr<StreamReader> reader = ReaderOf({0x00, 0x03, 'a', 'b', 'c'});
    EXPECT_EQ(reader->ReadString(), "");
    EXPECT_EQ(reader->ReadString(), "abc");
    EXPECT_EQ(ErrorOf([] { ReaderOf({0x04, 'a', 'b'})->ReadString(); }), "Can't read data");
    // The length claims 4294967295 bytes with one present, and must end in the ordinary read
    // error.
    EXPECT_EQ(ErrorOf([] { ReaderOf({0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 'a'})->ReadString(); }), "Can't read data");
}

TEST(StreamReaderTest, ReadsAndSkipsExactCounts)
{
    ptr<StreamReader> reader = ReaderOf({1, 2, 3, 4, 5});
    uint8_t two[2];
    EXPECT_EQ(reader->Read(two, 2), 2u);
    EXPECT_EQ(reader->Skip(2), 2u);
    // Skipped bytes are not counted: two were read and two skipped, which leaves one and makes the
    // next read of two fail.
    EXPECT_EQ(reader->GetReadCount(), 2u);
    EXPECT_EQ(ErrorOf([&] { reader->Read(two, 2); }), "Can't read data");
    EXPECT_EQ(ErrorOf([] { ReaderOf({1, 2, 3})->Skip(4); }), "Not enough data to skip");
}

TEST(InputStreamTest, DefaultSkipStopsAtTheEnd)
{
    ptr<FileInputStream> stream = new FileInputStream(StringToFile(std::string(10000, 'x')));
    EXPECT_EQ(stream->Skip(9000), 9000u);
    // Only 1000 of the 10000 bytes are left after the first skip; at the end the result is 0 and
    // no error.
    EXPECT_EQ(stream->Skip(5000), 1000u);
    EXPECT_EQ(stream->Skip(1), 0u);
}

// Overrides Read alone, so Skip is the inherited one, which works by reading.
class FailingStream : public InputStream
{
public:
    uint32_t Read(void*, uint32_t) override { throw new Exception("broken"); }
};

TEST(InputStreamTest, DefaultSkipWrapsAReadError)
{
    EXPECT_EQ(ErrorOf([] { ptr<InputStream>(new FailingStream())->Skip(1); }),
              "Can't skip data in input stream BECAUSE broken");
}
} // namespace
