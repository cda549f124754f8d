#pragma once

// A game controller's state in XInput's terms.

#include <SDL.h>
#include <Xinput.h>

XINPUT_GAMEPAD ReadGamepad(SDL_GameController* controller);
