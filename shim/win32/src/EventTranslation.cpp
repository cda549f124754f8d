/*
 * Turns SDL events into the window messages and raw input records that Windows programs expect.
 * TranslateSdlEvent picks a translator by event type, which finds the window by its SDL id,
 * updates the state kept in the window entry and posts to MessageQueue. Key, motion, button and
 * wheel translators also feed RawInput, even when no window matches. Size changes pass through
 * ReportClientSize, which remembers the last size in the window and drops repeats.
 */
#include "EventTranslation.h"

#include "Keyboard.h"
#include "MessageQueue.h"
#include "RawInput.h"
#include "WindowTable.h"

#include <utf8.h>

#include <iterator>
#include <string>

namespace
{
// Each value keeps its low 16 bits, so small negatives survive as two's complement: (-1, 5)
// becomes 0x0005FFFF.
LPARAM MakeLParam(int low, int high)
{
    return static_cast<LPARAM>((static_cast<DWORD>(high & 0xFFFF) << 16) | static_cast<DWORD>(low & 0xFFFF));
}

void RememberNormalRect(HWND__& window)
{
    // normalRect holds the last ordinary placement, so it is left alone while the window is
    // flagged as minimised, maximised or full screen.
    if (window.maximized || window.minimized || window.fullScreen)
        return;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    SDL_GetWindowPosition(window.sdl.get(), &x, &y);
    SDL_GetWindowSize(window.sdl.get(), &width, &height);
    window.normalRect = RECT{x, y, x + width, y + height};
}

void TranslateWindowEvent(const SDL_WindowEvent& event)
{
    HWND handle = WindowTable::FindBySdlId(event.windowID);
    if (handle == nullptr)
        return;
    HWND__& window = *handle;
    int width = 0;
    int height = 0;
    switch (event.event)
    {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        RememberNormalRect(window);
        ReportClientSize(handle, event.data1, event.data2);
        break;
    case SDL_WINDOWEVENT_MOVED:
        RememberNormalRect(window);
        MessageQueue::Post(handle, WM_MOVE, 0, MakeLParam(event.data1, event.data2));
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        // The flag is set before the report, since ReportClientSize reads it to choose
        // SIZE_MINIMIZED.
        window.minimized = true;
        ReportClientSize(handle, 0, 0);
        break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        window.minimized = false;
        // A full-screen window counts as maximised even when SDL says restored, so its size is
        // reported with SIZE_MAXIMIZED.
        window.maximized = event.event == SDL_WINDOWEVENT_MAXIMIZED || window.fullScreen;
        // Neither event carries the size, so SDL is asked for it. After a minimise the last report
        // was 0 x 0, so the restored size differs and gets queued.
        SDL_GetWindowSize(window.sdl.get(), &width, &height);
        ReportClientSize(handle, width, height);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        MessageQueue::Post(handle, WM_ACTIVATE, WA_ACTIVE, 0);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        MessageQueue::Post(handle, WM_ACTIVATE, WA_INACTIVE, 0);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        MessageQueue::Post(handle, WM_CLOSE, 0, 0);
        break;
    default:
        break;
    }
}

void TranslateKeyEvent(const SDL_KeyboardEvent& event)
{
    bool down = event.type == SDL_KEYDOWN;
    WindowsKey key = TranslateSdlKey(event.keysym);
    // The key checks cover Alt and F10 themselves: an Alt release may arrive with the modifier
    // already cleared, yet must pair with its WM_SYSKEYDOWN.
    bool system = (event.keysym.mod & KMOD_ALT) != 0 || key.virtualKey == VK_MENU || key.virtualKey == VK_F10;
    UINT message = system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);

    RAWINPUT record{};
    record.header.dwType = RIM_TYPEKEYBOARD;
    record.data.keyboard.MakeCode = key.makeCode;
    record.data.keyboard.Flags = static_cast<USHORT>((down ? RI_KEY_MAKE : RI_KEY_BREAK) | (key.extended ? RI_KEY_E0 : 0));
    record.data.keyboard.VKey = key.virtualKey;
    record.data.keyboard.Message = message;
    RawInput::Post(record);

