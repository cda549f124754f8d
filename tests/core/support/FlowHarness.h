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
#include "engine/input/State.h"
#include "game/GameEngine.h"
#include "input/Input.h"
#include "input/InputDeviceIndicator.h"
#include "menus/Menu.h"
#include "tests/core/support/FakePresentation.h"
#include "tests/game/support/DataFolder.h"

#include <functional>
#include <string>

namespace Vermora::Virevoru::Testing
{

// The game flow over the data set's archive, with the real input layer, menu, dialogues, level
// list, texts and game engine and the presentation faked; the data folder is a fresh temporary
// one. Keys go through the input layer as the frame would hand them on.
class FlowHarness
{
public:
    // The settings come from the data folder's "Settings.xml" (written when missing), as start-up
    // reads them; a non-empty login makes it a later run.
    explicit FlowHarness(const std::string& login = "");
    ~FlowHarness();

    // One frame (seconds): the input layer's update, the world unless a modal step runs, the
    // dialogues, the Core, then the presentation's fader.
    void Frame(float dt = FrameTime);
    void KeyDown(int32_t key);
    void KeyUp(int32_t key);
    // Down and up.
    void Key(int32_t key);
    // Character events, as typed text arrives.
    void Type(const std::u16string& text);
    // Frames until the condition holds; false when maxFrames passed first.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 2000);
    // Moves the open page's selection to the item with the arrow keys and confirms it with Enter.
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
    UserInput::Input input;
    Corvane::Input::State state{};
};

} // namespace Vermora::Virevoru::Testing
