#pragma once

#include <windows.h>

// Sets the last error to the Windows code for the errno value and answers FALSE.
BOOL FailWithErrno(int error);
// Sets the last error to the code and answers FALSE.
BOOL FailWith(DWORD code);
