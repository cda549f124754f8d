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
#include "app/PlainPresentation.h"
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
#include "input/Input.h"
#include "input/InputDeviceIndicator.h"
#include "menus/Menu.h"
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
    if (!dataFolder.logLine.empty())
        LogMessage(dataFolder.logLine);
    globals.files = std::make_unique<GameFiles>(globals.dataFolder, "Vermora.dat");
    LoadLanguages("Texts/languages.xml", *globals.files);
    std::srand(unsigned(std::time(nullptr)));
    CreateUserSettings(globals);
    globals.forceOpenGl = ReadArguments(arguments);
    StartSteam(*globals.settings);
    SetCurrentLanguage(LanguageIndex(globals.settings->common.language));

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
    ReadOrCreateSettings(*globals.settings, *globals.files, globals.dataFolder + "Settings.xml");
}

void CreateInputManager(AppGlobals& globals)
{
    Corvane::ptr<Corvane::Platform::Win32Window> window =
        globals.window->GetWindow().DynamicCast<Corvane::Platform::Win32Window>();
    globals.inputManager = new Corvane::Input::Win32RawManager(window->GetHandle());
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
    globals.vibrationPreferences = VibrationPreferencesOf(globals.settings->player1Gamepad);
    globals.musicPlayer = std::make_unique<Render::MusicPlayer>(*globals.soundEngine, globals.settings->audio);
    globals.indicator = std::make_unique<InputDeviceIndicator>();
    // The renderer joins here (files, game engine, draw engine, sound engine, settings); until then a plain
    // picture is presented.
    globals.presentation = std::make_unique<PlainPresentation>(*globals.drawEngine);
    globals.levelSet = std::make_unique<LevelSet>();
    globals.dialogueEngine = std::make_unique<Dialogues::DialogueEngine>(files);
    globals.input = std::make_unique<UserInput::Input>();
    globals.vibrationRenderer =
        std::make_unique<Render::VibrationRenderer>(*globals.input, globals.vibrationPreferences);
    globals.soundRenderer = std::make_unique<Render::SoundRenderer>(
        *globals.soundEngine, globals.settings->audio, globals.gameEngine->GetViewport(), *globals.gameEngine);
    // The script service joins here.
    globals.menu = std::make_unique<Menus::Menu>(files);
    // The fade view and the Core join here. Then the wiring: the renderer becomes the game engine's viewer
    // and makes its views, the dialogue engine gets the renderer and the settings, and last the input layer
    // is initialised with the window holder, the Core, the renderer, the game engine, the settings, the
    // menu, the indicator and the pads; until then it passes every event by.
}

} // namespace Vermora
