#pragma once

#include "engine/base/File.h"
#include "engine/base/MemoryFile.h"
#include "engine/base/ptr.h"

#include <string>
#include <string_view>

namespace Corvane
{
// Text is UTF-8 inside the engine and UTF-16 at the system's calls; invalid text raises utfcpp's errors.
std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);
// The same without raising: false, with wide unchanged, for text that is not valid UTF-8.
bool TryUtf8ToUtf16(std::string_view text, std::u16string& wide);

ptr<MemoryFile> StringToFile(std::string_view text);
std::string FileToString(const ptr<File>& file);
} // namespace Corvane
