/*
 * Gives tests the SDL window behind a handle and feeds made-up input into SDL's event queue. Each
 * Inject function fills a zeroed SDL_Event, addresses it by the window's SDL id and pushes it; the
 * effect comes only when the queue is next read. SDL's own state, such as its keyboard table or
 * the real window size, does not change with a pushed event.
 */
#include "WindowTable.h"

#include "Win32ShimSdl.h"
#include "Win32ShimTesting.h"

namespace
{
// A handle that is not live gives id 0, which SDL gives to no window; the event is still pushed.
Uint32 SdlId(HWND window)
{
    HWND__* live = WindowTable::Find(window);
    return live != nullptr ? live->sdlId : 0;
}
} // namespace

namespace Win32Shim
{
SDL_Window* GetSdlWindow(HWND window)
{
    HWND__* live = WindowTable::Find(window);
    return live != nullptr ? live->sdl.get() : nullptr;
}

// The reverse way: from a device context to the window that contains it.
HWND GetDcWindow(HDC dc)
{
    return WindowTable::FindByDc(dc);
}
} // namespace Win32Shim

namespace Win32Shim::Testing
{
void InjectKey(HWND window, SDL_Scancode scancode, SDL_Keycode key, bool down, Uint16 modifiers, bool repeat)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = SdlId(window);
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    // SDL_PushEvent copies the event, so a local variable is enough.
    SDL_PushEvent(&event);
}

void InjectText(HWND window, const char* utf8)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = SdlId(window);
    // Text too long for the event's fixed array is cut to fit with its terminating zero.
    SDL_strlcpy(event.text.text, utf8, sizeof(event.text.text));
    SDL_PushEvent(&event);
}

// The position and the relative movement are passed on as given; neither is worked out from the
// other.
void InjectMouseMotion(HWND window, int x, int y, int dx, int dy)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SdlId(window);
    event.motion.x = x;
    event.motion.y = y;
    event.motion.xrel = dx;
    event.motion.yrel = dy;
    SDL_PushEvent(&event);
}

void InjectMouseButton(HWND window, Uint8 button, bool down, int x, int y, Uint8 clicks)
{
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = SdlId(window);
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = clicks;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

// Positive notches mean a turn away from the user, as SDL counts them in the normal direction.
void InjectMouseWheel(HWND window, int notches)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = SdlId(window);
    event.wheel.y = notches;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&event);
}

void InjectWindowEvent(HWND window, SDL_WindowEventID windowEvent, int data1, int data2)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SdlId(window);
    event.window.event = static_cast<Uint8>(windowEvent);
    event.window.data1 = data1;
    event.window.data2 = data2;
    SDL_PushEvent(&event);
}
} // namespace Win32Shim::Testing
