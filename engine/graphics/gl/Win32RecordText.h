#pragma once

#include "engine/base/StringConversions.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace Corvane::Graphics
{
// A fixed-size wide text of a system record as UTF-8, ending at its first zero or at the field's end.
template <std::size_t Size> std::string RecordText(const WCHAR (&text)[Size])
{
    const WCHAR* end = std::find(text, text + Size, u'\0');
    return Utf16ToUtf8(std::u16string_view(text, static_cast<std::size_t>(end - text)));
}
} // namespace Corvane::Graphics