    HWND handle = WindowTable::FindBySdlId(event.windowID);
    if (handle == nullptr)
        return;
    // Windows' layout for key messages: repeat count 1 in the low word, scan code from bit 16,
    // extended key at bit 24. Releasing a key with make code 0x1E gives 0xC01E0001 once the bits
    // below are added.
    DWORD flags = 1u | (static_cast<DWORD>(key.makeCode & 0xFF) << 16) | (key.extended ? 1u << 24 : 0u);
    // Bit 30 says the key was down before this message, which holds for a repeat and for a
    // release; bit 31 marks the release itself.
    if (event.repeat != 0 || !down)
        flags |= 1u << 30;
    if (!down)
        flags |= 1u << 31;
    MessageQueue::Post(handle, message, key.virtualKey, static_cast<LPARAM>(flags));
}

void TranslateTextEvent(const SDL_TextInputEvent& event)
{
    HWND handle = WindowTable::FindBySdlId(event.windowID);
    if (handle == nullptr)
        return;
    std::string text(event.text);
    std::string valid;
    // Invalid bytes are replaced first because utf8to16 throws on malformed input.
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::u16string units = utf8::utf8to16(valid);
    // A character beyond the basic plane is posted as two messages: U+1F600 arrives as 0xD83D,
    // then 0xDE00.
    for (char16_t unit : units)
        MessageQueue::Post(handle, WM_CHAR, unit, 1);
}

// The cursor position first, as a move to where the event happened.
void MoveCursor(HWND handle, int x, int y)
{
    HWND__& window = *handle;
    // Keeps a click without movement from queuing an extra move.
    if (window.cursorX == x && window.cursorY == y)
        return;
    window.cursorX = x;
    window.cursorY = y;
    // WM_SETCURSOR goes first, so the window can choose its cursor before it handles the move.
    MessageQueue::Post(handle, WM_SETCURSOR, reinterpret_cast<WPARAM>(handle), MakeLParam(HTCLIENT, WM_MOUSEMOVE));
    MessageQueue::Post(handle, WM_MOUSEMOVE, 0, MakeLParam(x, y));
}

void TranslateMotionEvent(const SDL_MouseMotionEvent& event)
{
    // Relative motion can arrive while the position stays put, as when the cursor is held at an
    // edge. MoveCursor then posts nothing, yet the raw record still goes out.
    if (event.xrel != 0 || event.yrel != 0)
    {
        RAWINPUT record{};
        record.header.dwType = RIM_TYPEMOUSE;
        record.data.mouse.usFlags = MOUSE_MOVE_RELATIVE;
        record.data.mouse.lLastX = event.xrel;
        record.data.mouse.lLastY = event.yrel;
        RawInput::Post(record);
    }
    if (HWND handle = WindowTable::FindBySdlId(event.windowID))
        MoveCursor(handle, event.x, event.y);
}

struct ButtonMessages
{
    USHORT downFlag;
    UINT down;
    UINT doubleClick;
};

// False leaves messages untouched and makes the caller drop the event, so other buttons yield
// neither raw input nor window messages.
bool ButtonMessagesFor(Uint8 button, ButtonMessages& messages)
{
    switch (button)
    {
    case SDL_BUTTON_LEFT:
        messages = {RI_MOUSE_LEFT_BUTTON_DOWN, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK};
        return true;
    case SDL_BUTTON_RIGHT:
        messages = {RI_MOUSE_RIGHT_BUTTON_DOWN, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK};
        return true;
    case SDL_BUTTON_MIDDLE:
        messages = {RI_MOUSE_MIDDLE_BUTTON_DOWN, WM_MBUTTONDOWN, WM_MBUTTONDBLCLK};
        return true;
    default:
        return false;
    }
}

