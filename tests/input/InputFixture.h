#pragma once

#include "account/UserSettings.h"
#include "core/IMenu4Input.h"
#include "engine/input/State.h"
#include "game/GameEngine.h"
#include "game/objects/base/Creature.h"
#include "input/IAppWindow4Input.h"
#include "input/ICore4Input.h"
#include "input/IGamepad.h"
#include "input/IRenderer4Input.h"
#include "input/Input.h"
#include "input/InputDeviceIndicator.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Vermora::UserInput::Testing
{
using Log = std::vector<std::string>;

class FakeCore : public ICore4Input
{
public:
    explicit FakeCore(Log& log) : log(log) {}

    int GetMode() override { return mode; }
    void AddModeSwitchHandler(std::function<void(Virevoru::ModeSwitch)> handler) override;
    void OnBack() override { log.push_back("core Back"); }
    void OnMenuKey() override { log.push_back("core MenuKey"); }
    bool IsLevelOver() override { return levelOver; }
    void OnDialogueKey(bool skip, bool confirm) override;
    void OnCharacter(char16_t code) override { log.push_back("core Character " + std::to_string(int(code))); }
    void OnBackspace() override { log.push_back("core Backspace"); }

    // Calls every handler in registration order.
    void Switch(int newMode);

    Log& log;
    int mode = Virevoru::ModeStart;
    bool levelOver = false;
    std::vector<std::function<void(Virevoru::ModeSwitch)>> handlers;
};

class FakeMenu : public IMenu4Input
{
public:
    explicit FakeMenu(Log& log) : log(log) {}

    bool OnKey(int32_t key) override { return key == takenKey; }
    void Press() override { log.push_back("menu Press"); }
    void Activate() override { log.push_back("menu Activate"); }
    void Back() override { log.push_back("menu Back"); }
    void Left() override { log.push_back("menu Left"); }
    void Right() override { log.push_back("menu Right"); }
    void Up() override { log.push_back("menu Up"); }
    void Down() override { log.push_back("menu Down"); }
    void Tick() override { log.push_back("menu Tick"); }

    Log& log;
    int32_t takenKey = -1; // the key a waiting key-assignment item takes
};

class FakeRenderer : public IRenderer4Input
{
public:
    explicit FakeRenderer(Log& log) : log(log) {}

    bool IsLevelWon() override { return false; }
    bool IsLevelFailed() override { return false; }
    void ToggleSceneDrawing() override {}
    void ToggleObjectDrawing() override {}
    void ToggleInterface() override {}
    void ToggleDebugFlag(int flag) override { log.push_back("renderer DebugFlag " + std::to_string(flag)); }
    void PostHudEvent(const std::string&) override {}
    bool OnMouseMove(int x, int y) override;
    bool OnMouseDown(int x, int y, bool leftButton) override;
    bool OnMouseUp(int x, int y, bool leftButton) override;

    Log& log;
    bool handles = false; // what the mouse handlers answer
};

class FakeWindow : public IAppWindow4Input
{
public:
    explicit FakeWindow(Log& log) : log(log) {}

    void CaptureCursor() override { log.push_back("window Capture"); }
    void ReleaseCursor() override { log.push_back("window Release"); }
    void ShowSelectionCursor(bool selected) override;
    bool IsFullScreen() const override { return fullScreen; }
    void SetFullScreen(bool on) override;

    Log& log;
    bool fullScreen = false;
};

// A pad that hands out one prepared list of event codes per poll and records its vibrations.
class FakePad : public IGamepad
{
public:
    bool IsConnected() override { return connected; }
    void Poll(std::vector<int32_t>& events) override;
    void Vibrate(float left, float right) override { vibrations.push_back({left, right}); }

    bool connected = true;
    std::deque<std::vector<int32_t>> polls;
    int pollCount = 0;
    std::vector<std::pair<float, float>> vibrations;
};

// A creature without behaviour; MakeWorm gives it the flags of a player-controlled worm head.
class TestCreature : public Game::Creature
{
public:
    explicit TestCreature(Game::IObjectService* owner);

    void WriteState(Corvane::StreamWriter& writer) const override { Creature::WriteState(writer); }
    void Eaten(Game::Object*, zloat, zloat, zloat, zloat) override {}

    void MakeWorm() { flags |= Game::FlagPlayerDriven | Game::FlagWormHead; }
    // The pending controls 1 to 5 as "10010".
    std::string Pending() const;
};

// The input layer over fakes, on an empty box whose player-1 slot holds a test creature; the
// Core is still in its start mode.
class InputFixture
{
public:
    explicit InputFixture(int pads = 1);
    // With the given pads instead of fakes.
    explicit InputFixture(std::vector<std::unique_ptr<IGamepad>> pads);

    void Key(int32_t key, bool down);
    void Character(char16_t code);
    void Mouse(int32_t type, int32_t button);
    void Motion(float dx);
    void Cursor(int32_t x, int32_t y);
    // Pending turned into current inputs, as the creature's next tick does.
    void Tick() { creature->ApplyPendingInputs(); }
    // The log since the last call.
    Log TakeLog();

    Log log;
    FakeCore core{log};
    FakeMenu menu{log};
    FakeRenderer renderer{log};
    FakeWindow window{log};
    UserSettings settings;
    InputDeviceIndicator indicator;
    Game::GameEngine engine;
    TestCreature* creature;
    std::vector<FakePad*> pads;
    Corvane::Input::State state;
    Input input;

private:
    void Start(std::vector<std::unique_ptr<IGamepad>> owned);
};
} // namespace Vermora::UserInput::Testing
