/*
 * Checks the bound that PatternWork puts on the matching steps of a Lua pattern. A table pins
 * exact products for small patterns, and a second test covers huge products, low limits and
 * malformed patterns.
 */
#include "game/script/PatternWork.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace Vermora::Game::Script
{

namespace
{

struct WorkCase
{
    std::string subject;
    std::string pattern;
    bool anchored;
    // For "ab12" and "%a*" this is 5 x 2 x 3: five starts including the end, one item plus one,
    // and 0, 1 or 2 letters from the longest run.
    uint64_t work;
    const char* what;
};

// work = starts x (items + 1) x choices of each repeated item x (scans of %b and %1).
const WorkCase WorkCases[] = {
    {"ab cd", "[^%s]+", true, 6 * 2 * 2, "a negated set with a class: runs of two"},
    {"ab12", "%a*", true, 5 * 2 * 3, "a class letter"},
    {"ab12", "%A-", true, 5 * 2 * 3, "an upper-case class letter is the complement"},
    {"]]x", "[]]*", true, 4 * 2 * 3, "a ']' first in a set is a member"},
    {"a-b", "[%]a-c]?", true, 4 * 2 * 2, "ranges and escapes in a set"},
    {"xx", "^x?", true, 1 * 2 * 2, "anchored: one start"},
    {"xx", "^x?", false, 3 * 3 * 2, "gmatch takes '^' as a character"},
    {"(())", "%b()", true, 5 * 2 * 5, "a balance scans the rest"},
    {"abab", "(ab)%1", true, 5 * 6 * 5, "a back reference too"},
    {"aaa", std::string("a*\0.-.-.-", 9), true, 4 * 2 * 4, "the pattern ends at a zero byte"},
    {"aaa", "%f[%a]a+$", true, 4 * 4 * 3, "a frontier takes no choices"},
    {"abc", "(a+)()", true, 4 * 5 * 1, "captures are items"},
};

} // namespace

TEST(PatternWork, BoundsForTables)
{
    for (const WorkCase& c : WorkCases)
        EXPECT_EQ(PatternWork(c.subject, c.pattern, c.anchored, UINT64_MAX), c.work) << c.what;
}

TEST(PatternWork, EndsAboveTheLimitWithoutOverflowing)
{
    std::string subject(100000, 'a');
    std::string pattern;
    for (int i = 0; i < 200; ++i)
        pattern += ".-";
    // Each of the 200 items has 100001 choices, far beyond 64 bits in product, so the result must
    // stop at the maximum and not wrap to a small number.
    EXPECT_EQ(PatternWork(subject, pattern, true, UINT64_MAX), UINT64_MAX);
    EXPECT_GT(PatternWork(subject, pattern, true, 1000), 1000u);
    EXPECT_GT(PatternWork(subject, "a*", true, 1000), 1000u);
    // Patterns that break off midway must still be read to their end without running past it, and
    // give a nonzero bound.
    for (const char* malformed : {"[", "[^", "%", "a%", "[a-", "%b", "%f", "%f[", "(("})
        EXPECT_GT(PatternWork(subject, malformed, true, UINT64_MAX), 0u) << malformed;
}

} // namespace Vermora::Game::Script
