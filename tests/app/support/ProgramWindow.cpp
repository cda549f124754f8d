/*
 * Finds a program's window on the X display by its process id, takes pictures of it, reads its
 * frame and feeds it keyboard and mouse input through the XTEST extension. WaitForWindowOf has to
 * succeed first, because the other methods work on the window it stores. XTEST input goes to the
 * display and not to a window, so keys, clicks and button presses first raise and focus the
 * window. XSync after each request makes the server handle it before the next pause or step.
 */
#include "tests/app/support/ProgramWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace Vermora::Testing
{
namespace
{
// A window that goes away between two calls must not end the test: X errors are left to the callers'
// checks (an empty screenshot, no window found).
int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

// Gives -1 when the property is missing or has another form, which matches no real process id.
long WindowPid(Display* display, Window window, Atom pidAtom)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &left, &data) ==
            Success &&
        data != nullptr && count == 1 && format == 32)
        pid = *reinterpret_cast<long*>(data);
    if (data != nullptr)
        XFree(data);
    return pid;
}

bool IsShown(Display* display, Window window)
{
    XWindowAttributes attributes;
    // IsViewable needs the window and its ancestors to be mapped, so one that is created but not
    // yet shown is passed over.
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

Window FindWindowOf(Display* display, pid_t pid)
{
    Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    // Only the direct children of the root window are looked at, and the first shown one with the
    // right pid is taken.
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
    {
        for (unsigned int i = 0; i < count && found == 0; ++i)
            if (WindowPid(display, children[i], pidAtom) == pid && IsShown(display, children[i]))
                found = children[i];
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

void Pause(std::chrono::milliseconds time)
{
    std::this_thread::sleep_for(time);
}
} // namespace

ProgramWindow::ProgramWindow()
{
    // Xlib's default handler ends the process on an X error. The handler is global to the process,
    // so it covers other connections too.
    XSetErrorHandler(&IgnoreError);
    // A busy server may turn a connection away for a moment.
    for (int attempt = 0; attempt < 50 && (display = XOpenDisplay(nullptr)) == nullptr; ++attempt)
        Pause(std::chrono::milliseconds(100));
    if (display == nullptr)
        throw std::runtime_error("No X display");
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor))
    {
        // A constructor that throws gets no destructor call, so the connection is closed here.
        XCloseDisplay(display);
        throw std::runtime_error("The X display has no XTEST extension");
    }
}

ProgramWindow::~ProgramWindow()
{
    XCloseDisplay(display);
}

bool ProgramWindow::WaitForWindowOf(pid_t pid, std::chrono::seconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    // The assignment in the condition leaves `window` at 0 after a failed wait, which Shoot checks
    // for. The search runs at least once, whatever the timeout.
    while ((window = FindWindowOf(display, pid)) == 0 && std::chrono::steady_clock::now() < deadline)
        Pause(std::chrono::milliseconds(100));
    return window != 0;
}

std::string ProgramWindow::GetTitle() const
{
    char* name = nullptr;
    std::string title;
    if (XFetchName(display, window, &name) && name != nullptr)
        title = name;
    if (name != nullptr)
        XFree(name);
    return title;
}

Screenshot ProgramWindow::Shoot() const
{
    XWindowAttributes attributes;
    // An empty screenshot stands for no window, or for one that has gone since it was found.
    if (window == 0 || !XGetWindowAttributes(display, window, &attributes))
        return {};
    XImage* image =
        XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes, ZPixmap);
    // The window can vanish or shrink between the size query and this request; that too ends in an
    // empty screenshot.
    if (image == nullptr)
        return {};
    std::vector<uint32_t> pixels;
    pixels.reserve(size_t(image->width) * size_t(image->height));
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            pixels.push_back(uint32_t(XGetPixel(image, x, y) & 0xFFFFFF));
    Screenshot shot(image->width, image->height, std::move(pixels));
    XDestroyImage(image);
    return shot;
}

void ProgramWindow::Focus()
{
    // Fake key events reach whichever window has the focus, so this has to be handled by the
    // server before a key is sent.
    XRaiseWindow(display, window);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
}

void ProgramWindow::SendKey(const std::string& keyName, bool down)
{
    KeySym symbol = XStringToKeysym(keyName.c_str());
    // Keycode 0 means that no key on this keyboard yields the symbol. An unknown name throws
    // before anything is sent. Only the key itself is pressed, without Shift.
    KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
    if (code == 0)
        throw std::runtime_error("No key named " + keyName);
    Focus();
    XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
    XSync(display, False);
}

