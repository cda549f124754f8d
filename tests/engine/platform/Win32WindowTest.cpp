/*
 * Checks a Win32Window together with its raw input manager by injecting messages through the Win32
 * shim and reading back events, sizes, styles and errors. The fixture creates the window, builds
 * the manager on the window's handle, attaches it and runs two loop turns before a test begins.
 * Input tests inject first and then call Delivered, which runs one more turn and turns the current
 * frame's events into comparable Seen values. Anything injected stays unseen until a turn drains
 * it, so the number of turns between injecting and reading matters. The last two tests create
 * their own windows, because they depend on the DPI at creation or on a window being destroyed.
 */
#include "engine/platform/Win32Window.h"

#include "engine/base/Exception.h"
#include "engine/base/Handler.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/MonitorMode.h"
#include "engine/graphics/Presenter.h"
#include "engine/graphics/RawTextureData.h"
#include "engine/input/Win32RawManager.h"
#include "tests/support/graphics/RecordingSystem.h"

#include <Win32ShimTesting.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <vector>

namespace Corvane::Platform
{
namespace
{
using Input::Event;

// Counts how often the window loop fires it, so a test can tell that a turn really ran a frame.
class CountingHandler : public Handler
{
public:
    void Fire() override { ++frames; }
    int frames = 0;
};

// Takes ownership of the raw exception: held releases it on return, after the chain has been
// printed. Call it once per caught error and don't touch the pointer afterwards.
std::string Message(Exception* error)
{
    ptr<Exception> held = ptr<Exception>::FromRaw(error);
    std::ostringstream text;
    error->PrintStack(text);
    return text.str();
}

// Runs steps that must succeed; an engine error fails the test with its chain instead of escaping unowned.
template <typename Steps>
void WithoutEngineError(Steps steps)
{
    try
    {
        steps();
    }
    catch (Exception* error)
    {
        FAIL() << Message(error);
    }
}

// (device, type, payload) of every event of the current frame.
struct Seen
{
    int device;
    int type;
    int payload;
    // Lets EXPECT_EQ compare whole event lists, so a missing, extra or reordered event fails the
    // test.
    bool operator==(const Seen&) const = default;
};

// Makes googletest print a mismatch as {device,type,payload} instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Seen& seen)
{
    return out << "{" << seen.device << "," << seen.type << "," << seen.payload << "}";
}

class Win32WindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Win32Shim::Testing::SetMessageBoxesEnabled(false);
        WithoutEngineError([this] {
            window = Win32Window::CreateForDirectX("Test window", 100, 100, 320, 240);
            manager = ptr<Input::Win32RawManager>(new Input::Win32RawManager(window->GetHandle()));
        });
        // A failure inside WithoutEngineError returns from that helper alone, so SetUp would carry
        // on; this stops it before a null manager is attached.
        ASSERT_NE(manager, nullptr);
        window->SetInputManager(manager);
        handler = ptr<CountingHandler>(new CountingHandler());
        // Drains what creating the window has queued, so that the exact event lists in the tests
        // begin with their own injections.
        Turn();
        Turn();
    }

    // One loop turn: the events of the messages drained in it make the frame that is then current.
    void Turn() { ASSERT_TRUE(window->Do(handler.get())); }

    // Runs a turn itself, so inject before calling it. An extra Turn beforehand moves the injected
    // messages into an earlier frame, which this no longer reads.
    std::vector<Seen> Delivered()
    {
        Turn();
        std::vector<Seen> seen;
        ptr<Input::Frame> frame = manager->GetCurrentFrame();
        while (frame->NextEvent())
        {
            const Event& event = frame->GetCurrentEvent();
            // Serves for keys, characters and buttons; the left button arrives as 0 and the right
            // one as 1.
            int payload = event.key;
            // Packs the motion into one number: dx 3, dy -2 and no wheel give 30000 - 2000 =
            // 28000. Keep test values small, since dy 10 would look the same as dx 1.
            if (event.device == Event::Mouse && event.type == Event::RawMotion)
                payload = static_cast<int>(event.motion.dx) * 10000 + static_cast<int>(event.motion.dy) * 1000 +
                          event.motion.wheel;
            // Position (10, 20) becomes 10020; y has to stay below 1000 to remain distinguishable
            // from x.
            if (event.device == Event::Mouse && event.type == Event::CursorPosition)
                payload = event.cursor.x * 1000 + event.cursor.y;
            seen.push_back({event.device, event.type, payload});
        }
        return seen;
    }

    HWND Handle() const { return window->GetHandle(); }

    ptr<Win32Window> window;
    ptr<Input::Win32RawManager> manager;
    ptr<CountingHandler> handler;
};

