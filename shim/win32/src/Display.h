#pragma once

#include <windows.h>

// The DPI that every window reports.
UINT LayerDpi();
