#include "app/AppMain.h"

#include "app/AppGlobals.h"
#include "app/CrashReporter.h"

namespace Vermora
{
int AppMain(const std::vector<std::string>& arguments)
{
    static AppGlobals globals;
    if (!InstallCrashReporter())
        return -1;
    StartUp(globals, arguments);
    RunMainLoop(globals);
    ShutDown(globals);
    return 0;
}
} // namespace Vermora
