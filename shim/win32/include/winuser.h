/*
 * Declares the window side of the layer. A program registers a class with its WNDPROC, creates
 * windows of that class, then loops over PeekMessageW, TranslateMessage and DispatchMessageW,
 * which hands each message to the procedure. Raw input arrives in the same loop: after
 * registration, WM_INPUT carries a handle that GetRawInputData turns into a RAWINPUT. The
 * constants keep their Win32 values, and the records their field order.
 */
#pragma once

// Windows, window classes, the message queue, raw input, cursors and icons.

#include "win32/BaseTypes.h"

typedef struct HWND__* HWND;
typedef struct HICON__* HICON;
// The same type as HICON, so the compiler does not catch one passed for the other.
typedef HICON HCURSOR;
typedef struct HBRUSH__* HBRUSH;
typedef struct HMENU__* HMENU;
typedef struct HRAWINPUT__* HRAWINPUT;
typedef WORD ATOM;

typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);

// Cuts out 16 unsigned bits: 0x12345678 gives 0x5678 here and 0x1234 from HIWORD. Signed values
// such as mouse coordinates need a cast to SHORT, or -1 reads as 65535.
#define LOWORD(value) ((WORD)(((uintptr_t)(value)) & 0xFFFF))
#define HIWORD(value) ((WORD)((((uintptr_t)(value)) >> 16) & 0xFFFF))
// Carries a number in a name pointer. The result must not be read as a string; a callee recognises
// it because nothing above the low 16 bits is set.
#define MAKEINTRESOURCEW(id) ((LPCWSTR)(uintptr_t)(WORD)(id))

struct POINT
{
    LONG x;
    LONG y;
};

