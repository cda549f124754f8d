#include "tests/app/support/GameFolder.h"
#include "tests/app/support/GamePlay.h"
#include "tests/app/support/GameSession.h"
#include "tests/support/display/PrivateDisplay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The real program's window made smaller than its smallest size: with no window manager on the display,
// another client's resize reaches the window as it is asked.
namespace
{
using namespace Vermora::Testing;
using namespace std::chrono_literals;

const std::string ShotFolder = VERMORA_BINARY_DIR "/whole-game";

// The log line of the game taking a new size of its window.
std::string ResizedLine(int width, int height)
{
    return "Output resized to " + std::to_string(width) + " x " + std::to_string(height);
}

// The main menu over the demo level (which has lights) at 1x1, 9x400 and 400x9: the game takes each size,
// keeps running, and draws the main menu again once the window is back at its size.
TEST(WindowSizes, TheGameRunsAtOnePixelAndThinSizesAndDrawsAgainAtItsSize)
{
    TestSupport::PrivateDisplay display;
    GameFolder folder{VERMORA_BINARY_DIR};
    ASSERT_TRUE(BecomeReturningPlayer(folder, ShotFolder));
    auto game = std::make_unique<GameSession>(folder, ShotFolder, "sizes");
    ASSERT_TRUE(ReachMainMenu(*game));
    const WindowFrame normal = game->Window().ReadFrame();
    const Screenshot menu = game->Window().Shoot();
    // The share of a small shot's pixels that differ from the same pixels of the main menu at its size: a
    // shrunk window the game did not draw again keeps the old pixels (or shows none, which IsDrawn refuses).
    auto redrawnShare = [&](const Screenshot& shot)
    {
        int different = 0;
        for (int y = 0; y < shot.GetHeight(); ++y)
            for (int x = 0; x < shot.GetWidth(); ++x)
                different += shot.At(x, y) != menu.At(x, y) ? 1 : 0;
        return double(different) / double(shot.GetWidth() * shot.GetHeight());
    };

    struct Size
    {
        int width;
        int height;
    };
    for (const Size& size : {Size{1, 1}, Size{9, 400}, Size{400, 9}})
    {
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        const std::string resized = ResizedLine(size.width, size.height);
        const size_t before = CountInLog(*game, resized);
        game->Window().Resize(size.width, size.height);
        ASSERT_TRUE(WaitForCount(*game, resized, before + 1)) << name << " never reached the game";
        const WindowFrame frame = game->Window().ReadFrame();
        EXPECT_EQ(std::make_pair(frame.width, frame.height), std::make_pair(size.width, size.height));
        // A single pixel shows too little to tell a new picture from the old one: it only has to live on.
        Screenshot shot;
        EXPECT_TRUE(game->WaitForScreen(
            [&](const Screenshot& now)
            {
                return now.GetWidth() == size.width && now.GetHeight() == size.height &&
                       (size.width * size.height == 1 || (IsDrawn(now) && redrawnShare(now) > 0.2));
            },
            StateWait, shot))
            << name << " was not drawn";
        Settle(1000ms);
        if (!shot.IsEmpty())
            shot.Save(ShotFolder + "/sizes-" + name + ".png");
        ASSERT_TRUE(game->Process().IsRunning()) << "the game ended at " << name;
    }

    // Back at its size, the window shows a whole new picture: the area it grew by was never drawn.
    const std::string resized = ResizedLine(normal.width, normal.height);
    const size_t before = CountInLog(*game, resized);
    game->Window().Resize(normal.width, normal.height);
    ASSERT_TRUE(WaitForCount(*game, resized, before + 1));
    EXPECT_TRUE(WaitForPicture(*game, "back"));
    std::vector<std::string> errors = ErrorLines(game->LogOfThisRun());
    EXPECT_TRUE(errors.empty()) << errors.front();
    std::optional<ProgramEnd> end = game->Quit(StateWait);
    ASSERT_TRUE(end);
    EXPECT_TRUE(end->exited && end->code == 0);
}
} // namespace
