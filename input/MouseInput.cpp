/*
 * Handles the mouse in two ways, depending on whether the cursor is shown. A shown cursor sends
 * clicks and positions to the renderer, whose answer is handed to the window as the selection
 * cursor; a hidden one turns raw horizontal motion into the left and right turn inputs of player
 * 1's creature. Steer collects the motion and presses a turn, and Update has to run regularly to
 * let it go again and to judge sharp turns. The two share the turn state and the accumulators.
 * Button actions from the settings apply in both cases.
 */
#include "input/MouseInput.h"

#include "account/UserSettings.h"
#include "core/IMenu4Input.h"
#include "engine/input/Event.h"
#include "engine/input/State.h"
#include "game/objects/base/Creature.h"
#include "input/IAppWindow4Input.h"
#include "input/ICore4Input.h"
#include "input/IRenderer4Input.h"
#include "input/InputDeviceIndicator.h"
#include "input/PlayerCreature.h"

#include <cmath>

namespace Vermora::UserInput
{
using Corvane::Input::Event;
using Corvane::Input::State;

namespace
{
constexpr int32_t LeftButton = 0;
constexpr int32_t RightButton = 1;
constexpr int32_t MiddleButton = 2;
// The other actions that do something are 1, 4 and 5, which are the numbers of the creature's
// inputs.
constexpr int32_t MenuKeyAction = 6;
// Seconds that a turn stays pressed after the last motion that Steer accepted.
constexpr float TurnHoldTime = 0.06f;
constexpr float SharpTurnWindowTime = 0.1f;
// Both thresholds are divided by the square of the sensitivity: at 1 a turn needs 5 and a sharp
// turn more than 120, at 0.5 they need 20 and more than 480.
constexpr float TurnThreshold = 5.0f;
constexpr float SharpTurnThreshold = 120.0f;
} // namespace

MouseInput::MouseInput(const InputServices& services) : services(services)
{
    // Started just here; Update goes on polling the window without starting it again.
    sharpTurnWindow.Start(SharpTurnWindowTime, true);
    services.core.AddModeSwitchHandler([this](Virevoru::ModeSwitch change) { OnModeSwitch(change); });
}

void MouseInput::OnModeSwitch(Virevoru::ModeSwitch change)
{
    // The game menu shows the cursor too, which stops steering there even though IsPlaying still
    // holds.
    SetCursorShown(change.mode != Virevoru::ModeGame);
}

void MouseInput::ShowCursor()
{
    SetCursorShown(true);
}

void MouseInput::SetCursorShown(bool shown)
{
    // The window is told to capture or release the cursor only when the state really changes.
    if (shown == cursorShown)
        return;
    cursorShown = shown;
    if (shown)
        services.window.ReleaseCursor();
    else
        services.window.CaptureCursor();
}

void MouseInput::OnEvent(const Event& event, const State& state)
{
    const MousePreferences& mouse = services.settings.mouse;
    IRenderer4Input& renderer = services.renderer;
    bool left = event.button == LeftButton;
    // Buttons other than the three known ones give action 0, which ApplyButtonAction ignores.
    auto buttonAction = [&]
    {
        if (left)
            return mouse.leftButton;
        return event.button == RightButton ? mouse.rightButton : event.button == MiddleButton ? mouse.middleButton : 0;
    };
    switch (event.type)
    {
    case Event::ButtonDown:
        if (cursorShown)
            services.window.ShowSelectionCursor(renderer.OnMouseDown(state.cursorX, state.cursorY, left));
        services.indicator.SetLastUsed(InputDeviceIndicator::Mouse);
        ApplyButtonAction(buttonAction(), false, true);
        break;
    case Event::ButtonUp:
        if (cursorShown)
            services.window.ShowSelectionCursor(renderer.OnMouseUp(state.cursorX, state.cursorY, left));
        services.indicator.SetLastUsed(InputDeviceIndicator::Mouse);
        // Releasing any button counts as a confirmation for a dialogue, with the same arguments
        // that Enter gives in KeyboardInput::CommonUp.
        services.core.OnDialogueKey(false, true);
        ApplyButtonAction(buttonAction(), false, false);
        break;
    case Event::DoubleClick:
        services.indicator.SetLastUsed(InputDeviceIndicator::Mouse);
        if (left)
            ApplyButtonAction(mouse.doubleLeftButton, true, false);
        else if (event.button == RightButton)
            ApplyButtonAction(mouse.doubleRightButton, true, false);
        break;
    case Event::CursorPosition:
        if (cursorShown)
            services.window.ShowSelectionCursor(renderer.OnMouseMove(event.cursor.x, event.cursor.y));
        break;
    case Event::RawMotion:
        Steer(event.motion.dx, state);
        break;
    default:
        break;
    }
}

// A double click flips the input from its current value, while a plain click makes it follow the
// button. The pressed argument matters only for plain clicks.
void MouseInput::ApplyButtonAction(int32_t action, bool isDouble, bool pressed)
{
    // The menu key fires once per click, on the release, so the same button that opened the
    // game menu also closes it.
    if (action == MenuKeyAction)
    {
        if (!isDouble && !pressed)
            services.core.OnMenuKey();
        return;
    }
    // Stops action 0 and unknown numbers before they can be used as an input number.
    if (action != 1 && action != 4 && action != 5)
        return;
    Game::Creature* creature = GetPlayerCreature(services.engine);
    if (!services.settings.mouse.isFirstPlayer || !IsPlaying() || !creature)
        return;
    bool current = action == 1 ? creature->GetInput1() : action == 4 ? creature->GetInput4() : creature->GetInput5();
    bool value = isDouble ? !current : pressed;
    // Letting go of the button must not switch input 1 off while a sharp turn is holding it on for
    // a worm head.
    if (action == 1)
        value = value || (sharpTurn && creature->HasFlag(Game::FlagWormHead));
    creature->SetPendingInput(action, value);
}

void MouseInput::Steer(float dx, const State& state)
{
    if (cursorShown || !services.settings.mouse.isFirstPlayer || !IsPlaying())
        return;
    // The motion is added here and once more below, so from rest a dx of 3 makes 6 and passes the
    // threshold of 5 at sensitivity 1. A reversal wipes the sum in between and counts once: at -20
    // while turning left, a dx of 4 leaves 4, which is not yet enough to turn.
    turnAccumulator += dx;
    sharpAccumulator += dx;
    if ((turnState == TurnLeft && dx > 0) || (turnState == TurnRight && dx < 0))
        turnAccumulator = 0;
    // A motion in the current direction counts twice.
    turnAccumulator += dx;
    // The physical button is read, whatever action the settings give it. Holding it, or being in a
    // sharp turn, lets even the smallest motion steer.
    bool leftHeld = state.buttons[LeftButton];
    float sensibility = Sensibility();
    if (!leftHeld && !sharpTurn && std::floor(TurnThreshold / (sensibility * sensibility)) > std::fabs(turnAccumulator))
        return;
    services.indicator.SetLastUsed(InputDeviceIndicator::Mouse);
    Game::Creature* creature = GetPlayerCreature(services.engine);
    // The turn inputs are shared with the keyboard, so nothing is written unless the indicator
    // accepts the mouse as the device.
    if (!creature || !services.indicator.SetDevice(InputDeviceIndicator::Mouse))
        return;
    creature->SetPendingInput(1, leftHeld || (sharpTurn && creature->HasFlag(Game::FlagWormHead)));
    if (turnAccumulator < 0)
    {
        // The turn inputs are written only on a change of direction, and SetPendingTurn clears the
        // opposite one at the same time.
        if (turnState != TurnLeft)
        {
            turnState = TurnLeft;
            SetPendingTurn(*creature, true, false);
        }
    }
    else if (turnState != TurnRight)
    {
        turnState = TurnRight;
        SetPendingTurn(*creature, false, true);
    }
    // Restarted by each accepted motion, so a steady movement keeps the turn pressed without gaps.
    turnTimer.Start(TurnHoldTime);
}

void MouseInput::Update(float dt)
{
    // No accepted motion came within the hold time, so the turn is released: input 2 for left, 3
    // for right.
    if (turnTimer.Update(dt))
    {
        if (Game::Creature* creature = GetPlayerCreature(services.engine))
        {
            if (turnState != NoTurn)
                creature->SetPendingInput(turnState == TurnLeft ? 2 : 3, false);
            turnAccumulator = 0;
            turnState = NoTurn;
        }
    }
    // Clears a sharp turn at once when the option is switched off, instead of leaving the last
    // result in force.
    if (!services.settings.mouse.isSharpTurns)
    {
        sharpTurn = false;
        return;
    }
    if (sharpTurnWindow.Update(dt))
    {
        float sensibility = Sensibility();
        // The sum is signed, so movements back and forth cancel out. The comparison is strict: at
        // sensitivity 1 a net 120 is not sharp, 121 is.
        sharpTurn = std::fabs(sharpAccumulator) > std::floor(SharpTurnThreshold / (sensibility * sensibility));
        sharpAccumulator = 0;
    }
}

bool MouseInput::IsPlaying() const
{
    int mode = services.core.GetMode();
    return mode == Virevoru::ModeGame || mode == Virevoru::ModeGameMenu;
}

float MouseInput::Sensibility() const
{
    float sensibility = services.settings.mouse.sensibility;
    // A setting of 0 would put a zero divisor into both thresholds. The test is written so that
    // NaN fails it and gives the minimum as well.
    return sensibility >= MinSensibility ? sensibility : MinSensibility;
}
} // namespace Vermora::UserInput
