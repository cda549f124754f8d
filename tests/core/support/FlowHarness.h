#pragma once

#include "account/UserSettings.h"
#include "common/GameFiles.h"
#include "core/Core.h"
#include "core/LevelSet.h"
#include "core/LocalizedConstants.h"
#include "core/ScriptService.h"
#include "dialogues/DialogueEngine.h"
#include "engine/base/ptr.h"
#include "engine/input/Manager.h"
#include "game/GameEngine.h"
#include "input/InputDeviceIndicator.h"
#include "menus/Menu.h"
#include "tests/core/support/FakePresentation.h"
#include "tests/game/support/DataFolder.h"

#include <functional>
#include <string>

namespace Vermora::Virevoru::Testing
{

// The game flow over the data set's archive, with the real menu, dialogues, level list, texts and
// game engine and the presentation faked; the data folder is a fresh temporary one.
class FlowHarness
{
public:
    // The settings come from the data folder's "Settings.xml" (written when missing), as start-up
    // reads them; a non-empty login makes it a later run.
    explicit FlowHarness(const std::string& login = "");
    ~FlowHarness();

    // One frame (seconds): the world unless a modal step runs, the dialogues, the Core, then the
    // presentation's fader.
    void Frame(float dt = FrameTime);
    // Frames until the condition holds; false when maxFrames passed first.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 2000);
    // Moves the open page's selection to the item, the way the arrow keys do, and confirms it.
    void Choose(const std::string& id);
    // Frames until the fader is uncovered, so the menu takes keys again.
    void WaitUncovered();
    // A later run's start: frames until the main menu is open and takes keys.
    bool RunToMainMenu();
    std::string SettingsPath() const { return files.GetDataFolder() + "Settings.xml"; }

    static constexpr float FrameTime = 0.02f;

    Vermora::Testing::DataFolder folder;
    GameFiles files;
    UserSettings settings;
    FakeFader fader;
    FakeRenderer renderer;
    FakeMusicPlayer music;
    FakeSoundEngine soundEngine;
    FakeDrawEngine drawEngine;
    FakeMainWindow window;
    Corvane::ptr<Corvane::Input::Manager> inputManager;
    LocalizedConstants texts;
    Menus::Menu menu;
    Dialogues::DialogueEngine dialogues;
    LevelSet levels;
    InputDeviceIndicator indicator;
    Game::GameEngine engine;
    ScriptService scriptService;
    Core core;
};

} // namespace Vermora::Virevoru::Testing
