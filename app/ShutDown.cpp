#include "DrawEngine/DrawEngine.h"
#include "account/HasVisibleCharacter.h"
#include "account/UserSettings.h"
#include "app/AppGlobals.h"
#include "app/AppMain.h"
#include "app/AppWindow.h"
#include "app/CrashReporter.h"
#include "app/CoreServices.h"
#include "core/Core.h"
#include "core/ScriptService.h"
#include "common/GameFiles.h"
#include "common/Log.h"
#include "core/LevelSet.h"
#include "core/LocalizedConstants.h"
#include "dialogues/DialogueEngine.h"
#include "engine/graphics/Adapter.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/System.h"
#include "engine/input/Win32RawManager.h"
#include "game/GameEngine.h"
#include "game/LevelScript.h"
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

namespace Vermora
{
void ShutDown(AppGlobals& globals)
{
    LogMessage("Saving of user settings");
    globals.settings->video.windowed = !globals.window->fullscreen;
    // A failed save logs its own error.
    if (HasVisibleCharacter(globals.settings->login))
        static_cast<void>(globals.settings->Save(*globals.files, globals.dataFolder + "Settings.xml"));
    LogMessage("Global objects removing");
    globals.graphicsSystem = nullptr;
    globals.adapter = nullptr;
    globals.device = nullptr;
    globals.inputManager = nullptr;
    // The pad goes quiet while the input layer that drives it still exists.
    if (globals.vibrationRenderer)
        globals.vibrationRenderer->Stop();

    // Each object goes before the ones it holds: the music player and the sound renderer before the sound
    // engine, and the file service and the settings after every object that reads them.
    globals.levelSet.reset();
    globals.constants.reset();
    globals.menu.reset();
    globals.dialogueEngine.reset();
    globals.gameEngine.reset();
    globals.renderer.reset();
    globals.screens.reset();
    globals.sceneRenderer.reset();
    globals.fadeView.reset();
    globals.vibrationRenderer.reset();
    globals.input.reset();
    Game::LevelScript::SetServices({});
    globals.scriptService.reset();
    globals.drawEngine.reset();
    globals.soundRenderer.reset();
    globals.core.reset();
    globals.drawEngineForCore.reset();
    globals.soundEngineForCore.reset();
    globals.musicForCore.reset();
    globals.musicPlayer.reset();
    globals.soundEngine.reset();
    globals.indicator.reset();
    globals.files.reset();
    globals.settings.reset();
    globals.window.reset();
    UninstallCrashReporter();
}
} // namespace Vermora
