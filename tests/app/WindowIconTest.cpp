/*
 * Checks that the icon loaded from the program's registered resources is the one the window hands
 * back for both sizes, then inspects the pixels the display shows for it. The resources are
 * registered before any icon is loaded, and the window is built after that.
 */
#include "account/UserSettings.h"
#include "app/AppWindow.h"
#include "app/ProgramResources.h"
#include "common/GameFiles.h"
#include "tests/game/support/DataFolder.h"
#include "tests/support/display/WindowIcon.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

namespace
{
uint32_t Alpha(uint32_t argb)
{
    return argb >> 24;
}

// The icon the art tool painted reaches the window manager: a green ball, opaque in the middle, clear at
// the corners.
TEST(WindowIcon, TheWindowShowsTheProgramsIconBigAndSmall)
{
    Vermora::Testing::DataFolder folder;
    std::filesystem::create_symlink(VERMORA_BINARY_DIR "/Vermora.dat", folder.GetRoot() / "Vermora.dat");
    Vermora::RegisterProgramResources();
    HICON programIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(Vermora::ProgramIconResource));
    ASSERT_NE(programIcon, nullptr);
    // An id with no icon must fail, which shows the successful lookup above depends on its id. The
    // error code is read at once, before another call can replace it.
    EXPECT_EQ(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(102)), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_RESOURCE_NAME_NOT_FOUND));

    Vermora::GameFiles files("", "Vermora.dat");
    Vermora::UserSettings settings;
    Vermora::AppWindow window(nullptr, files, settings);
    HWND handle = window.GetHandle();
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(handle, WM_GETICON, ICON_BIG, 0)), programIcon);
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(handle, WM_GETICON, ICON_SMALL, 0)), programIcon);

    TestSupport::WindowIcon shown = TestSupport::WindowIconOf(handle);
    ASSERT_EQ(shown.width, 32);
    ASSERT_EQ(shown.height, 32);
    EXPECT_EQ(Alpha(shown.At(0, 0)), 0u);
    EXPECT_EQ(Alpha(shown.At(31, 31)), 0u);
    // Pixels are ARGB with alpha on top: 0xFF20A030 gives alpha 255, red 32, green 160 and blue
    // 48, which passes since 160 exceeds both 72 and 88.
    uint32_t middle = shown.At(12, 16);
    EXPECT_EQ(Alpha(middle), 0xFFu);
    uint32_t red = (middle >> 16) & 0xFF;
    uint32_t green = (middle >> 8) & 0xFF;
    uint32_t blue = middle & 0xFF;
    EXPECT_GT(green, red + 40) << std::hex << middle;
    EXPECT_GT(green, blue + 40) << std::hex << middle;
}
} // namespace