TEST_F(Win32WindowTest, KeysArriveAsEngineKeyCodes)
{
    struct Case
    {
        SDL_Scancode scancode;
        SDL_Keycode key;
        Uint16 modifiers;
        int expected;
    };
    // The Q scancode paired with SDLK_a expects 65, the same code as A elsewhere in these tests,
    // so the key symbol decides and not the physical position. The last row expects code 0, yet
    // its events must still arrive.
    const Case cases[] = {
        {SDL_SCANCODE_W, SDLK_w, KMOD_NONE, 87},
        {SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, 98},
        {SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_NONE, 227},
        {SDL_SCANCODE_RCTRL, SDLK_RCTRL, KMOD_NONE, 228},
        {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, KMOD_NONE, 226},
        {SDL_SCANCODE_RALT, SDLK_RALT, KMOD_NONE, 234},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NONE, 13},
        {SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_NUM, 180},
        {SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NONE, 11},
        {SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE, 200},
        {SDL_SCANCODE_EQUALS, SDLK_EQUALS, KMOD_NONE, 43},
        {SDL_SCANCODE_Q, SDLK_a, KMOD_NONE, 65},
        {SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, KMOD_NONE, 0},
    };
    for (const Case& c : cases)
    {
        Win32Shim::Testing::InjectKey(Handle(), c.scancode, c.key, true, c.modifiers);
        // A second press without a release in between, as from a key held down. What it delivers
        // is left open: the checks look at just the first event and the type of the last.
        Win32Shim::Testing::InjectKey(Handle(), c.scancode, c.key, true, c.modifiers, true);
        Win32Shim::Testing::InjectKey(Handle(), c.scancode, c.key, false, c.modifiers);
        std::vector<Seen> seen = Delivered();
        // Also guards front() and back(), which are undefined on an empty vector.
        ASSERT_GE(seen.size(), 2u) << c.expected;
        EXPECT_EQ(seen.front(), (Seen{Event::Keyboard, Event::KeyDown, c.expected}));
        EXPECT_EQ(seen.back().type, Event::KeyUp) << c.expected;
    }
}

TEST_F(Win32WindowTest, CharactersComeAfterTheirKeyAndOnlyWithTextInput)
{
    Win32Shim::Testing::InjectKey(Handle(), SDL_SCANCODE_A, SDLK_a, true);
    Win32Shim::Testing::InjectText(Handle(), "a");
    // Text input hasn't been started yet, so the injected "a" must vanish while its key press
    // still arrives.
    EXPECT_EQ(Delivered(), (std::vector<Seen>{{Event::Keyboard, Event::KeyDown, 65}}));

    manager->StartTextInput();
    // Releases the key pressed in the first half, which is why the next list opens with a KeyUp.
    Win32Shim::Testing::InjectKey(Handle(), SDL_SCANCODE_A, SDLK_a, false);
    Win32Shim::Testing::InjectText(Handle(), "\xC3\xA9\xF0\x9F\x98\x80");
    Win32Shim::Testing::InjectKey(Handle(), SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, true);
    // Characters arrive as UTF-16 units. The two-byte sequence is U+00E9, one unit. The four-byte
    // one is U+1F600: less 0x10000 that leaves 0xF600, whose upper ten bits 0x3D give 0xD83D and
    // lower ten bits 0x200 give 0xDE00. Backspace yields character 8 from the key press alone,
    // with no text injected.
    EXPECT_EQ(Delivered(), (std::vector<Seen>{{Event::Keyboard, Event::KeyUp, 65},
                                              {Event::Keyboard, Event::Character, 0xE9},
                                              {Event::Keyboard, Event::Character, 0xD83D},
                                              {Event::Keyboard, Event::Character, 0xDE00},
                                              {Event::Keyboard, Event::KeyDown, 8},
                                              {Event::Keyboard, Event::Character, 8}}));
}

TEST_F(Win32WindowTest, MouseGivesPositionBeforeButtonsAndRawMotion)
{
    Win32Shim::Testing::InjectMouseMotion(Handle(), 10, 20, 3, -2);
    Win32Shim::Testing::InjectMouseButton(Handle(), SDL_BUTTON_LEFT, true, 15, 25);
    Win32Shim::Testing::InjectMouseButton(Handle(), SDL_BUTTON_LEFT, false, 15, 25);
    Win32Shim::Testing::InjectMouseButton(Handle(), SDL_BUTTON_RIGHT, true, 15, 25, 2);
    Win32Shim::Testing::InjectMouseWheel(Handle(), -1);
    // The press at (15, 25) reports the new position before the button, while the release and the
    // right press at the same spot add no position. The click count of 2 adds a DoubleClick after
    // its ButtonDown, and one wheel step back is -120, the Win32 wheel unit.
    EXPECT_EQ(Delivered(), (std::vector<Seen>{{Event::Mouse, Event::RawMotion, 30000 - 2000},
                                              {Event::Mouse, Event::CursorPosition, 10020},
                                              {Event::Mouse, Event::CursorPosition, 15025},
                                              {Event::Mouse, Event::ButtonDown, 0},
                                              {Event::Mouse, Event::ButtonUp, 0},
                                              {Event::Mouse, Event::ButtonDown, 1},
                                              {Event::Mouse, Event::DoubleClick, 1},
                                              {Event::Mouse, Event::RawMotion, -120}}));
}

