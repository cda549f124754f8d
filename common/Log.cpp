/*
 * Writes time-stamped lines to one log file and remembers the latest text. The functions share a
 * single LogState, made on first use; OpenLog must succeed before LogMessage has any effect, and
 * the remembered text outlives CloseLog.
 */
#include "common/Log.h"

#include <cstdio>
#include <ctime>

namespace Common
{
namespace
{
struct LogState
{
    ~LogState()
    {
        if (file != nullptr)
            std::fclose(file);
    }

    std::FILE* file = nullptr;
    bool on = false;
    std::string lastLine = "Nothing";
};

// Made on first use, so the last line reads "Nothing" from static initialisation on.
LogState& State()
{
    static LogState state;
    return state;
}

LogState& stateAtStart = State();
} // namespace

bool OpenLog(const std::string& path)
{
    // Closes a log that is still open, as the handle is overwritten below.
    CloseLog();
    LogState& state = State();
    state.file = std::fopen(path.c_str(), "w");
    state.on = state.file != nullptr;
    return state.on;
}

void CloseLog()
{
    LogState& state = State();
    if (state.file != nullptr)
        std::fclose(state.file);
    state.file = nullptr;
    state.on = false;
}

void LogMessage(const std::string& text)
{
    LogState& state = State();
    if (!state.on)
        return;
    state.lastLine = text;
    std::time_t now = std::time(nullptr);
    char stamp[128] = "";
    if (const std::tm* local = std::localtime(&now))
        std::strftime(stamp, sizeof(stamp), "%H:%M:%S", local);
    // The break leads the line, so the file begins with an empty line and ends without a newline.
    std::fputc('\n', state.file);
    std::fputs(stamp, state.file);
    std::fputc(' ', state.file);
    std::fwrite(text.data(), 1, text.size(), state.file);
    std::fflush(state.file);
}

std::string LastLogMessage()
{
    return State().lastLine;
}

const char* LastLogMessageText()
{
    return State().lastLine.c_str();
}
} // namespace Common
