/*
 * Turns raw keyboard and mouse packets into engine events. The constructor registers both devices
 * for one window, whose procedure then has to pass its messages to ProcessWindowMessage. Ordinary
 * messages are tried first, and WM_INPUT packets go to the keyboard or mouse handler, which append
 * to the next frame. Repeated presses are not filtered here, since the frame skips them when it is
 * read.
 */
#include "engine/input/Win32RawManager.h"

#include "engine/base/Exception.h"
#include "engine/input/Keys.h"

namespace Corvane::Input
{
namespace
{
constexpr USHORT RightShiftScanCode = 0x36;

// The engine key code of a raw key.
int32_t KeyCode(USHORT virtualKey, USHORT makeCode, USHORT flags)
{
    // The E0 prefix tells apart keys that share a virtual key, such as the two Ctrl keys.
    bool e0 = (flags & RI_KEY_E0) != 0;
    // Virtual keys for digits and capital letters equal their ASCII codes, and the engine codes
    // for them are the same numbers.
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        return virtualKey;
    // Both ranges run without gaps, so the distance from the first key carries over: VK_NUMPAD5 is
    // 5 past VK_NUMPAD0 and gives Numpad0 + 5.
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9)
        return Keys::Numpad0 + (virtualKey - VK_NUMPAD0);
    if (virtualKey >= VK_F1 && virtualKey <= VK_F12)
        return Keys::F1 + (virtualKey - VK_F1);
    switch (virtualKey)
    {
    case VK_BACK:
        return Keys::Backspace;
    case VK_TAB:
        return Keys::Tab;
    case VK_CLEAR:
        return Keys::Clear;
    case VK_RETURN:
        return Keys::Enter;
    case VK_PAUSE:
        return Keys::Pause;
    case VK_SCROLL:
        return Keys::ScrollLock;
    case VK_ESCAPE:
        return Keys::Escape;
    case VK_INSERT:
        return Keys::Insert;
    case VK_DELETE:
        return Keys::Delete;
    case VK_SPACE:
        return Keys::Space;
    case VK_OEM_PLUS:
        return Keys::Plus;
    case VK_OEM_COMMA:
        return Keys::Comma;
    case VK_OEM_MINUS:
        return Keys::Minus;
    case VK_OEM_PERIOD:
        return Keys::Period;
    case VK_OEM_2:
        return Keys::Slash;
    case VK_HOME:
        return Keys::Home;
    case VK_LEFT:
        return Keys::Left;
    case VK_UP:
        return Keys::Up;
    case VK_RIGHT:
        return Keys::Right;
    case VK_DOWN:
        return Keys::Down;
    case VK_PRIOR:
        return Keys::PageUp;
    case VK_NEXT:
        return Keys::PageDown;
    case VK_END:
        return Keys::End;
    case VK_OEM_3:
        return Keys::Grave;
    case VK_NUMLOCK:
        return Keys::NumLock;
    case VK_SHIFT:
        // Raw input reports VK_SHIFT for either Shift key, and the right one has no E0 prefix, so
        // the scan code has to decide.
        return makeCode == RightShiftScanCode ? Keys::RightShift : Keys::LeftShift;
    case VK_LSHIFT:
        return Keys::LeftShift;
    case VK_RSHIFT:
        return Keys::RightShift;
    case VK_CONTROL:
        // The right Ctrl key sends the E0 prefix and the left one does not; Alt below works the
        // same way.
        return e0 ? Keys::RightCtrl : Keys::LeftCtrl;
    case VK_LCONTROL:
        return Keys::LeftCtrl;
    case VK_RCONTROL:
        return Keys::RightCtrl;
    case VK_CAPITAL:
        return Keys::CapsLock;
    case VK_MENU:
        return e0 ? Keys::RightAlt : Keys::LeftAlt;
    case VK_LMENU:
        return Keys::LeftAlt;
    case VK_RMENU:
        return Keys::RightAlt;
    case VK_LWIN:
        return Keys::LeftWin;
    case VK_RWIN:
        return Keys::RightWin;
    default:
        return Keys::Unknown;
    }
}

Event Button(int32_t type, int32_t button)
{
    Event event{};
    event.device = Event::Mouse;
    event.type = type;
    event.button = button;
    return event;
}
} // namespace

