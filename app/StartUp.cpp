/*
 * Builds the program's objects in order of dependency and keeps them in AppGlobals. StartUp brings
 * up the data folder, log, files and settings, then graphics, window and input manager.
 * CreateGlobalObjects makes the rest up to the core, and WireGlobalObjects adds what needs the
 * finished core and joins objects that refer to each other. Many constructors take references or
 * raw pointers to earlier objects, so moving a line up can dereference an empty pointer.
 */
#include "DrawEngine/DrawEngine.h"
#include "account/SettingsFile.h"
#include "account/UserSettings.h"
#include "app/AppGlobals.h"
#include "app/AppMain.h"
#include "app/AppWindow.h"
#include "app/Arguments.h"
#include "app/CrashReporter.h"
#include "app/DataFolder.h"
#include "app/GraphicsSystem.h"
#include "app/CoreServices.h"
#include "core/Core.h"
#include "core/ScriptService.h"
#include "app/SettingsBridge.h"
#include "app/Steam.h"
#include "common/GameFiles.h"
#include "common/Log.h"
#include "core/Languages.h"
#include "core/LevelSet.h"
#include "core/LocalizedConstants.h"
#include "dialogues/DialogueEngine.h"
#include "engine/graphics/Adapter.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/System.h"
#include "engine/input/Win32RawManager.h"
#include "engine/platform/Win32Window.h"
#include "game/GameEngine.h"
#include "game/LevelScript.h"
#include "game/Viewport.h"
#include "input/Gamepads.h"
#include "input/Input.h"
#include "input/InputDeviceIndicator.h"
#include "menus/Menu.h"
#include "render/FadeView.h"
#include "render/Renderer.h"
#include "render/scene/SceneRenderer.h"
#include "render/screens/ScreenViews.h"
#include "render/sound/MusicPlayer.h"
#include "render/sound/SoundEngine.h"
#include "render/sound/SoundRenderer.h"

#include <cstdlib>
#include <ctime>