TEST_F(Win32WindowTest, DeactivationReleasesHeldKeysAndButtons)
{
    // Start active whatever focus the X server gave the new window.
    Win32Shim::Testing::InjectWindowEvent(Handle(), SDL_WINDOWEVENT_FOCUS_GAINED);
    Turn();
    // Throws away whatever the activation delivered, so the presses below start from an empty
    // frame.
    Delivered();
    Win32Shim::Testing::InjectKey(Handle(), SDL_SCANCODE_W, SDLK_w, true);
    Win32Shim::Testing::InjectMouseButton(Handle(), SDL_BUTTON_LEFT, true, 5, 5);
    // The presses must have been delivered before focus goes, or there would be nothing held to
    // release.
    Delivered();
    Win32Shim::Testing::InjectWindowEvent(Handle(), SDL_WINDOWEVENT_FOCUS_LOST);
    Turn();
    EXPECT_FALSE(window->IsActive());
    // The turn above drained the focus loss and Delivered runs another, so the releases are
    // expected in the frame after the one that saw the message. No release was injected; they come
    // from the deactivation itself, the key before the button.
    std::vector<Seen> seen = Delivered();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], (Seen{Event::Keyboard, Event::KeyUp, 87}));
    EXPECT_EQ(seen[1], (Seen{Event::Mouse, Event::ButtonUp, 0}));
    Win32Shim::Testing::InjectWindowEvent(Handle(), SDL_WINDOWEVENT_FOCUS_GAINED);
    Turn();
    EXPECT_TRUE(window->IsActive());
}

TEST_F(Win32WindowTest, SizeChangesReachThePresenterAndMinimisingGivesZero)
{
    ptr<Graphics::RecordingSystem> system(new Graphics::RecordingSystem());
    ptr<Graphics::Presenter> presenter;
    WithoutEngineError([&] {
        presenter = system->CreateDevice(system->GetAdapters()[0])->CreatePresenter(window, nullptr);
    });
    // Drops the calls logged while the device and presenter were made, so that calls[0] is the
    // first resize.
    system->GetLog()->TakeCalls();
    Win32Shim::Testing::InjectWindowEvent(Handle(), SDL_WINDOWEVENT_SIZE_CHANGED, 300, 200);
    Turn();
    EXPECT_EQ(window->GetClientWidth(), 300);
    EXPECT_EQ(window->GetClientHeight(), 200);
    EXPECT_EQ(presenter->GetWidth(), 300);
    Win32Shim::Testing::InjectWindowEvent(Handle(), SDL_WINDOWEVENT_MINIMIZED);
    Turn();
    // The presenter goes before the log is read, so releasing it must not log anything after
    // "Resize 0 0".
    presenter = nullptr;
    std::vector<std::string> calls = system->GetLog()->TakeCalls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "Resize 300 200");
    EXPECT_EQ(calls.back(), "Resize 0 0");
}

TEST_F(Win32WindowTest, FramesRunWhileInactiveAndCloseEndsTheLoop)
{
    Win32Shim::Testing::InjectWindowEvent(Handle(), SDL_WINDOWEVENT_FOCUS_LOST);
    int turnsBeforeClose = 3;
    auto frame = [&] {
        // The count runs 3, 2, 1, 0, so the third frame asks to close. Ending at exactly 0 means
        // that no further frame ran after the request.
        if (--turnsBeforeClose == 0)
            Win32Shim::Testing::InjectWindowEvent(Handle(), SDL_WINDOWEVENT_CLOSE);
        // Backstop against a hang: if the close message had no effect, the count would reach -11
        // and the window would be closed directly, failing the check on the count.
        if (turnsBeforeClose < -10)
            window->Close();
    };
    window->Run(new Handler::CallDelegate<decltype(frame)>(frame));
    EXPECT_EQ(window->GetHandle(), nullptr);
    EXPECT_EQ(turnsBeforeClose, 0);
}

