#pragma once

#include <string>

struct CR_CRASH_CALLBACK_INFO;

namespace Vermora
{
// The upload address written into every report; reports are kept in the data folder and never sent.
inline constexpr const char* CrashReportUrl = "http://localhost:8000/index.php/crashReport/uploadExternal";

// Installs the crash reporter; on failure shows why in a message box and answers false.
bool InstallCrashReporter();
// Attaches the data folder's "Log.txt" to every report and sets CrashCallback.
void RegisterCrashReport(const std::string& dataFolder);
// On the crashing thread: adds the last log line as "LastLogLine". Allocates nothing and takes no lock.
int CrashCallback(CR_CRASH_CALLBACK_INFO* info);
void UninstallCrashReporter();
} // namespace Vermora
