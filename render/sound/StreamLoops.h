#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tinyxml2
{
class XMLDocument;
}

namespace Vermora
{
struct StreamLoop
{
    uint64_t begin = 0; // byte positions in the decoded audio
    uint64_t end = 0;
    int32_t repeat = 0; // jumps back; 0 or less means forever
    int32_t playCounter = 0;
};

struct StreamLoops
{
    std::vector<StreamLoop> loops;
    bool repeatAll = false;
};

// The loop description: root "loops" with "repeat-all" exactly "true", then the first "loop"
// element and every later sibling. Raises the loop format error naming the path when the root is
// missing or a loop lacks "begin", "end" or "repeat".
StreamLoops ReadStreamLoops(const tinyxml2::XMLDocument& document, const std::string& path);
} // namespace Vermora
