#pragma once

#include "core/CoreMode.h"
#include "input/InputServices.h"

#include <cstdint>

namespace Corvane::Input
{
struct Event;
struct State;
} // namespace Corvane::Input

namespace Vermora::UserInput
{
class MouseInput;

// The keyboard part of the input layer: one pair of key handlers per Core mode, the player's
// control keys, the editor keys and the debug keys.
class KeyboardInput
{
public:
    // Registers its mode-switch handler with the Core.
    KeyboardInput(const InputServices& services, MouseInput& mouse);
    KeyboardInput(const KeyboardInput&) = delete;
    KeyboardInput& operator=(const KeyboardInput&) = delete;

    // A key down, key up or typed character of the keyboard.
    void OnEvent(const Corvane::Input::Event& event, const Corvane::Input::State& state);
    // Installs the new mode's handlers.
    void OnModeSwitch(Virevoru::ModeSwitch change);

private:
    using KeyHandler = void (KeyboardInput::*)(int32_t key, const Corvane::Input::State& state);

    void Nothing(int32_t key, const Corvane::Input::State& state);
    void CommonUp(int32_t key, const Corvane::Input::State& state);
    void MenuDown(int32_t key, const Corvane::Input::State& state);
    void MenuUp(int32_t key, const Corvane::Input::State& state);
    void GameMenuDown(int32_t key, const Corvane::Input::State& state);
    void GameMenuUp(int32_t key, const Corvane::Input::State& state);
    void WelcomeDown(int32_t key, const Corvane::Input::State& state);
    void WelcomeUp(int32_t key, const Corvane::Input::State& state);
    void GameDown(int32_t key, const Corvane::Input::State& state);
    void GameUp(int32_t key, const Corvane::Input::State& state);
    void EditorDown(int32_t key, const Corvane::Input::State& state);
    void EditorUp(int32_t key, const Corvane::Input::State& state);
    // While an object is renamed: Backspace edits the name, Return and Escape end the rename.
    void RenamingDown(int32_t key);

    // Alt+Enter: the settings' windowed flag and the window follow the opposite of full screen.
    void ToggleFullScreen();
    // Sets the pending controls of player 1's creature that the key is bound to.
    void ApplyControlKey(int32_t key, bool pressed);
    // Enter or Space used as the first or second key of one of player 1's controls.
    bool IsControlKey(int32_t key) const;
    void DebugKeyDown(int32_t key);
    void DebugKeyUp(int32_t key);

    InputServices services;
    MouseInput& mouse;
    KeyHandler keyDownHandler = &KeyboardInput::Nothing;
    KeyHandler keyUpHandler = &KeyboardInput::Nothing;
    bool debugKeysEnabled = false;
};
} // namespace Vermora::UserInput
