#pragma once

// The SDL window behind a device context that OpenGL may draw into.

#include <windows.h>

struct SDL_Window;

// Null (last error set) unless the DC is a live window's with its pixel format set.
SDL_Window* OpenGlWindowOfDc(HDC dc);
