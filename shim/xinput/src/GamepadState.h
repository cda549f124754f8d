#pragma once

// A game controller's state in XInput's terms.

#include <Xinput.h>

#include <SDL.h>

XINPUT_GAMEPAD ReadGamepad(SDL_GameController* controller);
