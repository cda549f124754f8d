#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Vermora::Graphics
{
// The code points of the UTF-8 text into the buffer (cleared first). A byte that starts no sequence gives its
// own value; a sequence cut short by the end of the text ends the decoding.
void DecodeUtf8(std::string_view text, std::vector<uint32_t>& codePoints);
} // namespace Vermora::Graphics
