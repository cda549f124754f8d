#pragma once

// SDL state that creating a context changes and WGL leaves alone, kept for one scope.

#include <SDL.h>

#include <iterator>

// SDL makes a new context current; WGL does not. Restores SDL's current window and context.
class KeepCurrentContext
{
public:
    KeepCurrentContext();
    ~KeepCurrentContext();
    KeepCurrentContext(const KeepCurrentContext&) = delete;
    KeepCurrentContext& operator=(const KeepCurrentContext&) = delete;

private:
    SDL_Window* window;
    SDL_GLContext context;
};

// Restores the version, flags, profile and sharing attributes that the next context would get.
class KeepContextAttributes
{
public:
    KeepContextAttributes();
    ~KeepContextAttributes();
    KeepContextAttributes(const KeepContextAttributes&) = delete;
    KeepContextAttributes& operator=(const KeepContextAttributes&) = delete;

private:
    static constexpr SDL_GLattr Kept[] = {SDL_GL_CONTEXT_MAJOR_VERSION, SDL_GL_CONTEXT_MINOR_VERSION,
                                          SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_PROFILE_MASK,
                                          SDL_GL_SHARE_WITH_CURRENT_CONTEXT};
    int values[std::size(Kept)]{};
};