void TranslateButtonEvent(const SDL_MouseButtonEvent& event)
{
    ButtonMessages messages{};
    if (!ButtonMessagesFor(event.button, messages))
        return;
    bool down = event.type == SDL_MOUSEBUTTONDOWN;
    HWND handle = WindowTable::FindBySdlId(event.windowID);
    // The move is queued before the button message, so the window has the new position by the time
    // the click arrives.
    if (handle != nullptr)
        MoveCursor(handle, event.x, event.y);

    RAWINPUT record{};
    record.header.dwType = RIM_TYPEMOUSE;
    // Each button's up flag is the bit after its down flag.
    record.data.mouse.usButtonFlags = static_cast<USHORT>(down ? messages.downFlag : messages.downFlag << 1);
    RawInput::Post(record);

    if (handle == nullptr)
        return;
    LPARAM position = MakeLParam(event.x, event.y);
    // In Windows' numbering each of these buttons' up message directly follows its down message.
    // SDL keeps counting clicks while Windows alternates, so counts 1, 2, 3, 4 become down,
    // double, down, double. A class without CS_DBLCLKS gets plain down messages throughout.
    if (!down)
        MessageQueue::Post(handle, messages.down + 1, 0, position);
    else if (event.clicks % 2 == 0 && (handle->classStyle & CS_DBLCLKS) != 0)
        MessageQueue::Post(handle, messages.doubleClick, 0, position);
    else
        MessageQueue::Post(handle, messages.down, 0, position);
}

void TranslateWheelEvent(const SDL_MouseWheelEvent& event)
{
    // One wheel step becomes 120 units. A step of -1 gives -120, stored as 0xFF88 in the raw
    // record and in the high word of wParam.
    int delta = event.y * 120;
    // A flipped event carries reversed values, so negating them gives the wheel's own direction.
    if (event.direction == SDL_MOUSEWHEEL_FLIPPED)
        delta = -delta;
    // Purely horizontal scrolling has no vertical step and ends here.
    if (delta == 0)
        return;
    RAWINPUT record{};
    record.header.dwType = RIM_TYPEMOUSE;
    record.data.mouse.usButtonFlags = RI_MOUSE_WHEEL;
    record.data.mouse.usButtonData = static_cast<USHORT>(static_cast<SHORT>(delta));
    RawInput::Post(record);
    if (HWND handle = WindowTable::FindBySdlId(event.windowID))
        MessageQueue::Post(handle, WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<WORD>(delta)) << 16, 0);
}
} // namespace

void TranslateSdlEvent(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_WINDOWEVENT:
        TranslateWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        TranslateKeyEvent(event.key);
        break;
    case SDL_TEXTINPUT:
        TranslateTextEvent(event.text);
        break;
    case SDL_MOUSEMOTION:
        TranslateMotionEvent(event.motion);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        TranslateButtonEvent(event.button);
        break;
    case SDL_MOUSEWHEEL:
        TranslateWheelEvent(event.wheel);
        break;
    case SDL_QUIT:
        // A signal asks every shown window to close, so the game shuts down in order.
        for (HWND handle : WindowTable::All())
            if ((handle->style & WS_VISIBLE) != 0)
                MessageQueue::Post(handle, WM_CLOSE, 0, 0);
        break;
    default:
        break;
    }
}

void ReportClientSize(HWND handle, int width, int height)
{
    HWND__* window = WindowTable::Find(handle);
    if (window == nullptr)
        return;
    // A minimised window counts as 0 x 0 whatever the caller passes, so a SIZE_CHANGED event
    // arriving meanwhile can't report a real size.
    if (window->minimized)
        width = height = 0;
    if (width == window->reportedWidth && height == window->reportedHeight)
        return;
    // Remembered for the comparison above: 800 x 600 reported twice queues one WM_SIZE.
    window->reportedWidth = width;
    window->reportedHeight = height;
    // Minimised is tested first because a maximised window that gets minimised carries both flags.
    WPARAM kind = window->minimized   ? SIZE_MINIMIZED
                  : window->maximized ? SIZE_MAXIMIZED
                                      : SIZE_RESTORED;
    MessageQueue::Post(handle, WM_SIZE, kind, MakeLParam(width, height));
}
