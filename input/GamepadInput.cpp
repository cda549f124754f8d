/*
 * Polls the first connected pad and hands its codes, in poll order, to the menu or the Core
 * according to the mode, and to the dialogue; afterwards the whole batch goes to the player's
 * creature. The events vector carries the batch from the poll to the steering. The connected flag
 * changes only in RefreshDefaultDevice, and while it is false neither Update nor Vibrate asks the
 * pads, so a newly plugged pad starts to work at the next refresh.
 */
#include "input/GamepadInput.h"

#include "core/IMenu4Input.h"
#include "input/GamepadEvent.h"
#include "input/ICore4Input.h"
#include "input/InputDeviceIndicator.h"
#include "input/PlayerCreature.h"

namespace Vermora::UserInput
{
using namespace GamepadEvent;

GamepadInput::GamepadInput(const InputServices& services, std::vector<std::unique_ptr<IGamepad>> pads)
    : services(services), pads(std::move(pads)), mapper(services.settings)
{
    // A first refresh here lets a pad that is already connected work from the first Update.
    RefreshDefaultDevice();
}

IGamepad* GamepadInput::FirstConnected()
{
    for (const std::unique_ptr<IGamepad>& pad : pads)
    {
        if (pad->IsConnected())
            return pad.get();
    }
    return nullptr;
}

void GamepadInput::RefreshDefaultDevice()
{
    connected = FirstConnected() != nullptr;
    services.indicator.SetDefaultDevice(connected ? InputDeviceIndicator::Gamepad : InputDeviceIndicator::Keyboard);
}

void GamepadInput::Update()
{
    if (!connected)
        return;
    // If the pad has gone since the last refresh, the batch stays empty and the codes of the
    // previous frame are not steered again.
    events.clear();
    if (IGamepad* pad = FirstConnected())
        pad->Poll(events);
    for (int32_t code : events)
    {
        // The mode is read anew for each code, because the call made for an earlier code may have
        // changed it.
        int mode = services.core.GetMode();
        if (mode == Virevoru::ModeMainMenu || mode == Virevoru::ModeEditorMenu || mode == Virevoru::ModeGameMenu)
        {
            MenuStep(code);
        }
        else if (mode == Virevoru::ModeGame)
        {
            if (code == BackReleased)
                services.core.OnBack();
            else if (code == StartReleased)
                services.core.OnMenuKey();
        }
        // The dialogue gets the code in whatever mode, after the menu or Core call: a Start
        // release in play reaches both OnMenuKey and OnDialogueKey.
        DialogueStep(code);
    }
    int mode = services.core.GetMode();
    // The mode after the last code decides for the whole batch, so codes the game menu has just
    // used can steer as well.
    if (!events.empty() && (mode == Virevoru::ModeGame || mode == Virevoru::ModeGameMenu))
        Steer();
}

void GamepadInput::MenuStep(int32_t code)
{
    IMenu4Input& menu = services.menu;
    switch (code)
    {
    case LtPressed:
    case LbPressed:
    case LeftStickLeft:
    case RightStickLeft:
    case PadLeft:
        menu.Left();
        break;
    case LeftStickRight:
    case RtPressed:
    case RbPressed:
    case RightStickRight:
    case PadRight:
        menu.Right();
        break;
    case LeftStickUp:
    case RightStickUp:
    case PadUp:
        menu.Up();
        break;
    case LeftStickDown:
    case RightStickDown:
    case PadDown:
        menu.Down();
        break;
    case StartReleased:
    case BackReleased:
    case BReleased:
    case YReleased:
        menu.Back();
        break;
    // A and X act twice, Press when they go down and Activate when they come up; B and Y act on
    // release alone.
    case AReleased:
    case XReleased:
        menu.Activate();
        break;
    case APressed:
    case XPressed:
        menu.Press();
        break;
    default:
        break;
    }
}

void GamepadInput::DialogueStep(int32_t code)
{
    switch (code)
    {
    case LtPressed:
    case LbPressed:
    case RtPressed:
    case RbPressed:
    case PadLeft:
    case PadRight:
    case PadUp:
    case PadDown:
    case StartReleased:
    case BackReleased:
    case APressed:
    case BPressed:
    case XPressed:
    case YPressed:
        // Triggers, shoulders and the d-pad arrive with both arguments false, being neither skip
        // nor confirm.
        services.core.OnDialogueKey(code == StartReleased || code == BackReleased,
                                    code == APressed || code == BPressed || code == XPressed || code == YPressed);
        break;
    default:
        break;
    }
}

void GamepadInput::Steer()
{
    InputDeviceIndicator& indicator = services.indicator;
    // Marked before the checks below, so the gamepad counts as last used even without a creature
    // or when the switch is refused.
    indicator.SetLastUsed(InputDeviceIndicator::Gamepad);
    Game::Creature* creature = GetPlayerCreature(services.engine);
    if (!creature)
        return;
    // While another device holds the switch lock only releases act, so that no control stays held.
    bool accepted = indicator.SetDevice(InputDeviceIndicator::Gamepad);
    for (int32_t code : events)
    {
        if (accepted)
            mapper.Apply(code, *creature);
        else
            mapper.ApplyRelease(code, *creature);
    }
}

void GamepadInput::Vibrate(float left, float right)
{
    if (!connected)
        return;
    if (IGamepad* pad = FirstConnected())
        pad->Vibrate(left, right);
}
} // namespace Vermora::UserInput