namespace Vermora
{
void StartUp(AppGlobals& globals, const std::vector<std::string>& arguments)
{
    DataFolderChoice dataFolder = ChooseDataFolder("", UserFoldersFromEnvironment());
    globals.dataFolder = dataFolder.folder;
    RegisterCrashReport(globals.dataFolder);
    Common::OpenLog(globals.dataFolder + "Log.txt");
    // The folder is chosen before a log exists, so its message is carried along until the log is
    // open.
    if (!dataFolder.logLine.empty())
        LogMessage(dataFolder.logLine);
    // Has to exist before the languages and settings below, which are both read through it.
    globals.files = std::make_unique<GameFiles>(globals.dataFolder, "Vermora.dat");
    LoadLanguages("Texts/languages.xml", *globals.files);
    std::srand(unsigned(std::time(nullptr)));
    CreateUserSettings(globals);
    // Read before the graphics system is made, because the result decides whether Direct3D 11 is
    // tried at all.
    globals.forceOpenGl = ReadArguments(arguments);
    // Runs after the settings are read, so that Steam's values override those from the file, and
    // before the window is built from the settings, as big-picture mode turns windowed off.
    StartSteam(*globals.settings);
    // Comes after LoadLanguages, which supplies the list to check against, and after StartSteam,
    // which may have put a new language code into the settings.
    UseKnownLanguage(globals.settings->common);

    GraphicsObjects graphics = CreateGraphicsSystem(globals.forceOpenGl, BuiltInGraphicsBackends());
    globals.graphicsSystem = graphics.system;
    globals.adapter = graphics.adapter;
    globals.device = graphics.device;
    globals.window = std::make_unique<AppWindow>(globals.adapter.get(), *globals.files, *globals.settings);
    CreateInputManager(globals);
    CreateGlobalObjects(globals);
}

void CreateUserSettings(AppGlobals& globals)
{
    globals.settings = std::make_unique<UserSettings>();
    // The same path that ShutDown saves to, so changes made in one run are found by the next.
    ReadOrCreateSettings(*globals.settings, *globals.files, globals.dataFolder + "Settings.xml");
}

void CreateInputManager(AppGlobals& globals)
{
    // The input manager needs a native handle, so the engine's window is cast to its Win32 type.
    // The cast has to succeed, as the result is used at once.
    Corvane::ptr<Corvane::Platform::Win32Window> window =
        globals.window->GetWindow().DynamicCast<Corvane::Platform::Win32Window>();
    globals.inputManager = new Corvane::Input::Win32RawManager(window->GetHandle());
    // The link runs both ways: the manager is made from the window's handle, and the window is
    // then given the manager.
    window->SetInputManager(globals.inputManager);
}

void CreateGlobalObjects(AppGlobals& globals)
{
    GameFiles& files = *globals.files;
    globals.constants = std::make_unique<LocalizedConstants>(files);
    globals.gameEngine = std::make_unique<Game::GameEngine>(&files);
    globals.drawEngine = std::make_unique<Graphics::DrawEngine>(globals.graphicsSystem, globals.device,
                                                                globals.window->GetWindow(), files);
    globals.soundEngine = std::make_unique<SoundEngine>(globals.window->GetHandle(), files);
    // Worked out once from player 1's settings and kept in the globals, ready for the vibration
    // renderer made further down.
    globals.vibrationPreferences = VibrationPreferencesOf(globals.settings->player1Gamepad);
    globals.musicPlayer = std::make_unique<Render::MusicPlayer>(*globals.soundEngine, globals.settings->audio);
    globals.indicator = std::make_unique<InputDeviceIndicator>();
    // Only the first half of the renderer's set-up. The core takes the renderer in its constructor
    // while the renderer needs the core as a peer, so the peers follow later through
    // CreateRenderers.
    globals.renderer = std::make_unique<Render::Renderer>(files, *globals.drawEngine, globals.soundEngine.get(),
                                                          *globals.gameEngine, *globals.settings);
    globals.levelSet = std::make_unique<LevelSet>();
    globals.dialogueEngine = std::make_unique<Dialogues::DialogueEngine>(files);
    // Made without its services because the vibration renderer below takes a reference to it; Init
    // supplies them once the core exists.
    globals.input = std::make_unique<UserInput::Input>();
    globals.vibrationRenderer =
        std::make_unique<Render::VibrationRenderer>(*globals.input, globals.vibrationPreferences);
    globals.soundRenderer = std::make_unique<Render::SoundRenderer>(
        *globals.soundEngine, globals.settings->audio, globals.gameEngine->GetViewport(), *globals.gameEngine);
    globals.scriptService = std::make_unique<Virevoru::ScriptService>(
        *globals.renderer, globals.settings->login, *globals.dialogueEngine, *globals.indicator);
    // Level scripts reach the game through these raw pointers. ShutDown puts an empty set in their
    // place before it drops the script service.
    Game::LevelScript::SetServices({globals.gameEngine.get(), globals.scriptService.get(), &files,
                                    globals.constants.get()});
    globals.menu = std::make_unique<Menus::Menu>(files);
    // Borrows the drawer and metrics that belong to the draw engine, so the draw engine has to be
    // made first.
    globals.fadeView = std::make_unique<Render::FadeView>(*globals.drawEngine->drawer, *globals.drawEngine->metrics,
                                                          globals.gameEngine->GetViewport(),
                                                          globals.soundRenderer.get());
    // These three wrap the draw engine, sound engine and music player for the core. The core is
    // given references to them, so they must outlive it; ShutDown drops the core first.
    globals.drawEngineForCore = std::make_unique<DrawEngineForCore>(*globals.drawEngine);
    globals.soundEngineForCore = std::make_unique<SoundEngineForCore>(*globals.soundEngine);
    globals.musicForCore = std::make_unique<MusicForCore>(*globals.musicPlayer);
    globals.core = std::make_unique<Virevoru::Core>(
        *globals.window, globals.inputManager, *globals.fadeView, *globals.menu, *globals.renderer,
        *globals.gameEngine, *globals.drawEngineForCore, *globals.soundEngineForCore, *globals.settings,
        *globals.dialogueEngine, *globals.musicForCore, *globals.levelSet, *globals.constants, files,
        *globals.indicator);
    // Comes last, since the screens and the renderer's peers need the core made just above.
    WireGlobalObjects(globals);
}

void WireGlobalObjects(AppGlobals& globals)
{
    globals.sceneRenderer =
        std::make_unique<Render::SceneRenderer>(globals.drawEngine.get(), globals.gameEngine.get());
    globals.screens = std::make_unique<Render::ScreenViews>(Render::ScreenViews::Sources{
        *globals.drawEngine, *globals.gameEngine, *globals.core, *globals.constants, *globals.menu,
        *globals.settings, *globals.levelSet, *globals.dialogueEngine, *globals.indicator,
        globals.soundRenderer.get(), *globals.fadeView, globals.renderer->GetBlinkTimers(), globals.fps});
    // The peers are raw pointers that pass no ownership; AppGlobals keeps the objects.
    Render::Renderer::Peers peers;
    peers.core = globals.core.get();
    peers.constants = globals.constants.get();
    peers.soundRenderer = globals.soundRenderer.get();
    peers.vibrationRenderer = globals.vibrationRenderer.get();
    peers.fadeView = globals.fadeView.get();
    peers.sceneRenderer = globals.sceneRenderer.get();
    peers.screens = globals.screens.get();
    // The tutorial view and the wriggling helper are reached through the screens, so the screens
    // must exist before the peers are filled in.
    peers.tutorialView = &globals.screens->GetTutorialView();
    peers.wrigglingHelper = &globals.screens->GetWrigglingHelper();
    // Second half of the renderer's set-up; each peer assigned above has been created by now.
    globals.renderer->CreateRenderers(peers);
    Render::SceneRenderer& scene = *globals.sceneRenderer;
    scene.SetTerrainTiles(&globals.renderer->GetTerrainTiles());
    // Passes the setting's address instead of its value, so a later change in the settings can be
    // seen without another call.
    scene.SetRedBloodSetting(&globals.settings->common.redBlood);
    Render::Renderer& renderer = *globals.renderer;
    Render::SoundRenderer* sound = globals.soundRenderer.get();
    // The scene asks about the level's outcome and plays sounds through callbacks, without being
    // handed the renderer or sound renderer themselves. The callbacks refer to both objects, so
    // they may be called only while those are alive.
    scene.SetEffectsPeers({[&renderer] { return renderer.IsLevelWon(); },
                           [&renderer] { return renderer.IsLevelFailed(); },
                           [sound](const std::string& name, float value) { sound->OnStaticEvent(name, value); }});
    // Closes the circle the other way: the renderer gets its object views from the scene's
    // factory. The lambda refers to the scene renderer, so it must not be called once that is
    // gone.
    globals.renderer->SetObjectViewFactory(
        [&scene](Game::Object& object) { return scene.GetViewFactory().CreateObjectView(object); });
    globals.gameEngine->SetViewer(globals.renderer.get());
    globals.dialogueEngine->Init(*globals.renderer, *globals.settings);
    // Input is initialised last, when the window, core, renderer, game engine and menu it receives
    // have all been made and joined.
    globals.input->Init(UserInput::InputServices{*globals.window, *globals.core, *globals.renderer,
                                                 *globals.gameEngine, *globals.settings, *globals.menu,
                                                 *globals.indicator},
                        UserInput::MakeGamepads());
}

} // namespace Vermora
