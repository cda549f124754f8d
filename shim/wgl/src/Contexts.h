#pragma once

// The layer's rendering contexts behind HGLRC.

#include <GL/wglew.h>
#include <SDL.h>

struct HGLRC__
{
    SDL_GLContext sdl = nullptr;
};

namespace Contexts
{
HGLRC Add(SDL_GLContext sdl);
// The live context behind a handle, or null (last error set).
HGLRC__* Find(HGLRC context);
// Deletes the SDL context too.
void Remove(HGLRC context);
} // namespace Contexts
