#pragma once

// The Win32 layer: every declaration the code uses, one header per area.

#include "win32/BaseTypes.h"

#include <winerror.h>
#include <errhandlingapi.h>
#include <fileapi.h>
#include <handleapi.h>
#include <heapapi.h>
#include <memoryapi.h>
#include <processthreadsapi.h>
#include <profileapi.h>
#include <synchapi.h>
#include <winbase.h>
#include <winuser.h>
#include <wingdi.h>
#include <libloaderapi.h>
#include "win32/Display.h"
