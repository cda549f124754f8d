#pragma once

#include "win32/BaseTypes.h"

// Ends the process at once with the code; no handlers run.
[[noreturn]] void ExitProcess(UINT exitCode);
