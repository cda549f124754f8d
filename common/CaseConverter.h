#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Vermora
{
class GameFiles;

// Maps code points by a case-conversion file: an XML root with an "uppercase" and a "lowercase"
// child, whose texts hold partner code points at the same positions.
class CaseConverter
{
public:
    // Raises Common::Exception for a file that is not such a document or whose texts differ in length.
    CaseConverter(GameFiles& files, const std::string& name);

    // The partner of the code point, or the code point itself when it has none.
    uint32_t Convert(uint32_t codePoint) const;

private:
    std::unordered_map<uint32_t, uint32_t> map;
};
} // namespace Vermora
