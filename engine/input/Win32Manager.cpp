/*
 * Translates window messages for typed text, cursor position and double clicks. Each recognised
 * message appends one event to the next frame and returns true; for others the result is false and
 * the frame is left alone.
 */
#include "engine/input/Win32Manager.h"

namespace Corvane::Input
{
namespace
{
Event MouseEvent(int32_t type)
{
    Event event{};
    event.device = Event::Mouse;
    event.type = type;
    return event;
}

Event DoubleClick(int32_t button)
{
    Event event = MouseEvent(Event::DoubleClick);
    event.button = button;
    return event;
}
} // namespace

bool Win32Manager::ProcessOrdinaryMessage(UINT message, WPARAM first, LPARAM second)
{
    switch (message)
    {
    case WM_CHAR: {
        Event event{};
        event.device = Event::Keyboard;
        event.type = Event::Character;
        // WM_CHAR carries one UTF-16 unit, so a character beyond U+FFFF arrives as two messages
        // and becomes two events.
        event.character = static_cast<char16_t>(first & 0xFFFF);
        Append(event);
        return true;
    }
    case WM_MOUSEMOVE: {
        Event event = MouseEvent(Event::CursorPosition);
        event.cursor.x = LOWORD(second);
        event.cursor.y = HIWORD(second);
        Append(event);
        return true;
    }
    case WM_LBUTTONDBLCLK:
        Append(DoubleClick(0));
        return true;
    case WM_RBUTTONDBLCLK:
        Append(DoubleClick(1));
        return true;
    case WM_MBUTTONDBLCLK:
        Append(DoubleClick(2));
        return true;
    default:
        return false;
    }
}
} // namespace Corvane::Input
