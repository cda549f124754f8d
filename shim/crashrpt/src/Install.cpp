/*
 * Sets up and takes down the crash reporter, whose state is the one record that Reporter()
 * answers. Installing copies the caller's strings into fixed buffers, then hooks the signal
 * handlers, and marks the state installed last, so those strings need not outlive the call. Both
 * calls answer 0 for success and 1 for failure, and a failure leaves its reason as the last error
 * text.
 */
#include "CrashHandler.h"
#include "InstallHook.h"
#include "LastError.h"
#include "ReporterState.h"

namespace
{
// A null text counts as empty and succeeds; false means that the text did not fit.
bool CopyText(const char16_t* text, FixedText<NameCapacity>& into)
{
    into.Clear();
    return text == nullptr || into.AppendUtf16(text);
}

// Zero counts are enough to forget files and properties, because the report loops stop at the
// counts.
void Reset(ReporterState& state)
{
    state.installed = false;
    state.appName.Clear();
    state.appVersion.Clear();
    state.url.Clear();
    state.saveDir.Clear();
    state.fileCount = 0;
    state.propertyCount = 0;
    state.callback = nullptr;
    state.userParam = nullptr;
}
} // namespace

int crInstall(const CR_INSTALL_INFO* info)
{
    ReporterState& state = Reporter();
    // Taken before the other checks, so a planned failure is used up even when the reporter is
    // already installed.
    if (auto failure = TakePlannedInstallFailure())
    {
        SetReporterError(*failure);
        return 1;
    }
    if (state.installed)
        return Fail(u"The crash reporter is already installed.");
    if (info == nullptr || info->cb != sizeof(CR_INSTALL_INFO) || info->pszAppName == nullptr)
        return Fail(
            u"Invalid installation information: a record of the right size with an application name is needed.");
    if (!CopyText(info->pszAppName, state.appName) || !CopyText(info->pszAppVersion, state.appVersion))
        return Fail(u"The application name or version is too long.");
    state.url.Clear();
    state.saveDir.Clear();
    if ((info->pszUrl != nullptr && !state.url.AppendUtf16(info->pszUrl)) ||
        (info->pszErrorReportSaveDir != nullptr && !state.saveDir.AppendUtf16(info->pszErrorReportSaveDir)))
        return Fail(u"The upload URL or the report folder is too long.");
    // The report writer joins paths with '/', so "logs\crash" is stored as "logs/crash".
    for (char& c : state.saveDir.text)
        c = c == '\\' ? '/' : c;
    for (int i = 0; i < 5; ++i)
        state.priorities[i] = info->uPriorities[i];
    if (!InstallCrashHandlers())
    {
        Reset(state);
        return Fail(u"The signal handlers could not be installed.");
    }
    state.installed = true;
    SetReporterError(u"No error");
    return 0;
}

int crUninstall()
{
    ReporterState& state = Reporter();
    if (!state.installed)
        return Fail(u"The crash reporter is not installed.");
    // The handlers go first, so that they are not left in place over a state being cleared.
    RestoreCrashHandlers();
    Reset(state);
    return 0;
}
