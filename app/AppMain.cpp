#include "app/AppMain.h"

#include "app/AppGlobals.h"
#include "app/CrashReporter.h"
#include "app/FatalError.h"
#include "common/Log.h"

#include <cstdlib>

namespace Vermora
{
int AppMain(const std::vector<std::string>& arguments)
{
    static AppGlobals globals;
    if (!InstallCrashReporter())
        return -1;
    try
    {
        StartUp(globals, arguments);
        RunMainLoop(globals);
        ShutDown(globals);
    }
    catch (...)
    {
        ReportFatalError();
        // The object graph may be half made or half taken down: nothing of it is destroyed.
        Common::CloseLog();
        UninstallCrashReporter();
        std::_Exit(EXIT_FAILURE);
    }
    return 0;
}
} // namespace Vermora