// Right and bottom lie just outside, so the width is right - left: 10 to 110 is 100 pixels.
struct RECT
{
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

struct MSG
{
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

struct WNDCLASSEXW
{
    // The caller sets this to sizeof(WNDCLASSEXW) before registering.
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
    HICON hIconSm;
};

// WM_GETMINMAXINFO passes a pointer to this in lParam, and the window procedure edits it in place.
struct MINMAXINFO
{
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

struct WINDOWPLACEMENT
{
    // The caller sets this to sizeof(WINDOWPLACEMENT), also before a get.
    UINT length;
    UINT flags;
    UINT showCmd;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};

struct ICONINFO
{
    // TRUE for an icon, FALSE for a cursor; the hotspot matters only for a cursor.
    BOOL fIcon;
    DWORD xHotspot;
    DWORD yHotspot;
    // Spelled out because wingdi.h, which names HBITMAP, includes this header and so comes later.
    struct HBITMAP__* hbmMask;
    struct HBITMAP__* hbmColor;
};

struct RAWINPUTDEVICE
{
    USHORT usUsagePage;
    USHORT usUsage;
    DWORD dwFlags;
    HWND hwndTarget;
};

struct RAWINPUTHEADER
{
    // Tells which member of RAWINPUT's union is filled, so check it before reading either.
    DWORD dwType;
    DWORD dwSize;
    HANDLE hDevice;
    WPARAM wParam;
};

struct RAWMOUSE
{
    USHORT usFlags;
    // Two views of the same four bytes: the flags are the low half of ulButtons and the data the
    // high half on a little-endian machine.
    union
    {
        ULONG ulButtons;
        struct
        {
            USHORT usButtonFlags;
            // Holds the wheel distance when RI_MOUSE_WHEEL is set. It is signed despite its type:
            // 65416 cast to SHORT is -120, one notch back.
            USHORT usButtonData;
        };
    };
    ULONG ulRawButtons;
    LONG lLastX;
    LONG lLastY;
    ULONG ulExtraInformation;
};

struct RAWKEYBOARD
{
    USHORT MakeCode;
    USHORT Flags;
    USHORT Reserved;
    USHORT VKey;
    UINT Message;
    ULONG ExtraInformation;
};

// With 64-bit pointers the header takes 24 bytes and RAWMOUSE, the larger union member, another
// 24, which makes the 48 asserted below.
struct RAWINPUT
{
    RAWINPUTHEADER header;
    union
    {
        RAWMOUSE mouse;
        RAWKEYBOARD keyboard;
    } data;
};

// Windows' layouts: pointers and WPARAM are as wide as the target's addresses.
static_assert(sizeof(void*) == 8 ? sizeof(RAWINPUTHEADER) == 24 && sizeof(RAWINPUT) == 48
                                 : sizeof(RAWINPUTHEADER) == 16 && sizeof(RAWINPUT) == 40,
              "raw input layout");

// Messages.
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_SETCURSOR 0x0020
#define WM_GETMINMAXINFO 0x0024
#define WM_GETICON 0x007F
#define WM_SETICON 0x0080
#define WM_INPUT 0x00FF
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
// Keys pressed with Alt held arrive as the SYS pair, so a handler of WM_KEYDOWN alone misses them.
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCOMMAND 0x0112
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
// The distance is the signed high word of wParam, and the position in lParam is in screen
// coordinates, unlike the other mouse messages.
#define WM_MOUSEWHEEL 0x020A
#define WM_DPICHANGED 0x02E0

#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2
#define HTCLIENT 1
// Compare it with wParam & 0xFFF0, since Windows uses the low four bits of a system command
// itself.
#define SC_KEYMENU 0xF100
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2
#define ICON_SMALL 0
#define ICON_BIG 1

// Class and window styles.
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define WS_OVERLAPPED 0x00000000u
// Takes the top bit, so a style read through GetWindowLongW, which returns a signed LONG, is
// negative when this is set.
#define WS_POPUP 0x80000000u
#define WS_VISIBLE 0x10000000u
#define WS_CAPTION 0x00C00000u
#define WS_SYSMENU 0x00080000u
#define WS_THICKFRAME 0x00040000u
#define WS_MINIMIZEBOX 0x00020000u
#define WS_MAXIMIZEBOX 0x00010000u
// The parts combine to 0x00CF0000.
#define WS_OVERLAPPEDWINDOW \
    (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
// The lowest int, so that it cannot be mistaken for a real coordinate.
#define CW_USEDEFAULT ((int)0x80000000)

#define GWL_STYLE (-16)
#define GWLP_USERDATA (-21)
// The pointer-sized user-data slot: only Get/SetWindowLongPtrW accept it.
#define GWL_USERDATA GWLP_USERDATA

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_SHOW 5
#define SW_RESTORE 9
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOACTIVATE 0x0010
// Zero, so it cannot be tested as a bit; it is the absence of PM_REMOVE.
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001

#define IDC_ARROW MAKEINTRESOURCEW(32512)

// Raw input.
#define RID_INPUT 0x10000003
#define RIM_TYPEMOUSE 0
#define RIM_TYPEKEYBOARD 1
#define RIM_TYPEHID 2
// A press is the absence of RI_KEY_BREAK. Flags of 3 mean the release of a key with the E0 prefix,
// such as right Ctrl.
#define RI_KEY_MAKE 0
#define RI_KEY_BREAK 1
#define RI_KEY_E0 2
#define MOUSE_MOVE_RELATIVE 0
#define RI_MOUSE_LEFT_BUTTON_DOWN 0x0001
#define RI_MOUSE_LEFT_BUTTON_UP 0x0002
#define RI_MOUSE_RIGHT_BUTTON_DOWN 0x0004
#define RI_MOUSE_RIGHT_BUTTON_UP 0x0008
#define RI_MOUSE_MIDDLE_BUTTON_DOWN 0x0010
#define RI_MOUSE_MIDDLE_BUTTON_UP 0x0020
#define RI_MOUSE_WHEEL 0x0400

// Virtual keys.
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_LWIN 0x5B
#define VK_RWIN 0x5C
// The digits run on from here: numpad 5 is 0x60 + 5 = 0x65.
#define VK_NUMPAD0 0x60
#define VK_NUMPAD9 0x69
// The function keys are consecutive too, so F5 is 0x70 + 4 = 0x74.
#define VK_F1 0x70
#define VK_F10 0x79
#define VK_F12 0x7B
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5
#define VK_OEM_PLUS 0xBB
#define VK_OEM_COMMA 0xBC
#define VK_OEM_MINUS 0xBD
#define VK_OEM_PERIOD 0xBE
#define VK_OEM_2 0xBF
#define VK_OEM_3 0xC0

// Error codes of the window calls.
#ifndef ERROR_NOT_SUPPORTED
#define ERROR_NOT_SUPPORTED 50
#endif
#define ERROR_INVALID_WINDOW_HANDLE 1400
#define ERROR_CANNOT_FIND_WND_CLASS 1407
#define ERROR_CLASS_ALREADY_EXISTS 1410
#define ERROR_INVALID_INDEX 1413
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814
#define ERROR_INVALID_PIXEL_FORMAT 2000

#define MB_OK 0x00000000u
#define MB_ICONERROR 0x00000010u
#define MB_TOPMOST 0x00040000u
#define IDOK 1

// Window classes and windows.
ATOM RegisterClassExW(const WNDCLASSEXW* windowClass);
HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name);
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
BOOL DestroyWindow(HWND window);
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LONG_PTR GetWindowLongPtrW(HWND window, int index);
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);
LONG GetWindowLongW(HWND window, int index);
// Holds only 32 bits, enough for a style but not for a pointer, which needs SetWindowLongPtrW.
LONG SetWindowLongW(HWND window, int index, LONG value);
BOOL SetWindowTextW(HWND window, LPCWSTR text);
BOOL GetClientRect(HWND window, RECT* rect);
BOOL GetWindowRect(HWND window, RECT* rect);
BOOL ClientToScreen(HWND window, POINT* point);
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL ShowWindowAsync(HWND window, int command);
BOOL IsZoomed(HWND window);
BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement);
BOOL SetWindowPlacement(HWND window, const WINDOWPLACEMENT* placement);
UINT GetDpiForWindow(HWND window);

// The message queue.
BOOL PeekMessageW(MSG* message, HWND window, UINT filterMin, UINT filterMax, UINT removeMessage);
// Call it before DispatchMessageW; it turns key messages into WM_CHAR, so text input depends on
// it.
BOOL TranslateMessage(const MSG* message);
LRESULT DispatchMessageW(const MSG* message);
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Returns the procedure's answer, whereas PostMessageW only queues the message and returns without
// waiting for it to be handled.
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

// Raw input.
BOOL RegisterRawInputDevices(const RAWINPUTDEVICE* devices, UINT count, UINT size);
// With null data it reports the needed bytes in *size; otherwise *size gives the buffer's
// capacity. headerSize is sizeof(RAWINPUTHEADER).
UINT GetRawInputData(HRAWINPUT input, UINT command, void* data, UINT* size, UINT headerSize);

// The mouse cursor, icons and cursors.
int ShowCursor(BOOL show);
BOOL ClipCursor(const RECT* rect);
BOOL SetCursorPos(int x, int y);
HCURSOR SetCursor(HCURSOR cursor);
// A shared icon of the module's resources (only the program's own: GetModuleHandleW(null)); never destroyed.
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
HICON CreateIconIndirect(const ICONINFO* info);
BOOL DestroyIcon(HICON icon);
BOOL DestroyCursor(HCURSOR cursor);

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
