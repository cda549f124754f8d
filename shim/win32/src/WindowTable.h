#pragma once

// The live windows of the process.

#include "UiObjects.h"

#include <memory>
#include <vector>

namespace WindowTable
{
// The window behind a handle, or null (last error set) when the handle is not a live window.
HWND__* Find(HWND window);
HWND FindBySdlId(Uint32 sdlId);
// The live window whose own device context this is, or null.
HWND FindByDc(HDC dc);
HWND Add(std::unique_ptr<HWND__> window);
void Remove(HWND window);
std::vector<HWND> All();
} // namespace WindowTable
