/*
 * Answers the level script's questions about the player, the input device and the wriggle rating,
 * and passes its dialogue requests on. Each call asks the objects handed to the constructor
 * afresh, so device and rating are those of the moment.
 */
#include "core/ScriptService.h"

#include "core/IDialogue4Core.h"
#include "core/IRenderer4Core.h"
#include "input/InputDeviceIndicator.h"

#include <cmath>

namespace Vermora::Virevoru
{
ScriptService::ScriptService(IRenderer4Core& renderer, const std::string& playerName, IDialogue4Core& dialogues,
                             const InputDeviceIndicator& devices)
    : renderer(renderer), playerName(playerName), dialogues(dialogues), devices(devices)
{
}

void ScriptService::GetPlayerName(std::string& name)
{
    name = playerName;
}

void ScriptService::GetControlDevice(std::string& device)
{
    switch (devices.GetCurrent())
    {
    case InputDeviceIndicator::Keyboard:
        device = "keyboard";
        break;
    case InputDeviceIndicator::Gamepad:
        device = "gamepad";
        break;
    case InputDeviceIndicator::Mouse:
        device = "mouse";
        break;
    case InputDeviceIndicator::None:
        GetDefaultDevice(device);
        break;
    // Any other device leaves the caller's string as it was.
    default:
        break;
    }
}

void ScriptService::GetDefaultDevice(std::string& device)
{
    device = devices.GetDefaultDevice() == InputDeviceIndicator::Gamepad ? "gamepad" : "keyboard";
}

int32_t ScriptService::GetPlayerWriggleRating()
{
    const IWrigglingHelper& helper = renderer.GetWrigglingHelper();
    // Rounds up, so 2.1 is reported as 3; without a rating the result is 0.
    return helper.IsRating() ? int32_t(std::ceil(helper.GetRating())) : 0;
}

void ScriptService::HideWriggleHelper()
{
    renderer.GetWrigglingHelper().SetShown(false);
}

void ScriptService::ExecuteDialog(const std::string& name, int32_t mode)
{
    // Mode 2 drops the request while a dialogue is active. Mode 1 asks for overlap, so one must be
    // playing.
    if (mode == 2 && dialogues.IsActive())
        return;
    dialogues.Run(name, false, mode == 1);
}
} // namespace Vermora::Virevoru
