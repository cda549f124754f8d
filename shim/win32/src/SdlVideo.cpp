#include "SdlVideo.h"

#include <windows.h>

#include <SDL.h>

#include <cstdio>

bool EnsureSdlVideo()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        return true;
    // A borderless full-screen window stays up when it loses the focus, as under Windows.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_RELATIVE_MODE_WARP, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
    // Closing a window is the window procedure's business; SDL_QUIT comes only from signals.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
        SetLastError(ERROR_NOT_SUPPORTED);
        return false;
    }
    return true;
}