Win32RawManager::Win32RawManager(HWND window)
{
    // The zeroed flags leave the ordinary keyboard and mouse messages switched on.
    // ProcessOrdinaryMessage depends on them for characters, cursor moves and double clicks.
    RAWINPUTDEVICE devices[2] = {};
    devices[0].usUsagePage = 1;
    devices[0].usUsage = 2;
    devices[0].hwndTarget = window;
    devices[1].usUsagePage = 1;
    devices[1].usUsage = 6;
    devices[1].hwndTarget = window;
    if (!RegisterRawInputDevices(devices, 2, sizeof(RAWINPUTDEVICE)))
        Exception::ExceptionWithCause("Can't create raw input manager",
                                      new Exception("Can't register window to receiving raw input"));
}

bool Win32RawManager::ProcessWindowMessage(UINT message, WPARAM first, LPARAM second)
{
    if (ProcessOrdinaryMessage(message, first, second))
        return true;
    if (message != WM_INPUT)
        return false;
    RAWINPUT input{};
    UINT size = sizeof(input);
    // The size goes in as the buffer's capacity. A single RAWINPUT is large enough for a keyboard
    // or mouse packet, so no first call to ask for the size is needed.
    UINT read = GetRawInputData(reinterpret_cast<HRAWINPUT>(second), RID_INPUT, &input, &size, sizeof(RAWINPUTHEADER));
    // A packet that cannot be read adds no event, but the message still counts as consumed.
    if (read == 0 || read == static_cast<UINT>(-1))
        return true;
    if (input.header.dwType == RIM_TYPEKEYBOARD)
        ProcessKeyboard(input.data.keyboard);
    else if (input.header.dwType == RIM_TYPEMOUSE)
        ProcessMouse(input.data.mouse);
    return true;
}

void Win32RawManager::ProcessKeyboard(const RAWKEYBOARD& keyboard)
{
    Event event{};
    event.device = Event::Keyboard;
    // The break flag marks a release. A held key repeats its press packets, so several key downs
    // may precede one key up.
    event.type = (keyboard.Flags & RI_KEY_BREAK) != 0 ? Event::KeyUp : Event::KeyDown;
    event.key = KeyCode(keyboard.VKey, keyboard.MakeCode, keyboard.Flags);
    Append(event);
}

void Win32RawManager::ProcessMouse(const RAWMOUSE& mouse)
{
    struct ButtonFlags
    {
        USHORT down;
        USHORT up;
    };
    // The order must match the button numbers of Event: 0 left, 1 right, 2 middle.
    constexpr ButtonFlags Buttons[State::ButtonCount] = {
        {RI_MOUSE_LEFT_BUTTON_DOWN, RI_MOUSE_LEFT_BUTTON_UP},
        {RI_MOUSE_RIGHT_BUTTON_DOWN, RI_MOUSE_RIGHT_BUTTON_UP},
        {RI_MOUSE_MIDDLE_BUTTON_DOWN, RI_MOUSE_MIDDLE_BUTTON_UP},
    };
    // One packet can report several buttons, so the loop goes on after a match.
    for (int32_t button = 0; button < State::ButtonCount; ++button)
    {
        if ((mouse.usButtonFlags & Buttons[button].down) != 0)
            Append(Button(Event::ButtonDown, button));
        else if ((mouse.usButtonFlags & Buttons[button].up) != 0)
            Append(Button(Event::ButtonUp, button));
    }
    bool wheel = (mouse.usButtonFlags & RI_MOUSE_WHEEL) != 0;
    // A packet that holds just a button change ends here, so a click without movement adds no
    // empty motion event.
    if (mouse.lLastX == 0 && mouse.lLastY == 0 && !wheel)
        return;
    Event event{};
    event.device = Event::Mouse;
    event.type = Event::RawMotion;
    event.motion.dx = static_cast<float>(mouse.lLastX);
    event.motion.dy = static_cast<float>(mouse.lLastY);
    // The wheel turn is signed but delivered in an unsigned field: 0xFF88 reads as 65416 and
    // becomes -120 through the cast.
    event.motion.wheel = wheel ? static_cast<int16_t>(mouse.usButtonData) : int16_t{0};
    Append(event);
}
} // namespace Corvane::Input
