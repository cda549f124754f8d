#pragma once

// The calling thread's last system error code.

#include "win32/BaseTypes.h"

DWORD GetLastError();
void SetLastError(DWORD code);