TEST_F(Win32WindowTest, FullScreenAndBackRestoresThePlacement)
{
    // Taken before the switch, since this is the placement that leaving full screen has to bring
    // back.
    RECT before{};
    GetWindowRect(Handle(), &before);
    window->SetFullScreen(true);
    Turn();
    // WS_CAPTION is a combination of two style bits, and both must be gone.
    EXPECT_EQ(GetWindowLongW(Handle(), GWL_STYLE) & static_cast<LONG>(WS_CAPTION), 0);
    EXPECT_TRUE(IsZoomed(Handle()));
    window->SetFullScreen(false);
    Turn();
    RECT after{};
    GetWindowRect(Handle(), &after);
    EXPECT_FALSE(IsZoomed(Handle()));
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(Handle(), GWL_STYLE)) & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
}

TEST_F(Win32WindowTest, DpiChangeUpdatesTheScaleAndMovesTheWindow)
{
    EXPECT_EQ(window->GetDPIScale(), 1.0f);
    // 480 by 360, which is the fixture's 320 by 240 times 1.5.
    RECT suggested{50, 60, 530, 420};
    // WM_DPICHANGED carries the DPI in both halves of wParam, and 144 / 96 = 1.5. SendMessageW
    // returns after the window has handled the message, so no turn is needed.
    SendMessageW(Handle(), WM_DPICHANGED, 144 | (144 << 16), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(window->GetDPIScale(), 1.5f);
    RECT client{};
    GetClientRect(Handle(), &client);
    EXPECT_EQ(client.right, 480);
    EXPECT_EQ(client.bottom, 360);
}

TEST_F(Win32WindowTest, IconsAndCursorsNeedTheWindowImageFormat)
{
    using Graphics::PixelFormat;
    ptr<Graphics::RawTextureData> image(new Graphics::RawTextureData(
        nullptr, PixelFormat(PixelFormat::Pixel::RGBA, PixelFormat::Format::Unorm, PixelFormat::Size::Bits32, true), 4,
        2, 0, 1, 0));
    // Differs from the image above just in the last PixelFormat argument, so that flag alone
    // causes the refusals below.
    ptr<Graphics::RawTextureData> linear(new Graphics::RawTextureData(
        nullptr, PixelFormat(PixelFormat::Pixel::RGBA, PixelFormat::Format::Unorm, PixelFormat::Size::Bits32, false), 4,
        2, 0, 1, 0));
    WithoutEngineError([&] {
        window->SetCursor(window->CreateCursor(*image, 1, 1));
        window->SetIcon(window->CreateIcon(*image));
    });
    try
    {
        window->CreateIcon(*linear);
        // FAIL returns from the test rather than raising an engine exception, so the catch block
        // doesn't swallow it.
        FAIL() << "no exception";
    }
    catch (Exception* error)
    {
        EXPECT_EQ(Message(error), "Can't create Win32 icon BECAUSE Win32 window icon must be RGBA");
    }
    try
    {
        window->CreateCursor(*linear, 0, 0);
        FAIL() << "no exception";
    }
    catch (Exception* error)
    {
        EXPECT_EQ(Message(error), "Can't create Win32 cursor BECAUSE Win32 window cursor must be RGB");
    }
}

TEST(Win32Window, ScaleComesFromTheWindowsDpiAndClassesAreReused)
{
    Win32Shim::Testing::SetDpi(120);
    ptr<Win32Window> first = Win32Window::CreateForOpenGL("Hidden", 0, 0, 1, 1, false);
    ptr<Win32Window> second = Win32Window::CreateForOpenGL("Hidden", 0, 0, 1, 1, false);
    // Reset before the checks: the first window must keep the 120 / 96 = 1.25 it was created with,
    // and later tests expect a scale of 1.
    Win32Shim::Testing::SetDpi(96);
    EXPECT_EQ(first->GetDPIScale(), 1.25f);
    EXPECT_NE(first->GetDeviceContext(), nullptr);
    EXPECT_NE(second->GetHandle(), first->GetHandle());
}

TEST(Win32Window, DestroyingAWindowOutsideItsLoopLeavesNoQuitBehind)
{
    // The returned ptr is a temporary, so this window is destroyed at the end of the statement.
    // Win32 quit messages belong to the thread, not to a window, so a leftover one would end the
    // next window's loop at its first turn.
    Win32Window::CreateForOpenGL("Hidden", 0, 0, 1, 1, false);
    ptr<Win32Window> window = Win32Window::CreateForDirectX("Game", 0, 0, 64, 64);
    ptr<CountingHandler> handler(new CountingHandler());
    EXPECT_TRUE(window->Do(handler.get()));
    EXPECT_EQ(handler->frames, 1);
}
} // namespace
} // namespace Corvane::Platform
