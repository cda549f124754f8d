/*
 * Builds the line once from the exception in flight, logs it, then flushes it to stderr, since
 * AppMain leaves through _Exit.
 */
#include "app/FatalError.h"

#include "common/Log.h"
#include "game/script/ErrorText.h"

#include <cstdio>
#include <string>

namespace Vermora
{
void ReportFatalError()
{
    std::string line = "Fatal error: " + Game::Script::CurrentErrorText();
    LogMessage(line);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}
} // namespace Vermora
