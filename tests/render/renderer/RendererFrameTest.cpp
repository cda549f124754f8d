/*
 * Checks what one call of Render does in each mode: which passes run and in what order, how often
 * a frame is presented, and which screens, fonts and samples come and go with a mode switch. A
 * logging scene takes the place of the real scene and menus, so most expectations are lists of
 * call names, while the light test reads the recorded draws instead. A test first switches the
 * mode, then renders, then compares. Fonts, metrics, switches and sound ids live in globals that
 * the renderer writes and the tests read back.
 */
#include "DrawEngine/SpriteRegistry.h"
#include "core/CoreMode.h"
#include "render/FontSet.h"
#include "render/ISceneRenderer.h"
#include "render/IScreenViews.h"
#include "render/LaunchScreenView.h"
#include "render/LoadingScreenView.h"
#include "render/PreloadedSprites.h"
#include "render/PresentationSwitches.h"
#include "render/sound/SoundCatalogue.h"

#include "tests/render/renderer/RendererFixture.h"
#include "tests/render/sound/RecordingEngine.h"
#include "tests/support/graphics/RecordingContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Vermora::Render
{
namespace
{
using namespace Virevoru;

// Logs the calls of the scene and the screens over it.
class RecordingScene : public ISceneRenderer, public IScreenViews
{
public:
    void SetBox(Game::Box*) override { calls.push_back("setBox"); }
    void Resize() override { calls.push_back("resize"); }
    // Both flags go into the logged text, so a pass prepared with the wrong ones fails the
    // comparison just as a wrong order does.
    void PrepareLayers(bool reducedBack, bool front) override
    {
        calls.push_back(std::string("prepare(") + (reducedBack ? "true" : "false") + (front ? ", true)" : ", false)"));
    }
    void DrawBackLayer(bool reduced) override { calls.push_back(reduced ? "back(true)" : "back(false)"); }
    void DrawFrontLayer(bool rampTool) override { calls.push_back(rampTool ? "front(true)" : "front(false)"); }
    void DrawParallaxLayer(bool) override { calls.push_back("parallax"); }
    void UpdateEffects(float) override { calls.push_back("effects"); }

    void MenuOnMenuEvents() override { calls.push_back("menuEvents"); }
    void MenuDraw() override { calls.push_back("menu"); }
    void MenuDrawTitle() override { calls.push_back("title"); }
    void MenuDrawNoticeAndHeader() override { calls.push_back("header"); }
    void MenuShowBanner() override { calls.push_back("banner"); }
    void DialogueUpdate(float) override { calls.push_back("dialogueUpdate"); }
    void DialogueDraw() override { calls.push_back("dialogue"); }
    void HudDraw() override { calls.push_back("hud"); }
    void HudDrawCorners() override { calls.push_back("corners"); }
    // The renderer gets the address and changes the value through it, so the tests read the result
    // from the field noticeAlpha without any logged call.
    float* NoticeAlpha() override { return &noticeAlpha; }
    void NoticeDraw(bool) override { calls.push_back("notice"); }
    void TutorialDraw() override { calls.push_back("tutorial"); }
    void WrigglingHelperDraw() override { calls.push_back("wriggle"); }
    // The fixed true lets a test tell the scene's answer from the renderer's own false.
    bool MenuOnMouseMove(int, int) override { return true; }

    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        // Swapping empties the log as it is read, so the next Take returns only what was called
        // since this one.
        taken.swap(calls);
        return taken;
    }

    std::vector<std::string> calls;
    // Starts at neither 0 nor 1, so a value the renderer left alone can be told from one it set.
    float noticeAlpha = 0.5f;
};

class RendererFrameTest : public Testing::DataSetEngine
{
protected:
    RendererFrameTest()
    {
        Renderer::Peers peers;
        peers.fadeView = &fader;
        // One object serves as both the scene and the screens, so calls through the two interfaces
        // land in a single list and their order relative to each other can be checked.
        peers.sceneRenderer = &scene;
        peers.screens = &scene;
        renderer.CreateRenderers(peers);
    }

    // The fader and the scene are declared before the renderer because it receives pointers to
    // them: being destroyed in reverse order, the renderer goes first and its pointers stay valid
    // for its whole life.
    FadeView fader{*engine->drawer, *engine->metrics, gameEngine.GetViewport(), nullptr};
    RecordingScene scene;
    Renderer renderer{files, *engine, nullptr, gameEngine, settings};
};

TEST_F(RendererFrameTest, EachModeDrawsItsPassesInOrderAndPresentsOnce)
{
    struct Case
    {
        int mode;
        std::vector<std::string> calls;
    };
    // In each case the dialogue is updated before the layers are prepared, and the layers are
    // prepared before they are drawn. Only the game mode runs the effects and the HUD, and only
    // the game menu draws the header. The lists are compared whole, so an extra call that no case
    // names, such as "parallax" or "resize", fails as well.
    const Case cases[] = {
        {ModeWelcome,
         {"menuEvents", "dialogueUpdate", "prepare(true, true)", "back(true)", "front(false)", "menu", "dialogue"}},
        {ModeMainMenu,
         {"menuEvents", "dialogueUpdate", "prepare(true, true)", "back(true)", "front(false)", "title", "menu",
          "dialogue"}},
        {ModeCredits, {"dialogueUpdate", "prepare(true, true)", "back(true)", "front(false)", "dialogue"}},
        {ModeLevelIntro,
         {"dialogueUpdate", "prepare(true, true)", "back(true)", "front(false)", "corners", "dialogue"}},
        {ModeGame,
         {"effects", "dialogueUpdate", "prepare(true, true)", "back(true)", "front(false)", "corners", "hud",
          "dialogue", "tutorial", "wriggle", "notice"}},
        {ModeGameMenu,
         {"menuEvents", "dialogueUpdate", "prepare(true, true)", "back(true)", "front(false)", "corners", "header",
          "menu", "dialogue"}},
    };
    // The modes are walked as a chain, each switch naming the mode that was really active before
    // it, since the renderer's reaction can depend on both.
    int previous = ModeStart;
    for (const Case& c : cases)
    {
        renderer.OnModeSwitch(c.mode, previous);
        previous = c.mode;
        // Drops what the switch itself logged, such as the banner of the main menu, so that the
        // list below holds the frame's calls alone.
        scene.Take();
        int32_t presents = Presenter().GetPresentCount();
        renderer.Render(0.016f);
        EXPECT_EQ(scene.Take(), c.calls) << "mode " << c.mode;
        EXPECT_EQ(Presenter().GetPresentCount(), presents + 1) << "mode " << c.mode;
    }
}

TEST_F(RendererFrameTest, MenusShowTheBannerAndTheGameFromTheIntroShowsTheNoticeAtFullAlpha)
{
    renderer.OnModeSwitch(ModeMainMenu, ModeStart);
    EXPECT_EQ(scene.Take(), std::vector<std::string>{"banner"});
    // Coming back from the game menu must leave the alpha at 0.5; only the way in from the level
    // intro sets it to 1.
    renderer.OnModeSwitch(ModeGame, ModeGameMenu);
    EXPECT_FLOAT_EQ(scene.noticeAlpha, 0.5f);
    renderer.OnModeSwitch(ModeGame, ModeLevelIntro);
    EXPECT_FLOAT_EQ(scene.noticeAlpha, 1.0f);
    // One second of game time takes 0.2 off the alpha, from 1 to 0.8.
    renderer.Render(1);
    EXPECT_FLOAT_EQ(scene.noticeAlpha, 0.8f);
}

TEST_F(RendererFrameTest, MouseGoesToTheMenusHandlersOnlyInMenuModes)
{
    renderer.OnModeSwitch(ModeMainMenu, ModeStart);
    EXPECT_TRUE(renderer.OnMouseMove(10, 10));
    renderer.OnModeSwitch(ModeGame, ModeLevelIntro);
    // The scene would answer true here, so a false shows that its handler has no say outside the
    // menu modes.
    EXPECT_FALSE(renderer.OnMouseMove(10, 10));
    EXPECT_FALSE(renderer.OnMouseUp(10, 10, true));
    renderer.OnModeSwitch(ModeCredits, ModeGame);
    EXPECT_FALSE(renderer.OnMouseDown(10, 10, true));
}

TEST_F(RendererFrameTest, LoadingFramesDrawAtMostFiftyFiveTimesASecond)
{
    renderer.OnModeSwitch(ModeLoading, ModeStart);
    ASSERT_NE(renderer.GetLoadingScreen(), nullptr);
    int32_t presents = Presenter().GetPresentCount();
    // 200 steps of 0.005 s make one second of game time, so the number of presents is directly the
    // frame rate. Without a limit it would be 200. The lower bound of 45 catches a limiter that
    // throws away too much time between two drawn frames.
    for (int i = 0; i < 200; ++i)
        renderer.Render(0.005f);
    int32_t drawn = Presenter().GetPresentCount() - presents;
    EXPECT_GE(drawn, 45);
    EXPECT_LE(drawn, 55);
    // The transition follows the fader's target while the frames run.
    fader.BeginTransition();
    // 50 steps of 0.05 s give the transition 2.5 seconds to finish.
    for (int i = 0; i < 50; ++i)
        renderer.Render(0.05f);
    EXPECT_TRUE(fader.IsTransitionOn());
}

TEST_F(RendererFrameTest, ALoadingFrameFillsItsLightCanvasFirstAndOnlyWhileALightShines)
{
    renderer.OnModeSwitch(ModeLoading, ModeStart);
    ASSERT_NE(renderer.GetLoadingScreen(), nullptr);
    // The canvas belongs to the loading screen, so its sprite can be looked up only after the
    // switch to that mode has created the screen.
    const Graphics::Sprite& canvas = *engine->registry->GetSprite(renderer.GetLoadingScreen()->GetLightCanvas());
    auto& context = static_cast<Corvane::Graphics::RecordingContext&>(engine->GetContext());
    // One frame's targets in the order drawn into (c the light canvas, s the scene, w the window) and whether
    // the scene read the canvas.
    auto frame = [&]
    {
        // The context keeps the draws of all frames, so the count before rendering marks where
        // this frame's draws begin.
        const size_t first = context.GetDraws().size();
        // At 0.02 s the step is longer than 1/55 s, about 0.018 s, so the frame limit does not
        // skip this frame.
        renderer.Render(0.02f);
        std::string targets;
        bool composed = false;
        for (size_t i = first; i < context.GetDraws().size(); ++i)
        {
            const auto& state = context.GetDraws()[i].state;
            // Whatever is drawn into neither the canvas nor the scene counts as the window.
            const char target = state.frameBuffer == canvas.frameBuffer                     ? 'c'
                                : state.frameBuffer == engine->GetSceneTarget().frameBuffer ? 's'
                                                                                            : 'w';
            // Consecutive draws into one target collapse into one letter, so canvas, canvas,
            // scene, window gives "csw". Going back to an earlier target would add a letter:
            // "cscw" would mean the canvas was filled again after the scene had been started.
            if (targets.empty() || targets.back() != target)
                targets += target;
            // True once a draw into the scene has the canvas texture bound to sampler 0, which is
            // how the light gets from the canvas into the picture.
            composed = composed || (target == 's' && state.samplers[0].texture == canvas.textures[0]);
        }
        return std::pair{targets, composed};
    };
    // Before the transition rises and with nothing loaded every light is out.
    EXPECT_EQ(frame(), std::pair(std::string("sw"), false));
    // After 2.5 seconds of transition a light shines. The canvas must then come first, because the
    // scene reads it in the same frame and would otherwise show the previous contents.
    fader.BeginTransition();
    for (int i = 0; i < 50; ++i)
        renderer.Render(0.05f);
    EXPECT_EQ(frame(), std::pair(std::string("csw"), true));
}

TEST_F(RendererFrameTest, ScreensExistOnlyInTheirModes)
{
    renderer.OnModeSwitch(ModeLaunch, ModeStart);
    ASSERT_NE(renderer.GetLaunchScreen(), nullptr);
    // The launch screen sets metrics of its own: at the same window size the full list of loading
    // tasks sets metric 1 to 240, not 180.
    EXPECT_FLOAT_EQ(ScreenMetrics[1], 180);
    EXPECT_FLOAT_EQ(ScreenMetrics[2], 15);
    // No loading task has run in this test, so the sprites needed this early must have been loaded
    // by the switch to the launch mode.
    EXPECT_GT(Preloaded.white_pixel, 0);
    EXPECT_GT(GuiSprites.bullet, 0);
    renderer.Render(0.016f);
    renderer.OnModeSwitch(ModeLoading, ModeLaunch);
    // The switch that creates the next screen also destroys the one before it, so a pointer from
    // GetLaunchScreen must not be kept across a mode switch.
    EXPECT_EQ(renderer.GetLaunchScreen(), nullptr);
    ASSERT_NE(renderer.GetLoadingScreen(), nullptr);
    EXPECT_GT(renderer.GetLoadingScreen()->GetLightCanvas(), 0);
    renderer.OnModeSwitch(ModeWelcome, ModeLoading);
    EXPECT_EQ(renderer.GetLoadingScreen(), nullptr);
}

// A language change at the launch screen loads its three fonts anew and drops the pages of the old ones.
TEST_F(RendererFrameTest, ALanguageChangeAtTheLaunchScreenReleasesTheFontsItReplaces)
{
    renderer.OnModeSwitch(ModeLaunch, ModeStart);
    // The ids are copied because ReloadFonts overwrites the fields of Fonts. The old ids must
    // still be found in the registry afterwards, with their texture gone.
    const int32_t old[] = {Fonts.SmallFont, Fonts.MediumFont, Fonts.TextFont};
    renderer.ReloadFonts();
    const int32_t now[] = {Fonts.SmallFont, Fonts.MediumFont, Fonts.TextFont};
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_NE(now[i], old[i]);
        EXPECT_EQ(engine->registry->GetFont(old[i])->texture, nullptr) << i;
        EXPECT_NE(engine->registry->GetFont(now[i])->texture, nullptr) << i;
    }
}

