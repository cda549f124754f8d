#pragma once

#include <windows.h>

// What the X server shows at a pixel of the window's client area, as 0xRRGGBB; ~0 when it can't tell.
unsigned long ShownPixel(HWND window, int x, int y);
