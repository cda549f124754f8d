/*
 * Runs a real renderer over a game world and checks what changes when play gives way to the pause
 * menu. The fixture supplies a quiet scene, a settable mode and a recording vibration pad, and
 * wires them in as the renderer's peers. Each test switches mode, renders short frames, then reads
 * the pad's record or the camera's position.
 */
#include "core/CoreMode.h"
#include "core/ICore4Renderer.h"
#include "input/IVibrationFeedback.h"
#include "render/ISceneRenderer.h"
#include "render/IScreenViews.h"
#include "render/sound/VibrationRenderer.h"

#include "tests/game/support/EngineFixture.h"
#include "tests/render/renderer/RendererFixture.h"
#include "tests/render/sound/SoundSource.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Vermora::Render
{
namespace
{
using namespace Virevoru;

// Draws nothing, and implements both interfaces so that one object can fill two of the renderer's
// peer slots.
class QuietScene : public ISceneRenderer, public IScreenViews
{
public:
    void SetBox(Game::Box*) override {}
    void Resize() override {}
    void PrepareLayers(bool, bool) override {}
    void DrawBackLayer(bool) override {}
    void DrawFrontLayer(bool) override {}
    void DrawParallaxLayer(bool) override {}
    void UpdateEffects(float) override {}
};

// Ignores mode handlers, so changing the field notifies nobody; the fixture has to tell the
// renderer itself.
class ModeCore : public ICore4Renderer
{
public:
    int GetMode() override { return mode; }
    void AddModeSwitchHandler(std::function<void(ModeSwitch)>) override {}
    float GetLoadingProgress() override { return 0; }

    int mode = ModeStart;
};

// Keeps each pair of strengths in the order sent, so tests can count the calls as well as compare
// values.
class RecordingPad : public UserInput::IVibrationFeedback
{
public:
    void Vibrate(float left, float right) override { sent.emplace_back(left, right); }
    std::vector<std::pair<float, float>> sent;
};

// The renderer over a running world with a player creature, switched between the game and its pause menu.
class PauseTest : public Testing::DataSetEngine
{
protected:
    PauseTest()
    {
        // The fixture's engine told its own camera the output size already.
        world.engine.GetViewport().Resize(float(engine->GetOutputWidth()), float(engine->GetOutputHeight()));
        Renderer::Peers peers;
        peers.core = &core;
        peers.fadeView = &fader;
        peers.sceneRenderer = &scene;
        peers.screens = &scene;
        peers.vibrationRenderer = &vibration;
        renderer.CreateRenderers(peers);
        world.engine.GetBox()->player1 = worm.GetWatcher();
    }

    // The renderer is given the new mode and the old one, so the stored mode must be overwritten
    // only after the call.
    void Switch(int mode)
    {
        renderer.OnModeSwitch(mode, core.mode);
        core.mode = mode;
    }

    // Members are constructed in declaration order, so the world, pad and preferences must stay
    // above the objects that take references to them.
    Game::Testing::EngineFixture world{9600, 9600};
    SoundTestSupport::SoundSource worm{Game::BLACKWORMHEAD, Game::FlagPlayerDriven, 4800, 4800};
    ModeCore core;
    RecordingPad pad;
    VibrationPreferences preferences;
    VibrationRenderer vibration{pad, preferences};
    FadeView fader{*engine->drawer, *engine->metrics, world.engine.GetViewport(), nullptr};
    QuietScene scene;
    Renderer renderer{files, *engine, nullptr, world.engine, settings};
};

TEST_F(PauseTest, ARunningVibrationIsSilencedOnceWhilePausedAndResumesInTheGame)
{
    worm.SetNormalisedSize(0.5f);
    vibration.OnObjectEvent(worm.watcher, "push_egg");
    Switch(ModeGame);
    renderer.Render(0.1f);
    ASSERT_FALSE(pad.sent.empty());
    const std::pair<float, float> running = pad.sent.back();
    // A zero strength here would make the silence checked below indistinguishable from the running
    // effect.
    ASSERT_GT(running.first, 0.0f);

    Switch(ModeGameMenu);
    // Cleared after the switch, so only what the two paused frames send is counted: one zero pair,
    // not two.
    pad.sent.clear();
    renderer.Render(0.1f);
    renderer.Render(0.1f);
    EXPECT_EQ(pad.sent, (std::vector<std::pair<float, float>>{{0.0f, 0.0f}}));
    EXPECT_EQ(vibration.GetEffects().size(), 1u) << "the effect waits for the game";

    Switch(ModeGame);
    pad.sent.clear();
    renderer.Render(0.1f);
    ASSERT_EQ(pad.sent.size(), 1u);
    EXPECT_EQ(pad.sent.back(), running);
}

TEST_F(PauseTest, ThePauseMenuGlidesToThePlayerTwiceAsFastAsTheGameFollows)
{
    Game::Viewport& viewport = world.engine.GetViewport();
    auto stepTowardPlayer = [&](int mode) {
        viewport.PlaceAt(2000, 4800 - viewport.GetHeight() / viewport.GetZoom() / 2, 0.8f);
        Switch(mode);
        // Read after placing and switching, so the difference holds only the horizontal movement
        // made by the one rendered frame.
        const float start = viewport.GetLeft();
        renderer.Render(0.01f);
        return viewport.GetLeft() - start;
    };
    const float following = stepTowardPlayer(ModeGame);
    EXPECT_FLOAT_EQ(viewport.GetGlideSpeedFactor(), 1.0f);
    const float gliding = stepTowardPlayer(ModeGameMenu);
    EXPECT_FLOAT_EQ(viewport.GetGlideSpeedFactor(), 2.0f);
    // Both far from the target: the follow speed is 1000 units a second.
    EXPECT_NEAR(following, 10.0f, 0.5f);
    // At the doubled factor, 0.01 s covers 1000 * 2 * 0.01 = 20 units, against 10 in the game.
    EXPECT_NEAR(gliding, 20.0f, 1.0f);
    EXPECT_NEAR(stepTowardPlayer(ModeGame), following, 0.01f) << "following goes back to its own speed";
}
} // namespace
} // namespace Vermora::Render
