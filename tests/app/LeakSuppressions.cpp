/*
 * Gives LeakSanitizer the shared suppression list through the hook its runtime looks up by that
 * unmangled C name.
 */
#include "tests/app/LeakSuppressions.h"

extern "C" const char* __lsan_default_suppressions()
{
    return DesktopLeakSuppressions;
}
