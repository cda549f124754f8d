/*
 * Keeps the last error text in one static string and copies it out to callers, cut to fit their
 * buffer.
 */
#include "LastError.h"

#include <CrashRpt.h>

#include <algorithm>
#include <string>

namespace
{
std::u16string& Text()
{
    static std::u16string text = u"No error";
    return text;
}
} // namespace

void SetReporterError(std::u16string_view text)
{
    // Assigning may move the characters, so a view from ReporterError() holds only until the next
    // call here.
    Text() = text;
}

std::u16string_view ReporterError()
{
    return Text();
}

int crGetLastErrorMsg(LPWSTR buffer, UINT size)
{
    if (buffer == nullptr || size == 0)
        return -1;
    std::u16string_view text = ReporterError();
    // One unit is kept for the terminator: with size 5, "No error" is cut to "No e" and 4 is
    // answered. The check above keeps size - 1 from wrapping at 0.
    size_t count = std::min<size_t>(text.size(), size - 1);
    std::copy_n(text.begin(), count, buffer);
    buffer[count] = 0;
    return static_cast<int>(count);
}