// The launch screen frees its three samples when it goes: the catalogue keeps none of their ids, which
// the engine hands out again to the loading screen's samples.
TEST_F(RendererFrameTest, TheLaunchScreenClearsTheCatalogueSlotsItFrees)
{
    SoundTestSupport::RecordingEngine sound;
    Renderer withSound{files, *engine, &sound, gameEngine, settings};
    Renderer::Peers peers;
    peers.fadeView = &fader;
    withSound.CreateRenderers(peers);
    withSound.OnModeSwitch(ModeLaunch, ModeStart);
    // Copied while the launch screen is up: the switch below clears or replaces the catalogue's
    // fields, and the freed ids could no longer be read from there.
    const int launchIds[] = {SoundCatalogue::Click, SoundCatalogue::Pop, SoundCatalogue::MenuIn};
    for (int id : launchIds)
        ASSERT_GE(id, 0);
    withSound.OnModeSwitch(ModeLoading, ModeLaunch);
    for (int id : launchIds)
        EXPECT_NE(std::find(sound.calls.begin(), sound.calls.end(), "FreeSample " + std::to_string(id)), sound.calls.end()) << id;
    EXPECT_EQ(SoundCatalogue::Pop, -1);
    EXPECT_EQ(SoundCatalogue::MenuIn, -1);
    EXPECT_GE(SoundCatalogue::Click, 0) << "the loading screen's own click";
    // The catalogue's ids are static and outlive this test's sound engine, so the click is reset
    // by hand; the other two are already -1.
    SoundCatalogue::Click = -1;
}

