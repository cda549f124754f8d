/*
 * Turns keyboard events into calls on the Core, the menu and player 1's creature. Each mode switch
 * installs a pair of member-function pointers, one for presses and one for releases, and OnEvent
 * sends keys through them after filtering out Alt+Enter. Typed characters skip the handlers and go
 * straight to the Core. Until the first mode switch both pointers lead to Nothing, so keys have no
 * effect. In play and in the game menu, presses and releases both pass through ApplyControlKey,
 * which keeps the creature's pending inputs in step with the keys.
 */
#include "input/KeyboardInput.h"

#include "account/UserSettings.h"
#include "core/IMenu4Input.h"
#include "engine/input/Event.h"
#include "engine/input/State.h"
#include "game/objects/base/Creature.h"
#include "input/IAppWindow4Input.h"
#include "input/ICore4Input.h"
#include "input/InputDeviceIndicator.h"
#include "input/PlayerCreature.h"

namespace Vermora::UserInput
{
namespace Keys = Corvane::Input::Keys;
using Corvane::Input::Event;
using Corvane::Input::State;

namespace
{
bool IsConfirmKey(int32_t key)
{
    return key == Keys::Enter || key == Keys::Space;
}

// Alt is read from the state at the time of the event, and either Alt key will do.
bool IsFullScreenToggle(int32_t key, const State& state)
{
    return key == Keys::Enter && (state.keys[Keys::LeftAlt] || state.keys[Keys::RightAlt]);
}
} // namespace

KeyboardInput::KeyboardInput(const InputServices& services, MouseInput& mouse) : services(services), mouse(mouse)
{
    // The handler captures this, so the object has to stay alive for as long as the Core can
    // report mode switches.
    services.core.AddModeSwitchHandler([this](Virevoru::ModeSwitch change) { OnModeSwitch(change); });
}

void KeyboardInput::OnEvent(const Event& event, const State& state)
{
    // Alt+Enter does nothing but switch full screen, in every mode that hears key releases.
    bool keyEvent = event.type == Event::KeyDown || event.type == Event::KeyUp;
    // The press is swallowed along with the release, so that Enter doesn't also press a menu item.
    // The default modes install Nothing for releases and so leave the window as it is, while the
    // credits, which ignore presses, still allow the switch.
    if (keyEvent && keyUpHandler != &KeyboardInput::Nothing && IsFullScreenToggle(event.key, state))
    {
        if (event.type == Event::KeyUp)
            ToggleFullScreen();
        return;
    }
    if (event.type == Event::KeyDown)
        (this->*keyDownHandler)(event.key, state);
    else if (event.type == Event::KeyUp)
        (this->*keyUpHandler)(event.key, state);
    else if (event.type == Event::Character)
        services.core.OnCharacter(event.character);
}

// Both pointers are set in every case, so no handler of the old mode stays behind. A key held
// across the switch has its release handled by the new mode.
void KeyboardInput::OnModeSwitch(Virevoru::ModeSwitch change)
{
    using namespace Virevoru;
    switch (change.mode)
    {
    case ModeLaunch:
    case ModeMainMenu:
    case ModeEditorMenu:
        keyDownHandler = &KeyboardInput::MenuDown;
        keyUpHandler = &KeyboardInput::MenuUp;
        break;
    case ModeGameMenu:
        keyDownHandler = &KeyboardInput::GameMenuDown;
        keyUpHandler = &KeyboardInput::GameMenuUp;
        break;
    case ModeWelcome:
        keyDownHandler = &KeyboardInput::WelcomeDown;
        keyUpHandler = &KeyboardInput::WelcomeUp;
        break;
    // Presses are ignored here, but releases must still reach the Core's dialogue handling through
    // CommonUp.
    case ModeCredits:
    case ModeLevelIntro:
        keyDownHandler = &KeyboardInput::Nothing;
        keyUpHandler = &KeyboardInput::CommonUp;
        break;
    case ModeEditor:
        keyDownHandler = &KeyboardInput::EditorDown;
        keyUpHandler = &KeyboardInput::EditorUp;
        break;
    case ModeGame:
        keyDownHandler = &KeyboardInput::GameDown;
        keyUpHandler = &KeyboardInput::GameUp;
        break;
    // Having Nothing as the release handler is also what turns off Alt+Enter in OnEvent.
    default:
        keyDownHandler = &KeyboardInput::Nothing;
        keyUpHandler = &KeyboardInput::Nothing;
        break;
    }
}

void KeyboardInput::Nothing(int32_t, const State&) {}

void KeyboardInput::CommonUp(int32_t key, const State&)
{
    // Called for any released key; one that is neither Escape, Enter nor Space is passed on as
    // false, false.
    services.core.OnDialogueKey(key == Keys::Escape, IsConfirmKey(key));
}

void KeyboardInput::ToggleFullScreen()
{
    // A reference, so the assignment below changes the stored setting itself.
    bool& windowed = services.settings.video.windowed;
    // The present state is read before the window changes: in full screen this gives true, and the
    // next line then asks for full screen false.
    windowed = services.window.IsFullScreen();
    services.window.SetFullScreen(!windowed);
    // Ticked after the setting and the window have changed, so that whatever the tick refreshes
    // finds the new state.
    if (services.core.GetMode() != Virevoru::ModeLoading)
        services.menu.Tick();
}

// Moves and Press happen on the key's press; Back and Activate wait for the release in MenuUp.
void KeyboardInput::MenuDown(int32_t key, const State&)
{
    IMenu4Input& menu = services.menu;
    if (IsConfirmKey(key))
        menu.Press();
    else if (key == Keys::Left)
        menu.Left();
    else if (key == Keys::Right)
        menu.Right();
    else if (key == Keys::Up)
        menu.Up();
    else if (key == Keys::Down)
        menu.Down();
}

void KeyboardInput::MenuUp(int32_t key, const State& state)
{
    // A menu waiting for a control key takes the release first. Without the early return, an
    // Escape or Enter meant as the new binding would also leave the page or activate the item.
    if (services.menu.OnKey(key))
        return;
    if (key == Keys::Backspace || key == Keys::Escape)
        services.menu.Back();
    else if (IsConfirmKey(key))
        services.menu.Activate();
    CommonUp(key, state);
}

// The game menu keeps following the control keys, so that none stays held when play resumes.
void KeyboardInput::GameMenuDown(int32_t key, const State& state)
{
    MenuDown(key, state);
    ApplyControlKey(key, true);
}

void KeyboardInput::GameMenuUp(int32_t key, const State& state)
{
    // The control is released even when the menu has consumed the key, since MenuUp's early return
    // ends just that call.
    MenuUp(key, state);
    ApplyControlKey(key, false);
}

void KeyboardInput::WelcomeDown(int32_t key, const State&)
{
    if (key == Keys::Backspace)
        services.core.OnBackspace();
    else if (key == Keys::Enter)
        services.menu.Press();
}

void KeyboardInput::WelcomeUp(int32_t key, const State& state)
{
    // Completes the Enter whose press WelcomeDown passed to the menu.
    if (key == Keys::Enter)
        services.menu.Activate();
    else if (key == Keys::Escape)
        services.core.OnBack();
    CommonUp(key, state);
}

void KeyboardInput::GameDown(int32_t key, const State&)
{
    // The two calls are independent: a key that is both bound to a control and a debug key does
    // both.
    ApplyControlKey(key, true);
    DebugKeyDown(key);
}

// Whatever the key does for the Core, its control is still released afterwards, so a control bound
// to Escape or Space doesn't stay held.
void KeyboardInput::GameUp(int32_t key, const State& state)
{
    // Once the level has ended, Enter and Space go on even when bound to a control: the end's hint names Space.
    if (IsConfirmKey(key) && (!IsControlKey(key) || services.core.IsLevelOver()))
        services.core.OnMenuKey();
    else if (key == Keys::Escape)
        services.core.OnBack();
    CommonUp(key, state);
    ApplyControlKey(key, false);
    DebugKeyUp(key);
}

// The third key slot is left out, although ApplyControlKey honours it. Enter or Space found only
// in that slot therefore still works as the menu key during a level.
bool KeyboardInput::IsControlKey(int32_t key) const
{
    const UserAccount::KeyboardPreferences& keyboard = services.settings.player1Keyboard;
    for (int control = 1; control <= UserAccount::KeyboardPreferences::ControlCount; ++control)
    {
        const UserAccount::KeyboardPreferences::ControlKeys& keys = keyboard.Control(control);
        if (keys[0] == key || keys[1] == key)
            return true;
    }
    return false;
}

void KeyboardInput::ApplyControlKey(int32_t key, bool pressed)
{
    // Returning this early also keeps such a key from marking the keyboard as the last used
    // device.
    if (key == Keys::Unknown)
        return;
    // Set before the tests below, so a key counts as keyboard use even with no live creature or
    // with the keyboard disabled for player 1.
    services.indicator.SetLastUsed(InputDeviceIndicator::Keyboard);
    const UserAccount::KeyboardPreferences& keyboard = services.settings.player1Keyboard;
    Game::Creature* creature = GetPlayerCreature(services.engine);
    if (!creature || !keyboard.isEnabled)
        return;
    // The loop doesn't stop at a match: a key bound to two controls sets both. Controls are
    // numbered from 1.
    for (int control = 1; control <= UserAccount::KeyboardPreferences::ControlCount; ++control)
    {
        const UserAccount::KeyboardPreferences::ControlKeys& keys = keyboard.Control(control);
        if (keys[0] != key && keys[1] != key && keys[2] != key)
            continue;
        // Controls 2 and 3 are the left and right turns, which the mouse also drives. They need
        // the indicator to accept the keyboard as the device; a refusal skips the turn but not the
        // key's other controls.
        bool turn = control == 2 || control == 3;
        if (turn && !services.indicator.SetDevice(InputDeviceIndicator::Keyboard))
            continue;
        creature->SetPendingInput(control, pressed);
    }
}
} // namespace Vermora::UserInput
