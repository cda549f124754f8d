#pragma once

// SDL events as the window messages Windows would queue for them.

#include <windows.h>

#include <SDL.h>

void TranslateSdlEvent(const SDL_Event& event);

// Queues WM_SIZE when the client size differs from the one last reported (0 x 0 while minimised).
void ReportClientSize(HWND window, int width, int height);