// The game frame sets the sound speed from the slow motion, back to 1 when there is none.
TEST_F(RendererFrameTest, GameFrameKeepsTheSoundSpeedAtOneWithoutSlowMotion)
{
    SoundTestSupport::RecordingEngine sound;
    Renderer withSound{files, *engine, &sound, gameEngine, settings};
    Renderer::Peers peers;
    peers.fadeView = &fader;
    withSound.CreateRenderers(peers);
    withSound.OnModeSwitch(ModeGame, ModeLevelIntro);
    // Forgets the calls made during creation and the mode switch, so the frame has to account for
    // exactly one call.
    sound.calls.clear();
    withSound.Render(0.016f);
    EXPECT_EQ(sound.calls, std::vector<std::string>{"SetSpeed 1"});
}

// The input layer's flag numbers reach the renderer's switches 1 to 9; other numbers flip nothing.
TEST_F(RendererFrameTest, DebugFlagsOfTheInputLayerFlipTheirSwitches)
{
    // Indexed by switch number and holding the flag that flips it: switch 1 answers to flag 27,
    // switch 5 to flag 32. Entry 0 is a filler, as the loop starts at 1.
    const int flagOfSwitch[10] = {0, 27, 26, 25, 24, 32, 28, 29, 30, 31};
    auto onSwitches = []
    {
        std::vector<int> on;
        for (int i = 0; i < 10; ++i)
        {
            if (Switches.debug[i])
                on.push_back(i);
        }
        return on;
    };
    for (int debugSwitch = 1; debugSwitch <= 9; ++debugSwitch)
    {
        renderer.ToggleDebugFlag(flagOfSwitch[debugSwitch]);
        EXPECT_EQ(onSwitches(), std::vector<int>{debugSwitch}) << "flag " << flagOfSwitch[debugSwitch];
        // The second toggle turns the switch off again, so each round starts with none on and the
        // list above can hold one number only.
        renderer.ToggleDebugFlag(flagOfSwitch[debugSwitch]);
    }
    // 23 and 33 lie just outside the used range of 24 to 32, while 1 and 9 are switch numbers that
    // must not be taken for flags.
    for (int flag : {0, 1, 9, 23, 33, -1})
        renderer.ToggleDebugFlag(flag);
    EXPECT_TRUE(onSwitches().empty());
}

// Held at 1 from 1920 pixels on: nothing vanishes at 3840 or flips beyond.
TEST(LoadingScreenLayout, ScaleStaysSaneAtAnyWidth)
{
    EXPECT_FLOAT_EQ(LoadingScreenView::LayoutScale(1920), 1);
    // Half of 1920 gives 0.75 and not 0.5, so the scale does not simply follow the width.
    EXPECT_FLOAT_EQ(LoadingScreenView::LayoutScale(960), 0.75f);
    EXPECT_FLOAT_EQ(LoadingScreenView::LayoutScale(3840), 1);
    EXPECT_FLOAT_EQ(LoadingScreenView::LayoutScale(7680), 1);
    EXPECT_FLOAT_EQ(LoadingScreenView::LayoutScale(0), 0);
}
} // namespace
} // namespace Vermora::Render
