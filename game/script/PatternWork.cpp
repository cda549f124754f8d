#include "game/script/PatternWork.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Vermora::Game::Script
{

namespace
{

constexpr char Escape = '%';

// The product, or UINT64_MAX where it would not fit.
uint64_t Times(uint64_t a, uint64_t b)
{
    return a != 0 && b > UINT64_MAX / a ? UINT64_MAX : a * b;
}

// The string library's class letters, the upper-case ones their complements; any other
// escaped character stands for itself.
bool MatchesEscape(unsigned char c, char letter)
{
    bool matches = false;
    switch (std::tolower(static_cast<unsigned char>(letter)))
    {
    case 'a': matches = std::isalpha(c); break;
    case 'c': matches = std::iscntrl(c); break;
    case 'd': matches = std::isdigit(c); break;
    case 'l': matches = std::islower(c); break;
    case 'p': matches = std::ispunct(c); break;
    case 's': matches = std::isspace(c); break;
    case 'u': matches = std::isupper(c); break;
    case 'w': matches = std::isalnum(c); break;
    case 'x': matches = std::isxdigit(c); break;
    case 'z': matches = c == 0; break;
    default: return c == static_cast<unsigned char>(letter);
    }
    return std::isupper(static_cast<unsigned char>(letter)) ? !matches : matches;
}

// item is "[...]" with its brackets, as far as the pattern holds it.
bool MatchesSet(unsigned char c, std::string_view item)
{
    size_t at = 1;
    size_t end = item.size() > 1 && item.back() == ']' ? item.size() - 1 : item.size();
    bool negated = at < end && item[at] == '^';
    if (negated)
        ++at;
    bool matches = false;
    while (at < end)
    {
        if (item[at] == Escape && at + 1 < end)
        {
            matches |= MatchesEscape(c, item[at + 1]);
            at += 2;
        }
        else if (at + 2 < end && item[at + 1] == '-')
        {
            matches |= static_cast<unsigned char>(item[at]) <= c && c <= static_cast<unsigned char>(item[at + 2]);
            at += 3;
        }
        else
        {
            matches |= static_cast<unsigned char>(item[at]) == c;
            ++at;
        }
    }
    return negated ? !matches : matches;
}

bool MatchesItem(unsigned char c, std::string_view item)
{
    if (item[0] == '.')
        return true;
    if (item[0] == Escape)
        return item.size() > 1 && MatchesEscape(c, item[1]);
    if (item[0] == '[')
        return MatchesSet(c, item);
    return static_cast<unsigned char>(item[0]) == c;
}

// Where the single-character item at start ends: "%x", "[...]" (a ']' first in the set is
// one of its members) or one character.
size_t ItemEnd(std::string_view pattern, size_t start)
{
    size_t at = start + 1;
    if (pattern[start] == Escape)
        return std::min(at + 1, pattern.size());
    if (pattern[start] != '[')
        return at;
    if (at < pattern.size() && pattern[at] == '^')
        ++at;
    do
    {
        if (at >= pattern.size())
            return pattern.size();
        if (pattern[at++] == Escape && at < pattern.size())
            ++at;
    } while (at < pattern.size() && pattern[at] != ']');
    return std::min(at + 1, pattern.size());
}

uint64_t LongestRun(std::string_view subject, std::string_view item)
{
    std::array<bool, 256> member{};
    for (size_t c = 0; c < member.size(); ++c)
        member[c] = MatchesItem(static_cast<unsigned char>(c), item);
    uint64_t longest = 0;
    uint64_t run = 0;
    for (char c : subject)
    {
        run = member[static_cast<unsigned char>(c)] ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// One element of a pattern: a single-character item, repeated or not, or a capture, anchor,
// frontier, balance or back reference.
struct Element
{
    std::string_view item;
    // '*', '+', '-' or '?' on a repeated item, else 0.
    char repetition = 0;
    // A balance or back reference, which may scan the rest of the subject.
    bool scans = false;
};

// Walks the elements as the string library's matcher reads them, allocating nothing.
class Elements
{
public:
    Elements(std::string_view pattern, size_t start) : pattern(pattern), at(start) {}

    bool Next(Element& element)
    {
        if (at >= pattern.size())
            return false;
        element = {};
        char c = pattern[at];
        char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        if (c == '(' || c == ')' || (c == '$' && at + 1 == pattern.size()))
            at += c == '(' && next == ')' ? 2 : 1;
        else if (c == Escape && (next == 'b' || std::isdigit(static_cast<unsigned char>(next))))
        {
            element.scans = true;
            at = std::min(at + (next == 'b' ? 4 : 2), pattern.size());
        }
        else if (c == Escape && next == 'f')
            at = at + 2 < pattern.size() ? ItemEnd(pattern, at + 2) : pattern.size();
        else
        {
            size_t end = ItemEnd(pattern, at);
            char repetition = end < pattern.size() ? pattern[end] : '\0';
            element.item = pattern.substr(at, end - at);
            if (repetition == '*' || repetition == '+' || repetition == '-' || repetition == '?')
            {
                element.repetition = repetition;
                ++end;
            }
            at = end;
        }
        return true;
    }

private:
    std::string_view pattern;
    size_t at;
};

} // namespace

uint64_t PatternWork(std::string_view subject, std::string_view pattern, bool anchored, uint64_t limit)
{
    // The matcher reads a pattern up to its first zero byte.
    pattern = pattern.substr(0, pattern.find('\0'));
    uint64_t length = subject.size();
    bool fromStart = anchored && !pattern.empty() && pattern[0] == '^';
    uint64_t starts = fromStart ? 1 : length + 1;
    size_t first = fromStart ? 1 : 0;
    uint64_t items = 1;
    uint64_t scans = 1;
    uint64_t repeated = 0;
    Element element;
    for (Elements elements(pattern, first); elements.Next(element);)
    {
        ++items;
        repeated += element.repetition != 0;
        if (element.scans)
            scans = Times(scans, length + 1);
    }
    uint64_t work = Times(Times(starts, items), scans);
    // Finding the runs takes one pass over the subject for each repeated item.
    uint64_t passes = Times(repeated, length);
    if (passes > limit)
        return passes;
    for (Elements elements(pattern, first); work <= limit && elements.Next(element);)
    {
        if (element.repetition == 0)
            continue;
        uint64_t run = LongestRun(subject, element.item);
        uint64_t choices = element.repetition == '?' ? (run > 0 ? 2 : 1)
                           : element.repetition == '+' ? std::max<uint64_t>(run, 1)
                                                       : run + 1;
        work = Times(work, choices);
    }
    return work;
}

} // namespace Vermora::Game::Script
