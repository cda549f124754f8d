/*
 * Checks the process-wide log through a temporary file of its own for each test, mostly read back
 * while the log is still open. One parser takes the lines apart and returns their texts, so
 * messages can be compared without knowing the time. The last message is kept apart from the file
 * and outlives a closed log, which is why its starting value is caught during static
 * initialization.
 */
#include "common/Exception.h"
#include "common/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <cctype>
#include <sstream>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Read before any test runs: nothing has been logged yet.
const std::string lastLineAtStart = LastLogMessage();

// The texts of the log's lines, each of which must be "\nHH:MM:SS text"; "?" for a line that isn't.
std::vector<std::string> Lines(const std::string& contents)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < contents.size())
    {
        // The newline stands before each line, not after it: "\n12:34:56 kept" gives "kept".
        if (contents[start] != '\n')
            return {"?"};
        std::size_t end = contents.find('\n', start + 1);
        std::string line = contents.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
        // The stamp takes nine characters with its space. The length is tested first, and the
        // digit loop stops looking once the stamp has failed, so a short line is never indexed
        // past its end.
        bool stamped = line.size() >= 9 && line[2] == ':' && line[5] == ':' && line[8] == ' ';
        for (std::size_t i : {0, 1, 3, 4, 6, 7})
            stamped = stamped && std::isdigit(static_cast<unsigned char>(line[i]));
        lines.push_back(stamped ? line.substr(9) : "?");
        start = end == std::string::npos ? contents.size() : end;
    }
    return lines;
}

class LogTest : public testing::Test
{
protected:
    // The random number keeps test processes that run at the same time from sharing a file.
    LogTest() : path(fs::temp_directory_path() / ("vermora-log-" + std::to_string(std::random_device()()) + ".txt"))
    {
    }
    ~LogTest() override
    {
        // Closing comes before the removal and also leaves logging off for the next test.
        Common::CloseLog();
        fs::remove(path);
    }

    // Read while the log is still open: every line must already be on disk.
    std::string Contents()
    {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    fs::path path;
};

TEST_F(LogTest, LastLineIsNothingBeforeTheFirstLine)
{
    EXPECT_EQ(lastLineAtStart, "Nothing");
}

TEST_F(LogTest, EachLineIsATimeAndTheTextAndIsOnDiskAtOnce)
{
    ASSERT_TRUE(Common::OpenLog(path.string()));
    LogMessage("Request loading of file 'a.xml'");
    // Percent signs must come through untouched; taken as a printf format, this text would read
    // arguments that don't exist.
    LogMessage("100% %s%d %n");
    EXPECT_EQ(Lines(Contents()), (std::vector<std::string>{"Request loading of file 'a.xml'", "100% %s%d %n"}));
    EXPECT_EQ(LastLogMessage(), "100% %s%d %n");
}

TEST_F(LogTest, GameExceptionsLogThemselvesWhenMade)
{
    ASSERT_TRUE(Common::OpenLog(path.string()));
    Common::Exception error("Unknown language");
    EXPECT_STREQ(error.what(), "Unknown language");
    EXPECT_EQ(Lines(Contents()), std::vector<std::string>{"Exception: Unknown language"});
    EXPECT_EQ(LastLogMessage(), "Exception: Unknown language");
}

TEST_F(LogTest, NothingHappensWhileLoggingIsOff)
{
    ASSERT_TRUE(Common::OpenLog(path.string()));
    LogMessage("kept");
    Common::CloseLog();
    LogMessage("dropped");
    Common::Exception error("also dropped");
    EXPECT_EQ(LastLogMessage(), "kept");
    EXPECT_EQ(Lines(Contents()), std::vector<std::string>{"kept"});
}

TEST_F(LogTest, UnwritablePlaceLeavesLoggingOff)
{
    // Nothing has been created at path, so the folder "no" below it is missing and the file can't
    // be opened.
    EXPECT_FALSE(Common::OpenLog((path / "no" / "Log.txt").string()));
    LogMessage("nowhere");
    // Earlier tests in the same process may have left any last message, so only the dropped text
    // is ruled out.
    EXPECT_NE(LastLogMessage(), "nowhere");
}
} // namespace
