#pragma once

// Bitmaps made by CreateDIBitmap and CreateBitmap.

#include "UiObjects.h"

namespace GdiObjects
{
// The live bitmap behind a handle, or null.
const HBITMAP__* FindBitmap(HBITMAP bitmap);
} // namespace GdiObjects
