#include "tests/app/LeakSuppressions.h"
#include "tests/game/support/DataFolder.h"
#include "tests/support/display/PrivateDisplay.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

// After the standard and test headers: Xlib's macros (None, True, False) clash with their names.
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace
{
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string ReadAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

struct Region
{
    int left, top, right, bottom;
};

// One capture of the game window's client area, 8-bit RGB.
struct Shot
{
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;

    // The share of the region's pixels whose channels are all at least the level.
    float BrightShare(const Region& region, int level = 200) const
    {
        int bright = 0, total = 0;
        for (int y = region.top; y < region.bottom && y < height; ++y)
            for (int x = region.left; x < region.right && x < width; ++x)
            {
                const uint8_t* p = &rgb[size_t((y * width + x) * 3)];
                ++total;
                if (p[0] >= level && p[1] >= level && p[2] >= level)
                    ++bright;
            }
        return total ? float(bright) / float(total) : 0;
    }

    void WritePng(const std::string& path) const
    {
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        image.width = png_uint_32(width);
        image.height = png_uint_32(height);
        image.format = PNG_FORMAT_RGB;
        png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr);
    }
};

// The game program started from a game folder of its own, with a saved player so that it goes from loading
// straight to the main menu, and seen and driven through the X server. Each test ends it with a quit request,
// after which it must have shut down cleanly (in a sanitizer build: without an error or a leak).
class RunningGame
{
public:
    // An empty language: a first run, without settings.
    explicit RunningGame(const std::string& language)
    {
        fs::create_directories(game);
        fs::copy_file(VERMORA_BINARY_DIR "/app/Vermora", game / "Vermora");
        fs::create_symlink(VERMORA_BINARY_DIR "/Vermora.dat", game / "Vermora.dat");
        if (!language.empty())
            std::ofstream(game / "Settings.xml") << "<user login=\"Tester\"><common-preferences><language>"
                                                 << language << "</language></common-preferences></user>";
        fs::path suppressions = folders.GetRoot() / "leaks.supp";
        std::ofstream(suppressions) << DesktopLeakSuppressions;
        display = XOpenDisplay(nullptr);
        child = fork();
        if (child == 0)
        {
            std::string program = (game / "Vermora").string();
            setenv("LSAN_OPTIONS", ("suppressions=" + suppressions.string()).c_str(), 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            chdir(game.c_str());
            execl(program.c_str(), program.c_str(), "--opengl", static_cast<char*>(nullptr));
            _exit(127);
        }
    }

    ~RunningGame()
    {
        Quit();
        if (display)
            XCloseDisplay(display);
    }

    // Asks the program to end (SIGTERM is a quit request to the window): true when it shut down cleanly.
    bool Quit()
    {
        if (child <= 0)
            return false;
        kill(child, SIGTERM);
        int status = 0;
        pid_t ended = waitpid(child, &status, 0);
        child = -1;
        return ended > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    bool IsRunning() const { return child > 0 && waitpid(child, nullptr, WNOHANG) == 0; }
    std::string Log() const { return ReadAll(game / "Log.txt"); }

    // Polls until the condition holds, the program ends or the time runs out.
    bool WaitFor(const std::function<bool()>& condition, int seconds = 180) const
    {
        const auto deadline = Clock::now() + std::chrono::seconds(seconds);
        while (Clock::now() < deadline && IsRunning())
        {
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return false;
    }

    bool WaitForLog(const std::string& line, size_t after = 0) const
    {
        return WaitFor([&] { return Log().find(line, after) != std::string::npos; });
    }

    Shot Capture()
    {
        Shot shot;
        // An obscured part of a window has no contents of its own.
        Window window = Front();
        XWindowAttributes attributes;
        if (!window || !XGetWindowAttributes(display, window, &attributes))
            return shot;
        XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                                  AllPlanes, ZPixmap);
        if (!image)
            return shot;
        shot.width = attributes.width;
        shot.height = attributes.height;
        shot.rgb.resize(size_t(shot.width * shot.height * 3));
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x)
            {
                unsigned long pixel = XGetPixel(image, x, y);
                uint8_t* p = &shot.rgb[size_t((y * shot.width + x) * 3)];
                p[0] = uint8_t((pixel & image->red_mask) >> 16);
                p[1] = uint8_t((pixel & image->green_mask) >> 8);
                p[2] = uint8_t(pixel & image->blue_mask);
            }
        XDestroyImage(image);
        return shot;
    }

    // A left click at a point of the window's client area.
    void Click(int x, int y)
    {
        int rootX = 0, rootY = 0;
        Window unused = 0;
        Window window = Front();
        XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &unused);
        XTestFakeMotionEvent(display, -1, rootX, rootY, 0);
        XFlush(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        XTestFakeButtonEvent(display, 1, True, 0);
        XFlush(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        XTestFakeButtonEvent(display, 1, False, 0);
        XFlush(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }

    void Press(KeySym key)
    {
        Front();
        KeyCode code = XKeysymToKeycode(display, key);
        XTestFakeKeyEvent(display, code, True, 0);
        XFlush(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        XTestFakeKeyEvent(display, code, False, 0);
        XFlush(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }

    bool HasDisplay() const { return display != nullptr; }

private:
    // The game window above the other windows on the display, with the keyboard focus.
    Window Front()
    {
        Window window = FindWindow();
        if (window)
        {
            XRaiseWindow(display, window);
            XSetInputFocus(display, window, RevertToParent, CurrentTime);
            XSync(display, False);
        }
        return window;
    }

    // The process that made the window, as the window system was told.
    pid_t OwnerOf(Window window) const
    {
        Atom property = XInternAtom(display, "_NET_WM_PID", True);
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* value = nullptr;
        pid_t owner = -1;
        if (property != 0 &&
            XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &left,
                               &value) == Success &&
            value)
        {
            if (format == 32 && count == 1)
                owner = pid_t(*reinterpret_cast<unsigned long*>(value));
            XFree(value);
        }
        return owner;
    }

    // The game window: this program's top-level window titled "Vermora " and the version.
    Window FindWindow() const
    {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
            return 0;
        for (unsigned i = 0; i < count && !found; ++i)
        {
            char* name = nullptr;
            if (XFetchName(display, children[i], &name) && name)
            {
                if (std::strncmp(name, "Vermora ", 8) == 0 && OwnerOf(children[i]) == child)
                    found = children[i];
                XFree(name);
            }
        }
        if (children)
            XFree(children);
        return found;
    }

    TestSupport::PrivateDisplay privateDisplay;
    Vermora::Testing::DataFolder folders;
    fs::path game = folders.GetRoot() / "game";
    Display* display = nullptr;
    pid_t child = -1;
};

// At 1024 x 650 (screen class 0): the huge title across the top and the items from the middle down.
constexpr Region Title{300, 100, 720, 175};
constexpr Region FirstItem{512, 225, 600, 250};
constexpr Region ProgressLine{700, 15, 1010, 60};

bool ShowsMainMenu(const Shot& shot)
{
    return shot.width == 1024 && shot.BrightShare(Title) > 0.2f && shot.BrightShare(FirstItem) > 0.1f;
}

Shot MainMenuOf(RunningGame& game)
{
    EXPECT_TRUE(game.WaitForLog("Menu level creating")) << game.Log();
    Shot shot;
    EXPECT_TRUE(game.WaitFor([&] { return ShowsMainMenu(shot = game.Capture()); })) << game.Log();
    return shot;
}

// The program loads and shows the main menu in real fonts: the title and the first item in white. In Russian
// the items read otherwise.
TEST(MainMenu, IsDrawnInEitherLanguage)
{
    Shot english, russian;
    {
        RunningGame game("eng");
        ASSERT_TRUE(game.HasDisplay());
        english = MainMenuOf(game);
        EXPECT_TRUE(game.Quit());
    }
    {
        RunningGame game("rus");
        russian = MainMenuOf(game);
        EXPECT_TRUE(game.Quit());
    }
    english.WritePng(VERMORA_BINARY_DIR "/MainMenu-eng.png");
    russian.WritePng(VERMORA_BINARY_DIR "/MainMenu-rus.png");
    ASSERT_EQ(english.rgb.size(), russian.rgb.size());
    int differing = 0;
    for (int y = FirstItem.top; y < FirstItem.bottom; ++y)
        for (int x = FirstItem.left; x < FirstItem.right; ++x)
        {
            size_t at = size_t((y * english.width + x) * 3);
            differing += (english.rgb[at] >= 200) != (russian.rgb[at] >= 200);
        }
    EXPECT_GT(differing, 100) << "the first item's text differs between the languages";
}

// A first run: the launch menu over the launch screen, worked with the keyboard down to "Go!"; after loading,
// the welcome dialogue asks for the name, which is typed and confirmed; then the main menu shows.
TEST(MainMenu, IsReachedOnAFirstRunThroughTheLaunchMenuAndTheWelcome)
{
    RunningGame game("");
    ASSERT_TRUE(game.HasDisplay());
    ASSERT_TRUE(game.WaitForLog("Sounds for screen resources loading")) << game.Log();
    Shot launch;
    EXPECT_TRUE(game.WaitFor([&] { return (launch = game.Capture()).BrightShare({250, 240, 750, 460}) > 0.04f; }))
        << "the launch menu's items";
    launch.WritePng(VERMORA_BINARY_DIR "/LaunchMenu.png");
    for (int item = 0; item < 4; ++item)
        game.Press(XK_Down);
    game.Press(XK_Return);
    ASSERT_TRUE(game.WaitForLog("First run, entering player name typing mode...")) << game.Log();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    for (int replica = 0; replica < 3; ++replica)
    {
        game.Press(XK_space);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    for (KeySym key : {XK_t, XK_e, XK_s, XK_t})
        game.Press(key);
    game.Press(XK_Return);
    Shot shot;
    EXPECT_TRUE(game.WaitFor([&] { return ShowsMainMenu(shot = game.Capture()); })) << game.Log();
    shot.WritePng(VERMORA_BINARY_DIR "/MainMenu-first-run.png");
    EXPECT_TRUE(game.Quit()) << game.Log();
}

// Clicking the first item opens the level choice; Enter starts level 1, the briefing's three replicas are
// confirmed with Space, and the game shows the HUD's progress line at the top right.
TEST(MainMenu, PlaysLevelOneWithTheHud)
{
    RunningGame game("eng");
    ASSERT_TRUE(game.HasDisplay());
    MainMenuOf(game);
    size_t before = game.Log().size();
    game.Click(FirstItem.left + 20, (FirstItem.top + FirstItem.bottom) / 2);
    game.Press(XK_Return);
    ASSERT_TRUE(game.WaitForLog("Loading box 'Levels/level1.xml'", before)) << game.Log();
    ASSERT_TRUE(game.WaitFor([&] { return game.Capture().BrightShare({380, 160, 620, 260}) > 0.3f; }))
        << "the briefing's first balloon";
    for (int replica = 0; replica < 3; ++replica)
    {
        game.Press(XK_space);
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
    }
    Shot shot;
    EXPECT_TRUE(game.WaitFor([&] { return (shot = game.Capture()).BrightShare(ProgressLine) > 0.15f; }, 60));
    shot.WritePng(VERMORA_BINARY_DIR "/Level1-Hud.png");
    EXPECT_TRUE(game.Quit()) << game.Log();
}
} // namespace
