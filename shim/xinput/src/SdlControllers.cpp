#include "SdlControllers.h"

#include <SDL.h>

bool EnsureSdlControllers()
{
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0)
        return true;
    return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}
