#include "LeakSuppressions.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

// The desktop and OpenGL libraries that SDL's X11 driver loads keep allocations past exit.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\nleak:libX11.so\nleak:libGLX_mesa.so\nleak:swrast_dri.so\nleak:libLLVM\n";
}

namespace
{
int Pin(dl_phdr_info* info, size_t, void*)
{
    const char* name = info->dlpi_name;
    if (name != nullptr && (std::strstr(name, "_dri.so") != nullptr || std::strstr(name, "libGLX_mesa") != nullptr ||
                            std::strstr(name, "libLLVM") != nullptr))
        dlopen(name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}
} // namespace

void PinOpenGlDrivers()
{
    dl_iterate_phdr(&Pin, nullptr);
}
