/*
 * Writes numbers, strings and files through StreamWriter into a MemoryStream and compares the
 * exact bytes. Numbers take a variable-length form whose first byte tells the length, and each
 * table entry is also read back through StreamReader, so writer and reader are held to the same
 * format. The written count is compared with the number of bytes expected.
 */
#include "engine/base/FileInputStream.h"
#include "engine/base/MemoryStream.h"
#include "engine/base/StreamReader.h"
#include "engine/base/StreamWriter.h"
#include "engine/base/StringConversions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using namespace Corvane;

std::vector<uint8_t> Bytes(const ptr<File>& file)
{
    const auto* data = static_cast<const uint8_t*>(file->GetData());
    return std::vector<uint8_t>(data, data + file->GetSize());
}

struct ShortlyCase
{
    uint64_t value;
    std::vector<uint8_t> bytes;
};

// Most entries sit on either side of a length limit: 7 value bits fit in one byte, 14 in two, 21
// in three. For example, 300 is 0x12C, so the first byte is 0x80 with the high part 0x01, and the
// second is 0x2C. From 1ull << 49 the first byte is 0xFF and the value follows in eight bytes,
// high byte first.
const ShortlyCase ShortestForms[] = {
    {0, {0x00}},
    {5, {0x05}},
    {127, {0x7F}},
    {128, {0x80, 0x80}},
    {200, {0x80, 0xC8}},
    {300, {0x81, 0x2C}},
    {16383, {0xBF, 0xFF}},
    {16384, {0xC0, 0x40, 0x00}},
    {(1u << 21) - 1, {0xDF, 0xFF, 0xFF}},
    {1u << 21, {0xE0, 0x20, 0x00, 0x00}},
    {(1u << 28) - 1, {0xEF, 0xFF, 0xFF, 0xFF}},
    {1u << 28, {0xF0, 0x10, 0x00, 0x00, 0x00}},
    {0xFFFFFFFFu, {0xF0, 0xFF, 0xFF, 0xFF, 0xFF}},
    {1ull << 32, {0xF1, 0x00, 0x00, 0x00, 0x00}},
    {1ull << 35, {0xF8, 0x08, 0x00, 0x00, 0x00, 0x00}},
    {1ull << 42, {0xFC, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {(1ull << 49) - 1, {0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    {1ull << 49, {0xFF, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {~0ull, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
};

TEST(StreamWriterTest, WritesTheShortestFormAndReadsItBack)
{
    for (const ShortlyCase& entry : ShortestForms)
    {
        // Adds the value to any failure below, which would otherwise not tell which entry it came
        // from.
        SCOPED_TRACE(entry.value);
        ptr<MemoryStream> memory = new MemoryStream();
        StreamWriter writer(memory);
        writer.WriteShortly64(entry.value);
        EXPECT_EQ(writer.GetWrittenCount(), entry.bytes.size());
        ptr<File> file = memory->ToFile();
        EXPECT_EQ(Bytes(file), entry.bytes);

        StreamReader reader(new FileInputStream(file));
        EXPECT_EQ(reader.ReadShortly64(), entry.value);
        EXPECT_EQ(reader.GetReadCount(), entry.bytes.size());
    }
}

TEST(StreamWriterTest, ThirtyTwoBitFormIsTheSame)
{
    ptr<MemoryStream> memory = new MemoryStream();
    StreamWriter writer(memory);
    writer.WriteShortly(300);
    writer.WriteShortly(0xFFFFFFFFu);
    EXPECT_EQ(Bytes(memory->ToFile()), (std::vector<uint8_t>{0x81, 0x2C, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(StreamWriterTest, StringsAreALengthAndTheBytes)
{
    ptr<MemoryStream> memory = new MemoryStream();
    StreamWriter writer(memory);
    writer.WriteString("");
    // The literal is split because a and b are hex digits and would be taken into the escape. The
    // length counts bytes, so the two-byte character and "ab" give 4.
    writer.WriteString("\xD0\xB6" "ab");
    EXPECT_EQ(Bytes(memory->ToFile()), (std::vector<uint8_t>{0x00, 0x04, 0xD0, 0xB6, 'a', 'b'}));
}

TEST(StreamWriterTest, WriteFileWritesTheWholeFile)
{
    ptr<MemoryStream> memory = new MemoryStream();
    StreamWriter writer(memory);
    writer.WriteFile(StringToFile("whole"));
    // Five bytes for five characters: WriteFile puts no length in front, unlike WriteString.
    EXPECT_EQ(writer.GetWrittenCount(), 5u);
    EXPECT_EQ(FileToString(memory->ToFile()), "whole");
}
} // namespace
