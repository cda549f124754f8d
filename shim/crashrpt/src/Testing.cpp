/*
 * Lets a test plan one failure of the next installation. The text waits in a static optional until
 * it is taken.
 */
#include "CrashRptShimTesting.h"
#include "InstallHook.h"

#include <optional>
#include <string>

namespace
{
std::optional<std::u16string>& PlannedFailure()
{
    static std::optional<std::u16string> failure;
    return failure;
}
} // namespace

std::optional<std::u16string> TakePlannedInstallFailure()
{
    std::optional<std::u16string> failure = PlannedFailure();
    // Emptied after the copy, so one plan fails one install; planning twice before that keeps only
    // the later text.
    PlannedFailure().reset();
    return failure;
}

namespace CrashRptShim::Testing
{
void FailNextInstall(std::u16string_view text)
{
    PlannedFailure() = std::u16string(text);
}
} // namespace CrashRptShim::Testing
