#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace TestSupport
{
// The icon the window offers the window manager (_NET_WM_ICON): its first image, one 0xAARRGGBB word per
// pixel, top row first; empty when it has none.
struct WindowIcon
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;

    uint32_t At(int x, int y) const { return argb[size_t(y) * size_t(width) + size_t(x)]; }
};

WindowIcon WindowIconOf(HWND window);
} // namespace TestSupport
