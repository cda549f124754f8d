#pragma once

// Test hook of the crash reporter: an installation that fails. Harmless when unused.

#include <string_view>

namespace CrashRptShim::Testing
{
// The next crInstall fails with this text.
void FailNextInstall(std::u16string_view text);
} // namespace CrashRptShim::Testing
