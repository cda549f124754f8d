/*
 * Keeps the Mesa driver and LLVM libraries that are loaded at the time of the call in memory until
 * the process ends.
 */
#include "tests/support/display/OpenGlDrivers.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace TestSupport
{
namespace
{
int Pin(dl_phdr_info* info, size_t, void*)
{
    const char* name = info->dlpi_name;
    // RTLD_NOLOAD loads nothing new; it finds the library already there so that RTLD_NODELETE can
    // be added to it.
    if (name != nullptr && (std::strstr(name, "_dri.so") != nullptr || std::strstr(name, "libGLX_mesa") != nullptr ||
                            std::strstr(name, "libLLVM") != nullptr))
        dlopen(name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    // Any other value would end the walk early.
    return 0;
}
} // namespace

void PinOpenGlDrivers()
{
    dl_iterate_phdr(&Pin, nullptr);
}
} // namespace TestSupport
