/*
 * Writes bytes into a MemoryStream and checks the files that ToFile makes of them. Small cases
 * cover no data, 4096 bytes and one byte more; a longer run of random pieces checks content and
 * that a file taken midway is unaffected by later writes.
 */
#include "engine/base/MemoryStream.h"
#include "engine/base/PartFile.h"
#include "engine/base/StringConversions.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace
{
using namespace Corvane;

TEST(MemoryStreamTest, ToFileGivesTheBytesWrittenSoFar)
{
    ptr<MemoryStream> fresh = new MemoryStream();
    EXPECT_EQ(fresh->ToFile()->GetSize(), 0u);

    ptr<MemoryStream> oneBlock = new MemoryStream();
    oneBlock->Write(std::string(4096, 'a').data(), 4096);
    ptr<File> block = oneBlock->ToFile();
    EXPECT_EQ(block->GetSize(), 4096u);
    EXPECT_FALSE(block.DynamicCast<PartFile>());

    ptr<MemoryStream> joined = new MemoryStream();
    joined->Write(std::string(4097, 'b').data(), 4097);
    ptr<File> file = joined->ToFile();
    EXPECT_EQ(FileToString(file), std::string(4097, 'b'));
    EXPECT_FALSE(file.DynamicCast<PartFile>());
}

TEST(MemoryStreamTest, KeepsEveryByteOfManyWritesAndLeavesEarlierFilesAlone)
{
    // The fixed seed makes each run write the same pieces, so a failure can be repeated.
    std::mt19937 random(7);
    ptr<MemoryStream> stream = new MemoryStream();
    std::string expected;
    ptr<File> early;
    std::string earlyText;
    while (expected.size() < 100000)
    {
        // Lengths run from 0 to 2999, so empty writes may occur and pieces need not line up with
        // 4096.
        std::string piece(random() % 3000, '\0');
        for (char& c : piece)
            c = char(random());
        stream->Write(piece.data(), uint32_t(piece.size()));
        expected += piece;
        // Taken once, at the first size above 5000, with writing going on afterwards.
        if (!early && expected.size() > 5000)
        {
            early = stream->ToFile();
            earlyText = expected;
        }
    }
    EXPECT_EQ(FileToString(stream->ToFile()), expected);
    EXPECT_EQ(FileToString(early), earlyText);
}
} // namespace
