#pragma once

// Registered window classes.

#include <windows.h>

struct WindowClass
{
    UINT style = 0;
    WNDPROC proc = nullptr;
    HCURSOR cursor = nullptr;
};

// The class of that name (names ignore ASCII case), or null.
const WindowClass* FindWindowClass(LPCWSTR name);
