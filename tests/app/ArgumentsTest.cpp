/*
 * Passes argument lists to ReadArguments and checks both of its results: the returned OpenGL
 * choice and the log line written for each argument it does not know. The log must be open before
 * the call and is closed before it is read back.
 */
#include "app/Arguments.h"

#include "common/Log.h"
#include "tests/game/support/DataFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace
{
// The arguments the log names as unknown, in order.
std::vector<std::string> LoggedUnknownArguments()
{
    // Ends logging before the file is read, so the reader sees the finished log.
    Common::CloseLog();
    const std::string prefix = "Unknown command line argument: ";
    std::vector<std::string> found;
    std::ifstream file("Log.txt", std::ios::binary);
    for (std::string line; std::getline(file, line);)
    {
        // The prefix may stand anywhere in the line, and all that follows it is kept, so the
        // leading space of " --opengl" survives the comparison.
        size_t at = line.find(prefix);
        if (at != std::string::npos)
            found.push_back(line.substr(at + prefix.size()));
    }
    return found;
}

TEST(Arguments, OnlyTheExactWordForcesOpenGlAndEveryOtherIsLogged)
{
    struct Case
    {
        std::vector<std::string> arguments;
        bool forceOpenGl;
        std::vector<std::string> logged;
    };
    // Matching is exact in case and spacing. In the fourth case the two unknown words are logged
    // in their given order, and the known one still counts although it comes last.
    const Case cases[] = {
        {{}, false, {}},
        {{"--opengl"}, true, {}},
        {{"--OpenGL"}, false, {"--OpenGL"}},
        {{"--opengl2", "x", "--opengl"}, true, {"--opengl2", "x"}},
        {{" --opengl"}, false, {" --opengl"}},
    };
    for (const Case& test : cases)
    {
        // A new folder for each pass keeps one case's log lines out of the next.
        Vermora::Testing::DataFolder folder;
        ASSERT_TRUE(Common::OpenLog("Log.txt"));
        EXPECT_EQ(Vermora::ReadArguments(test.arguments), test.forceOpenGl);
        EXPECT_EQ(LoggedUnknownArguments(), test.logged);
    }
}
} // namespace