void ProgramWindow::PressKey(const std::string& keyName)
{
    SendKey(keyName, true);
}

void ProgramWindow::ReleaseKey(const std::string& keyName)
{
    SendKey(keyName, false);
}

void ProgramWindow::TapKey(const std::string& keyName, std::chrono::milliseconds held)
{
    PressKey(keyName);
    Pause(held);
    ReleaseKey(keyName);
    // The gap separates a tap from the next one. Held for 30 ms, a tap takes about 110 ms, so
    // eight of them take nearly a second.
    Pause(std::chrono::milliseconds(80));
}

void ProgramWindow::Type(const std::string& text)
{
    // Each character is used as a key name, which works for letters and digits. A blank, whose key
    // is named "space", would make SendKey throw.
    for (char letter : text)
        TapKey(std::string(1, letter));
}

void ProgramWindow::Click(int x, int y)
{
    Window child = 0;
    int screenX = 0;
    int screenY = 0;
    // XTEST moves the pointer in root window coordinates, while x and y count from the window's
    // top left corner.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &screenX, &screenY, &child);
    Focus();
    XTestFakeMotionEvent(display, DefaultScreen(display), screenX, screenY, CurrentTime);
    XSync(display, False);
    // Button events carry no position and happen where the pointer is, so the move gets time to
    // arrive first.
    Pause(std::chrono::milliseconds(80));
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    // Without this the press could wait in Xlib's buffer during the pause and reach the server
    // together with the release.
    XSync(display, False);
    Pause(std::chrono::milliseconds(60));
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    Pause(std::chrono::milliseconds(80));
}
// Gathers decorations, size hints and geometry in separate queries. Where the size hints or the
// attributes can't be read, their fields keep the defaults of WindowFrame.
WindowFrame ProgramWindow::ReadFrame() const
{
    WindowFrame frame;
    // Decorations are off only when the Motif hints say so (flag 2, decorations 0).
    Atom hintsAtom = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    // A window without the hints counts as decorated.
    frame.decorated = true;
    if (XGetWindowProperty(display, window, hintsAtom, 0, 5, False, AnyPropertyType, &type, &format, &count, &left,
                           &data) == Success &&
        data != nullptr && format == 32 && count >= 3)
    {
        // The flags are item 0 and the decorations item 2, hence the demand for at least three
        // items. Flags 2 with decorations 0 gives false; flags 2 with decorations 1, or flags 0,
        // gives true.
        const long* hints = reinterpret_cast<const long*>(data);
        frame.decorated = (hints[0] & 2) == 0 || hints[2] != 0;
    }
    if (data != nullptr)
        XFree(data);

    XSizeHints sizes{};
    long supplied = 0;
    if (XGetWMNormalHints(display, window, &sizes, &supplied))
    {
        if ((sizes.flags & PMinSize) != 0)
        {
            frame.minimumWidth = sizes.min_width;
            frame.minimumHeight = sizes.min_height;
        }
        // Fixed means that both limits are given and equal: 800x600 as minimum and maximum can't
        // be resized, while a minimum alone still can.
        bool fixed = (sizes.flags & PMinSize) != 0 && (sizes.flags & PMaxSize) != 0 &&
                     sizes.min_width == sizes.max_width && sizes.min_height == sizes.max_height;
        frame.resizable = !fixed;
    }
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes))
    {
        Window child = 0;
        // The position in the attributes is relative to the parent window, so the window's own
        // corner is translated to root coordinates instead.
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &frame.x, &frame.y, &child);
        frame.width = attributes.width;
        frame.height = attributes.height;
    }
    return frame;
}

void ProgramWindow::Resize(int width, int height)
{
    // This is a request: a window manager may grant another size, and ReadFrame tells the one in
    // effect.
    XResizeWindow(display, window, unsigned(width), unsigned(height));
    XSync(display, False);
}
void ProgramWindow::PressButton(int button)
{
    // The pointer isn't moved, so the press lands where it already is. The button stays down until
    // ReleaseButton.
    Focus();
    XTestFakeButtonEvent(display, unsigned(button), True, CurrentTime);
    XSync(display, False);
}

void ProgramWindow::ReleaseButton(int button)
{
    XTestFakeButtonEvent(display, unsigned(button), False, CurrentTime);
    XSync(display, False);
}

void ProgramWindow::MoveMouseBy(int dx, int dy)
{
    // Counted from the pointer's present place, with positive dy downwards. The focus is left as
    // it is.
    XTestFakeRelativeMotionEvent(display, dx, dy, CurrentTime);
    XSync(display, False);
}
} // namespace Vermora::Testing
