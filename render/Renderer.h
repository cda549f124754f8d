#pragma once

#include "core/IRenderer4Core.h"
#include "dialogues/IDialogueRenderer.h"
#include "game/IViewer.h"
#include "input/IRenderer4Input.h"

#include <functional>
#include <memory>
#include <string>

namespace Common
{
class TaskQueue;
}

namespace Vermora
{
class GameFiles;
class ISoundEngine;
class LocalizedConstants;
class UserSettings;
namespace Game
{
class GameEngine;
class Viewport;
} // namespace Game
namespace Graphics
{
class DrawEngine;
}
} // namespace Vermora

namespace Vermora::Render
{
struct BlinkTimers;
class FadeView;
class FontSet;
class GraphicsPreloader;
class ICore4Renderer;
class ISceneRenderer;
class IScreenViews;
class LaunchScreenView;
class LoadingScreenView;
class SoundCatalogueLoader;
class SoundRenderer;
class TerrainTiles;
class VibrationRenderer;

// The root of the presentation: owns the screens and views, answers the world and the input layer, and runs
// the current mode's frame every frame.
class Renderer : public Game::IViewer,
                 public UserInput::IRenderer4Input,
                 public Dialogues::IDialogueRenderer,
                 public Virevoru::IRenderer4Core
{
public:
    // What CreateRenderers receives from start-up.
    struct Peers
    {
        ICore4Renderer* core = nullptr;
        LocalizedConstants* constants = nullptr;
        SoundRenderer* soundRenderer = nullptr;
        VibrationRenderer* vibrationRenderer = nullptr;
        FadeView* fadeView = nullptr;
        ISceneRenderer* sceneRenderer = nullptr;
        IScreenViews* screens = nullptr; // null: no screens over the game yet
        // Null until the hint views exist: hints that stay hidden.
        Dialogues::ITutorialHint* tutorialView = nullptr;
        Virevoru::IWrigglingHelper* wrigglingHelper = nullptr;
    };

    Renderer(GameFiles& files, Graphics::DrawEngine& drawEngine, ISoundEngine* soundEngine,
             Game::GameEngine& gameEngine, UserSettings& settings);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void CreateRenderers(const Peers& peers);

    // Virevoru::IRenderer4Core (IsLevelWon and IsLevelFailed below)
    void RegisterLoadingTasks(Common::TaskQueue& tasks) override;
    Dialogues::ITutorialHint& GetTutorialView() override;
    Virevoru::IWrigglingHelper& GetWrigglingHelper() override;
    void ReloadFonts() override;
    void ShowMessage(const std::string& key) override;

    // Dialogues::IDialogueRenderer
    Dialogues::IWriggleHint& GetWriggleHelper() override;

    // Installed as the Core's first mode-switch handler.
    void OnModeSwitch(int newMode, int oldMode);
    // One frame: the pending resize, then the current mode's frame function.
    void Render(float dt);
    // Follows the output size; a zero size is retried on later frames.
    void CheckResize();

    // Game::IViewer
    void SetBox(Game::Box* box) override;
    void OnObjectEvent(Game::Object* source, const std::string& event, Game::Object* other) override;
    Game::IObjectView* CreateObjectView(Game::Object& object) override;
    void DestroyObjectView(Game::IObjectView* view) override;

    // UserInput::IRenderer4Input
    bool IsLevelWon() override;
    bool IsLevelFailed() override;
    void ToggleSceneDrawing() override;
    void ToggleObjectDrawing() override;
    void ToggleInterface() override;
    void ToggleDebugFlag(int flag) override;
    void PostHudEvent(const std::string& name) override;
    bool OnMouseMove(int x, int y) override;
    bool OnMouseDown(int x, int y, bool leftButton) override;
    bool OnMouseUp(int x, int y, bool leftButton) override;

    // Object views come from the scene's factory once it exists.
    void SetObjectViewFactory(std::function<Game::IObjectView*(Game::Object&)> factory);

    FontSet& GetFontSet() { return *fontSet; }
    const BlinkTimers& GetBlinkTimers() const { return *blinkTimers; }
    LoadingScreenView* GetLoadingScreen() { return loadingScreen.get(); }
    LaunchScreenView* GetLaunchScreen() { return launchScreen.get(); }
    TerrainTiles& GetTerrainTiles() { return *terrainTiles; }

private:
    void SwitchScreens(int mode);
    void InstallMouseHandlers(int mode);
    void SetLaunchLayout();

    // The frames of the modes, in mode order.
    void FrameLaunch(float dt);
    void FrameLoading(float dt);
    void FrameWelcome(float dt);
    void FrameMainMenu(float dt);
    void FrameCredits(float dt);
    void FrameEditor(float dt);
    void FrameEditorMenu(float dt);
    void FrameLevelIntro(float dt);
    void FrameGame(float dt);
    void FramePauseMenu(float dt);

    // The demo level's camera behind the menus; turning advances the orbit.
    void MenuCamera(float dt, bool turning);
    void FadeNotice(float dt);
    bool IsRampTool() const;
    bool IsFrontEditing() const;

    Game::Object* PlayerCreature() const;
    // A point of the output in world units, through the camera.
    float ScreenToWorldX(int x) const;
    float ScreenToWorldY(int y) const;

    ICore4Renderer* core = nullptr;
    GameFiles& files;
    Graphics::DrawEngine& drawEngine;
    ISoundEngine* soundEngine;
    Game::GameEngine& gameEngine;
    Game::Viewport& viewport;
    LocalizedConstants* constants = nullptr;
    UserSettings& settings;
    std::unique_ptr<FontSet> fontSet;
    ISceneRenderer* sceneRenderer;
    SoundRenderer* soundRenderer = nullptr;
    VibrationRenderer* vibrationRenderer = nullptr;
    std::unique_ptr<LaunchScreenView> launchScreen;
    std::unique_ptr<LoadingScreenView> loadingScreen;
    std::unique_ptr<BlinkTimers> blinkTimers;
    IScreenViews* screens;
    FadeView* fadeView = nullptr;
    Dialogues::ITutorialHint* tutorialView;
    Virevoru::IWrigglingHelper* wrigglingHelper;
    std::unique_ptr<TerrainTiles> terrainTiles;
    std::unique_ptr<GraphicsPreloader> preloader;
    std::unique_ptr<SoundCatalogueLoader> soundLoader;
    std::function<Game::IObjectView*(Game::Object&)> objectViewFactory;
    std::function<void(float)> frameFunction;
    std::function<bool(int, int)> mouseMoveHandler;
    std::function<bool(int, int, bool)> mouseDownHandler;
    std::function<bool(int, int, bool)> mouseUpHandler;
    bool resizePending = false;
    float loadingAccumulator = 0;
    float orbitAngle = 0;
};
} // namespace Vermora::Render
