/*
 * Converts text between UTF-8 and UTF-16 with utfcpp, and copies bytes between strings and
 * in-memory files as they are, without checking their encoding.
 */
#include "engine/base/StringConversions.h"

#include <utf8.h>

#include <cstring>
#include <iterator>

namespace Corvane
{
std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string result;
    utf8::utf16to8(text.begin(), text.end(), std::back_inserter(result));
    return result;
}

std::u16string Utf8ToUtf16(std::string_view text)
{
    std::u16string result;
    utf8::utf8to16(text.begin(), text.end(), std::back_inserter(result));
    return result;
}

bool TryUtf8ToUtf16(std::string_view text, std::u16string& wide)
{
    // Validating first keeps the conversion from raising on malformed bytes, and wide is assigned
    // only after that.
    if (!utf8::is_valid(text.begin(), text.end()))
        return false;
    wide = Utf8ToUtf16(text);
    return true;
}

ptr<MemoryFile> StringToFile(std::string_view text)
{
    ptr<MemoryFile> file = new MemoryFile(uint32_t(text.size()));
    if (!text.empty())
        std::memcpy(file->GetData(), text.data(), text.size());
    return file;
}

std::string FileToString(const ptr<File>& file)
{
    // Empty files may have null data, so they never reach the pointer constructor.
    if (file->GetSize() == 0)
        return {};
    return std::string(static_cast<const char*>(file->GetData()), file->GetSize());
}
} // namespace Corvane
