#include "render/Renderer.h"

#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/Drawing.h"
#include "core/CoreMode.h"
#include "game/Box.h"
#include "game/GameEngine.h"
#include "game/IObjectView.h"
#include "game/Viewport.h"
#include "game/editor/BoxEditor.h"
#include "game/objects/base/Creature.h"
#include "core/ICore4Renderer.h"
#include "render/BlinkTimers.h"
#include "render/FadeView.h"
#include "render/FontSet.h"
#include "render/GraphicsPreloader.h"
#include "render/ISceneRenderer.h"
#include "render/IScreenViews.h"
#include "render/LaunchScreenView.h"
#include "render/LoadingScreenView.h"
#include "render/PresentationSwitches.h"
#include "render/TerrainTiles.h"
#include "render/WorldFloat.h"
#include "render/sound/ISoundEngine.h"
#include "render/sound/SoundCatalogueLoader.h"
#include "render/sound/SoundRenderer.h"
#include "render/sound/VibrationRenderer.h"
#include "common/Log.h"
#include "common/TaskQueue.h"
#include "render/sound/SoundCatalogueLoader.h"

#include <windows.h>

namespace Vermora::Render
{
PresentationSwitches Switches;

namespace
{
using namespace Virevoru;

// Screens over the game and a scene for a renderer made before they exist.
IScreenViews NoScreens;

// Its empty overrides let the renderer call sceneRenderer without a null check. It holds no state,
// so one instance can be shared.
class NoSceneRenderer : public ISceneRenderer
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
NoSceneRenderer NoScene;

class HiddenTutorialHint : public Dialogues::ITutorialHint
{
public:
    void Show(int32_t) override {}
    void SetShown(bool) override {}
    void SetDeviceSelection(bool) override {}
};
HiddenTutorialHint NoTutorialHint;

// StartRating changes nothing and IsRating stays false, so a caller that polls for the end of a
// rating sees it finished at once, with a rating of 0.
class HiddenWrigglingHelper : public IWrigglingHelper
{
public:
    void Show() override {}
    void StartRating() override {}
    void SetShown(bool) override {}
    bool IsRating() const override { return false; }
    float GetRating() const override { return 0; }
};
HiddenWrigglingHelper NoWrigglingHelper;
} // namespace

// Members are initialised in the order the class declares them, not the order written here. The
// font set is built from the viewport member, so viewport has to be declared before fontSet.
Renderer::Renderer(GameFiles& files, Graphics::DrawEngine& drawEngine, ISoundEngine* soundEngine,
                   Game::GameEngine& gameEngine, UserSettings& settings)
    : files(files), drawEngine(drawEngine), soundEngine(soundEngine), gameEngine(gameEngine),
      viewport(gameEngine.GetViewport()), settings(settings),
      fontSet(std::make_unique<FontSet>(settings, *drawEngine.registry, viewport, files)),
      blinkTimers(std::make_unique<BlinkTimers>()), screens(&NoScreens), tutorialView(&NoTutorialHint),
      wrigglingHelper(&NoWrigglingHelper)
{
    sceneRenderer = &NoScene;
}

// Each screen is unloaded while it still exists, then destroyed. The callbacks are cleared because
// the ones set on a mode switch capture this renderer.
Renderer::~Renderer()
{
    terrainTiles.reset();
    if (loadingScreen)
        loadingScreen->Unload();
    loadingScreen.reset();
    if (launchScreen)
        launchScreen->Unload();
    launchScreen.reset();
    fontSet.reset();
    blinkTimers.reset();
    frameFunction = nullptr;
    mouseMoveHandler = nullptr;
    mouseDownHandler = nullptr;
    mouseUpHandler = nullptr;
}

void Renderer::CreateRenderers(const Peers& peers)
{
    core = peers.core;
    // Subscribing here is what makes OnModeSwitch follow the core's mode changes. Without a core
    // this method arranges no such call.
    if (core)
        core->AddModeSwitchHandler([this](ModeSwitch change) { OnModeSwitch(change.mode, change.previous); });
    constants = peers.constants;
    soundRenderer = peers.soundRenderer;
    vibrationRenderer = peers.vibrationRenderer;
    fadeView = peers.fadeView;
    sceneRenderer = peers.sceneRenderer ? peers.sceneRenderer : &NoScene;
    screens = peers.screens ? peers.screens : &NoScreens;
    if (peers.tutorialView)
        tutorialView = peers.tutorialView;
    if (peers.wrigglingHelper)
        wrigglingHelper = peers.wrigglingHelper;
    // The camera knows the output size before any view is made.
    drawEngine.OnOutputResized(viewport);
    LogMessage("Creating renderers...");
    terrainTiles = std::make_unique<TerrainTiles>(drawEngine, files);
}

// Queues the work rather than doing it. The loaders are members because queued tasks may still
// need them after this method returns. Needs the terrain tiles from CreateRenderers, which are
// dereferenced at once.
void Renderer::RegisterLoadingTasks(Common::TaskQueue& tasks)
{
    preloader = std::make_unique<GraphicsPreloader>(*drawEngine.registry, *terrainTiles);
    tasks.Push([] { LogMessage("Sprites loading"); });
    preloader->RegisterTasks(tasks);
    // The fonts and the sized interface sprites, once the sprites they pick from are loaded.
    tasks.Push([this] { fontSet->ApplyScreenClass(); });
    // Without a sound engine there is nothing to load the sounds into.
    if (soundEngine)
    {
        soundLoader = std::make_unique<SoundCatalogueLoader>(files, *soundEngine, tasks);
        tasks.Push([] { LogMessage("Sounds loading"); });
        soundLoader->QueueCreatureSounds();
        soundLoader->QueueDeviceSounds();
        soundLoader->QueueInterfaceSounds();
    }
    // Pushed last, since it destroys the loaders that the earlier tasks work with. Resetting the
    // sound loader is harmless when there was no sound engine.
    tasks.Push([this] {
        preloader.reset();
        soundLoader.reset();
    });
}

Dialogues::ITutorialHint& Renderer::GetTutorialView() { return *tutorialView; }
IWrigglingHelper& Renderer::GetWrigglingHelper() { return *wrigglingHelper; }
Dialogues::IWriggleHint& Renderer::GetWriggleHelper() { return *wrigglingHelper; }

// While the launch screen exists it loads its own fonts, and the shared font set is left
// untouched.
void Renderer::ReloadFonts()
{
    if (launchScreen)
        launchScreen->LoadFonts();
    else
        fontSet->Load();
}

void Renderer::ShowMessage(const std::string& key)
{
    LogMessage("Message shown: '" + key + "'");
    screens->MessageShow(key);
}

void Renderer::SetObjectViewFactory(std::function<Game::IObjectView*(Game::Object&)> factory)
{
    objectViewFactory = std::move(factory);
}

// The size check comes before the frame function, so a frame is drawn with the layout of the
// current output size. Before the first mode switch frameFunction is empty and nothing is drawn.
void Renderer::Render(float dt)
{
    // Paused: the pad goes quiet, and the game frame resumes the effects it keeps.
    if (vibrationRenderer && core && core->GetMode() != ModeGame)
        vibrationRenderer->Silence();
    CheckResize();
    if (frameFunction)
        frameFunction(dt);
}

void Renderer::SetLaunchLayout()
{
    ScreenMetrics[2] = 15.0f;
    ScreenMetrics[1] = viewport.GetHeight() / 4;
}

// The engine is asked first on each call, even with a resize pending, because the left side of the
// && is evaluated first. Only the screen now showing is laid out again; the loading screen takes
// precedence over the launch screen.
void Renderer::CheckResize()
{
    if (!drawEngine.OnOutputResized(viewport) && !resizePending)
        return;
    // A zero width or height gives nothing to lay out. The pending flag makes later frames try
    // again until both sizes are non-zero, even if the engine then reports no further change.
    if (drawEngine.GetOutputWidth() == 0 || drawEngine.GetOutputHeight() == 0)
    {
        resizePending = true;
        return;
    }
    resizePending = false;
    if (loadingScreen)
        loadingScreen->Resize();
    else if (launchScreen)
        SetLaunchLayout();
    else
    {
        fontSet->ApplyScreenClass();
        sceneRenderer->Resize();
        screens->EditorLayout();
    }
}

// The screens are switched first, so the new mode's views exist before its frame function and
// mouse handlers are installed.
void Renderer::OnModeSwitch(int newMode, int oldMode)
{
    SwitchScreens(newMode);
    // A resize during loading reaches only the loading screen, so the fonts and the scene catch up
    // with the current size here.
    if (oldMode == ModeLoading)
    {
        fontSet->ApplyScreenClass();
        sceneRenderer->Resize();
    }
    screens->MenuResetHover();
    using Frame = void (Renderer::*)(float);
    // Indexed by the mode's number, so the entries must stay in the order of the mode values. A
    // mode added in the middle needs its frame at the same place.
    static constexpr Frame Frames[] = {nullptr,
                                       &Renderer::FrameLaunch,
                                       &Renderer::FrameLoading,
                                       &Renderer::FrameWelcome,
                                       &Renderer::FrameMainMenu,
                                       &Renderer::FrameCredits,
                                       &Renderer::FrameEditor,
                                       &Renderer::FrameEditorMenu,
                                       &Renderer::FrameLevelIntro,
                                       &Renderer::FrameGame,
                                       &Renderer::FramePauseMenu};
    if (newMode > ModeStart && newMode <= ModeGameMenu)
        frameFunction = [this, frame = Frames[newMode]](float dt) { (this->*frame)(dt); };
    else
        frameFunction = [](float) {};
    if (newMode == ModeMainMenu || newMode == ModeEditorMenu || newMode == ModeGameMenu)
        screens->MenuShowBanner();
    // Applies only when play starts from the level intro; returning from the pause menu leaves the
    // notice's alpha as it was.
    if (newMode == ModeGame && oldMode == ModeLevelIntro)
        if (float* alpha = screens->NoticeAlpha())
            *alpha = 1.0f;
    InstallMouseHandlers(newMode);
}

// Safe to repeat for the same mode: an existing launch or loading screen is kept, not rebuilt. Any
// other mode unloads and frees it.
void Renderer::SwitchScreens(int mode)
{
    if (mode == ModeLaunch)
    {
        if (!launchScreen)
        {
            launchScreen = std::make_unique<LaunchScreenView>(*drawEngine.drawer, *drawEngine.metrics,
                                                              *drawEngine.registry, soundEngine, files, viewport,
                                                              settings);
            launchScreen->Preload();
            SetLaunchLayout();
        }
    }
    else if (launchScreen)
    {
        launchScreen->Unload();
        launchScreen.reset();
    }
    if (mode == ModeLoading)
    {
        if (!loadingScreen)
        {
            // The fade view is dereferenced here, so CreateRenderers must have supplied one by
            // now.
            loadingScreen = std::make_unique<LoadingScreenView>(files, drawEngine, soundEngine, core,
                                                                constants, soundRenderer, *fadeView, viewport,
                                                                settings);
            loadingScreen->Resize();
        }
    }
    else if (loadingScreen)
    {
        loadingScreen->Unload();
        loadingScreen.reset();
        // Loading is over: what its files and the loading screen held goes back to the system.
        HeapCompact(GetProcessHeap(), 0);
    }
    // Runs on each switch, so EditorCreate is also called when moving between the editor and its
    // menu, and EditorDestroy when no editor was open.
    if (mode == ModeEditor || mode == ModeEditorMenu)
    {
        screens->EditorCreate();
        screens->EditorLayout();
    }
    else
        screens->EditorDestroy();
}

// Clearing all three first means a mode without a case, such as loading, leaves the mouse
// unhandled instead of keeping the previous mode's handlers.
void Renderer::InstallMouseHandlers(int mode)
{
    mouseMoveHandler = nullptr;
    mouseDownHandler = nullptr;
    mouseUpHandler = nullptr;
    switch (mode)
    {
    case ModeLaunch:
    case ModeMainMenu:
    case ModeEditorMenu:
    case ModeGameMenu:
        mouseMoveHandler = [this](int x, int y) { return screens->MenuOnMouseMove(x, y); };
        mouseDownHandler = [this](int x, int y, bool flag) { return screens->MenuOnMouseDown(x, y, flag); };
        mouseUpHandler = [this](int x, int y, bool flag) { return screens->MenuOnMouseUp(x, y, flag); };
        break;
    case ModeEditor:
        mouseMoveHandler = [this](int x, int y) { return screens->EditorOnMouseMove(x, y); };
        mouseDownHandler = [this](int x, int y, bool flag) { return screens->EditorOnMouseDown(x, y, flag); };
        mouseUpHandler = [this](int x, int y, bool flag) { return screens->EditorOnMouseUp(x, y, flag); };
        break;
    case ModeGame:
        // The aim point and the world click; neither counts as handled.
        mouseMoveHandler = [this](int x, int y) {
            // The cast yields null both when there is no player and when the player is not a
            // creature; the move is then ignored.
            if (auto* player = dynamic_cast<Game::Creature*>(PlayerCreature()))
                player->SetMouseTarget(ToWorld(ScreenToWorldX(x)), ToWorld(ScreenToWorldY(y)));
            return false;
        };
        mouseDownHandler = [this](int x, int y, bool) {
            gameEngine.ActOnObjectsAt(ToWorld(ScreenToWorldX(x)), ToWorld(ScreenToWorldY(y)));
            return false;
        };
        break;
    default:
        break;
    }
}

// Undoes the zoom, then adds the view's left edge: pixel 300 at zoom 2 with the left edge at 50
// gives 150 + 50 = 200.
float Renderer::ScreenToWorldX(int x) const
{
    return float(x) / viewport.GetZoom() + viewport.GetLeft();
}

float Renderer::ScreenToWorldY(int y) const
{
    return float(y) / viewport.GetZoom() + viewport.GetTop();
}

// The engine is asked for the player only while a box is set.
Game::Object* Renderer::PlayerCreature() const
{
    return gameEngine.GetBox() ? gameEngine.GetPlayerCreature() : nullptr;
}

void Renderer::SetBox(Game::Box* box)
{
    screens->SetBox(box);
    sceneRenderer->SetBox(box);
    tutorialView->SetShown(false);
}

// An event without a source concerns the screens alone. One with a source goes to sound and
// vibration, each skipped when absent, and the screens do not get it from here.
void Renderer::OnObjectEvent(Game::Object* source, const std::string& event, Game::Object*)
{
    if (!source)
    {
        screens->OnGameEvent(event);
        return;
    }
    Game::Object::Watcher watcher(source);
    if (soundRenderer)
        soundRenderer->OnObjectEvent(watcher, event);
    if (vibrationRenderer)
        vibrationRenderer->OnObjectEvent(watcher, event);
}

// Returns null until a factory is set. The view is later released with delete in
// DestroyObjectView, so the factory must create it with new.
Game::IObjectView* Renderer::CreateObjectView(Game::Object& object)
{
    return objectViewFactory ? objectViewFactory(object) : nullptr;
}

void Renderer::DestroyObjectView(Game::IObjectView* view)
{
    delete view;
}

bool Renderer::IsLevelWon() { return screens->IsLevelWon(); }
bool Renderer::IsLevelFailed() { return screens->IsLevelFailed(); }
void Renderer::ToggleSceneDrawing() { Switches.sceneDrawing = !Switches.sceneDrawing; }
void Renderer::ToggleObjectDrawing() { Switches.objectDrawing = !Switches.objectDrawing; }
void Renderer::ToggleInterface() { Switches.interface = !Switches.interface; }

void Renderer::ToggleDebugFlag(int flag)
{
    // The input layer numbers the switches 27, 26, 25, 24, 32, 28, 29, 30, 31 for switches 1 to 9.
    constexpr int FlagOfSwitch[10] = {0, 27, 26, 25, 24, 32, 28, 29, 30, 31};
    // Starts at 1 because entry 0 is a filler. Flag 24, for example, matches entry 4 and flips
    // debug[4]; a flag not in the table changes nothing.
    for (int debugSwitch = 1; debugSwitch <= 9; ++debugSwitch)
    {
        if (FlagOfSwitch[debugSwitch] == flag)
            Switches.debug[debugSwitch] = !Switches.debug[debugSwitch];
    }
}

void Renderer::PostHudEvent(const std::string& name) { screens->OnGameEvent(name); }

// An empty handler counts as not handled: the && stops before the call and gives false.
bool Renderer::OnMouseMove(int x, int y) { return mouseMoveHandler && mouseMoveHandler(x, y); }
bool Renderer::OnMouseDown(int x, int y, bool leftButton) { return mouseDownHandler && mouseDownHandler(x, y, leftButton); }
bool Renderer::OnMouseUp(int x, int y, bool leftButton) { return mouseUpHandler && mouseUpHandler(x, y, leftButton); }
} // namespace Vermora::Render
