#include "SdlControllers.h"

#include <SDL.h>

bool EnsureSdlControllers()
{
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        return false;
    // The slots poll the controllers: their events would only pile up in the window layer's queue.
    SDL_GameControllerEventState(SDL_IGNORE);
    SDL_JoystickEventState(SDL_IGNORE);
    return true;
}
