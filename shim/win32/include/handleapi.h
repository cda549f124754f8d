/*
 * Closes handles and defines the invalid one, which is not null.
 */
#pragma once

#include "win32/BaseTypes.h"

#define INVALID_HANDLE_VALUE ((HANDLE)(LONG_PTR)-1)

BOOL CloseHandle(HANDLE handle);
