#pragma once

#include <string>

namespace Common
{
// Opens the log (truncated) and switches logging on; false, with logging left off, when it can't.
bool OpenLog(const std::string& path);
// Flushes and closes the log and switches logging off.
void CloseLog();

// One line "\nHH:MM:SS text", flushed at once so nothing is lost when the process dies; the text is
// written byte for byte and kept as the last line. Nothing happens while logging is off.
void LogMessage(const std::string& text);
// "Nothing" before the first line.
std::string LastLogMessage();
// The same text without copying it, for the crash callback; valid until the next line is logged.
const char* LastLogMessageText();
} // namespace Common

using Common::LastLogMessage;
using Common::LogMessage;
