/*
 * Renders the end-of-level effects and the track arrows on Mesa and judges the pixels by
 * statistics instead of stored pictures. The fixture hands the scene callbacks that read the won
 * and failed flags, so a test ends the level by setting a flag and then moves the effects on with
 * Run. Brightness, grey share and jumps between neighbours describe the effects. The arrow is
 * found by comparing frames with the interface switch on and off.
 */
#include "DrawEngine/SpriteBatcher.h"
#include "game/Box.h"
#include "game/GameEngine.h"
#include "game/Viewport.h"
#include "render/FontSet.h"
#include "render/PresentationSwitches.h"
#include "render/scene/TrackArrow.h"
#include "render/WorldFloat.h"
#include "tests/render/scene/support/MesaScene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Vermora::Render::Testing
{
namespace
{
// Mean brightness and the share of the grey pixels (channels within 3 of each other) of a picture.
struct Tone
{
    double brightness = 0;
    double greyShare = 0;
};

// Needs at least one pixel, since the sums are divided by the pixel count. Grey is tested between
// neighbouring channels, so red and blue may be up to 6 apart: 100, 103, 106 still counts.
Tone ToneOf(const std::vector<uint8_t>& pixels)
{
    Tone tone;
    size_t grey = 0;
    for (size_t i = 0; i < pixels.size(); i += 4)
    {
        const int r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
        tone.brightness += (r + g + b) / 3.0;
        grey += std::abs(r - g) <= 3 && std::abs(g - b) <= 3 ? 1 : 0;
    }
    const double count = double(pixels.size() / 4);
    tone.brightness /= count;
    tone.greyShare = double(grey) / count;
    return tone;
}

// The level's ending drawn through the effects, and the track arrows toward off-screen worms.
class EffectsScreenshotTest : public ::testing::Test, protected MesaScene
{
protected:
    EffectsScreenshotTest()
    {
        // The callbacks read the flags when called, so a test can change them after the level is
        // loaded.
        scene->SetEffectsPeers({[this] { return won; }, [this] { return failed; }, nullptr});
        ScreenMetrics[13] = 0.75f;
    }

    // The switch is a global that one test turns off; it is turned on again here even if that test
    // stops early.
    ~EffectsScreenshotTest() override { Switches.interface = true; }

    void Run(float seconds)
    {
        // Time is fed in steps of 0.1 s, as frames would: Run(0.5f) makes five updates. The world
        // itself is not ticked here.
        for (float t = 0; t < seconds; t += 0.1f)
            scene->UpdateEffects(0.1f);
    }

    bool won = false;
    bool failed = false;
};

TEST_F(EffectsScreenshotTest, WonLevelFlashesThenTurnsGreyUnderStatic)
{
    // A fixed seed makes the values drawn from std::rand the same on each run.
    std::srand(3);
    Load("level1");
    const std::vector<uint8_t> playing = Frame();
    won = true;
    Run(0.5f);
    const std::vector<uint8_t> flash = Frame();
    WritePng("effects-win-flash", flash);
    // The grey takes 20 seconds to become full, so 30 more leave it complete.
    Run(30);
    const std::vector<uint8_t> ended = Frame();
    WritePng("effects-win-grey-static", ended);

    // The flash multiplies the picture by 1 + g (g = 0.75 half a second in): the lit pixels brighten.
    double before = 0, during = 0;
    // Pixels whose channels sum to 60 or less are left out, as a factor changes them too little to
    // measure.
    for (size_t i = 0; i < playing.size(); i += 4)
        if (playing[i] + playing[i + 1] + playing[i + 2] > 60)
        {
            before += playing[i] + playing[i + 1] + playing[i + 2];
            during += flash[i] + flash[i + 1] + flash[i + 2];
        }
    const Tone grey = ToneOf(ended);
    std::printf("lit pixels %.0f -> %.0f in the flash; ended: brightness %.1f, grey share %.3f\n", before, during,
                grey.brightness, grey.greyShare);
    ASSERT_GT(before, 0) << "something lit to flash";
    // The bound is below the factor of 1.75 because channels stop at 255: a value of 200 would
    // need 350.
    EXPECT_GT(during, 1.5 * before);
    EXPECT_GT(grey.greyShare, 0.95) << "greyscale under grey static";
    // Static: neighbouring pixels differ widely.
    int32_t jumps = 0;
    // One row gives 800 neighbouring pairs, of which more than 100 must jump. The red channel is
    // enough because the picture is grey by now.
    for (int32_t x = 100; x < 900; ++x)
        jumps += std::abs(int(Pixel(ended, x, 360)[0]) - int(Pixel(ended, x + 1, 360)[0])) > 20 ? 1 : 0;
    EXPECT_GT(jumps, 100);
}

TEST_F(EffectsScreenshotTest, FailedLevelFadesThroughAndEndsGrey)
{
    Load("level1");
    failed = true;
    Run(0.3f);
    Graphics::SpriteBatcher& batcher = mesa.engine->GetBatcher();
    // A value set by hand shows whether the transition restores the parameter; 0.3 of its 2.5
    // seconds have run, so it is still under way when the frame is drawn.
    batcher.parameterB = 1;
    WritePng("effects-fail-transition", Frame());
    EXPECT_EQ(batcher.parameterB, 1.0f) << "the transition leaves parameter B as it found it";
    Run(30);
    EXPECT_GT(ToneOf(Frame()).greyShare, 0.95);
}

TEST_F(EffectsScreenshotTest, TrackArrowsPointToOffScreenWormsUnlessTheInterfaceIsOff)
{
    Load("level2");
    Game::GameEngine& world = player->Engine();
    const Game::Viewport& viewport = world.GetViewport();
    const Game::Object* rival = nullptr;
    for (const Game::Box::WatcherPtr& worm : world.GetBox()->wormList)
        if (worm->object && worm->object->GetName() == "rival")
            rival = worm->object;
    ASSERT_TRUE(rival);
    ASSERT_FALSE(viewport.IsObjectVisible(*rival)) << "the rival starts off screen";

    const std::vector<uint8_t> shown = Frame();
    WritePng("effects-track-arrows", shown);
    Switches.interface = false;
    const std::vector<uint8_t> hidden = Frame();

    // The expected place comes from the same function and the same viewport values, so the test
    // follows the camera of the level.
    const TrackArrow arrow =
        PlaceTrackArrow({viewport.GetVisibleLeft(), viewport.GetVisibleTop(), viewport.GetVisibleRight(),
                         viewport.GetVisibleBottom(), viewport.GetZoom(), viewport.GetWidth(), ScreenMetrics[13]},
                        ToFloat(rival->GetX()), ToFloat(rival->GetY()), 1);
    int32_t changed = 0, elsewhere = 0;
    for (int32_t y = 0; y < Height; ++y)
        for (int32_t x = 0; x < Width; ++x)
        {
            // Three bytes are compared, so a difference in the fourth alone does not count.
            const bool differs = std::memcmp(Pixel(shown, x, y), Pixel(hidden, x, y), 3) != 0;
            const bool near = std::abs(float(x) - arrow.x) < 40 && std::abs(float(y) - arrow.y) < 40;
            (near ? changed : elsewhere) += differs ? 1 : 0;
        }
    std::printf("arrow at (%.0f, %.0f) size %.2f: %d pixels changed there, %d elsewhere\n", arrow.x, arrow.y,
                arrow.size, changed, elsewhere);
    EXPECT_GT(changed, 200) << "the arrow is drawn at its place";
    EXPECT_EQ(elsewhere, 0) << "and nothing else depends on the interface switch";
}
} // namespace
} // namespace Vermora::Render::Testing
