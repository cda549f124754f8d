/*
 * Each guard saves SDL state when built and writes it back when destroyed, so nested guards must
 * unwind in reverse order.
 */
#include "SdlGlState.h"

KeepCurrentContext::KeepCurrentContext() : window(SDL_GL_GetCurrentWindow()), context(SDL_GL_GetCurrentContext()) {}

KeepCurrentContext::~KeepCurrentContext()
{
    // A null context is restored with a null window, which releases whatever became current.
    if (SDL_GL_GetCurrentWindow() != window || SDL_GL_GetCurrentContext() != context)
        SDL_GL_MakeCurrent(context != nullptr ? window : nullptr, context);
}

KeepContextAttributes::KeepContextAttributes()
{
    for (size_t i = 0; i < std::size(Kept); ++i)
        SDL_GL_GetAttribute(Kept[i], &values[i]);
}

KeepContextAttributes::~KeepContextAttributes()
{
    for (size_t i = 0; i < std::size(Kept); ++i)
        SDL_GL_SetAttribute(Kept[i], values[i]);
}
