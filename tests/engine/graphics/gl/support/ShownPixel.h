#pragma once

#include <windows.h>

namespace Corvane::Graphics::Testing
{
// The colour the X server shows at a point of the window, as 0xRRGGBB; all bits set when unreadable.
unsigned long ShownPixel(HWND window, int x, int y);
} // namespace Corvane::Graphics::Testing
