#pragma once

#include "game/IOtherScriptService.h"

#include <string>

namespace Vermora
{
class InputDeviceIndicator;
}

namespace Vermora::Virevoru
{
class IDialogue4Core;
class IRenderer4Core;

// What the level script reaches outside the world: the player's name, the control device, the
// wriggle hint and the dialogues. Everything it is handed is borrowed.
class ScriptService : public Game::IOtherScriptService
{
public:
    // The player's name is read on every call.
    ScriptService(IRenderer4Core& renderer, const std::string& playerName, IDialogue4Core& dialogues,
                  const InputDeviceIndicator& devices);

    void GetPlayerName(std::string& name) override;
    void GetControlDevice(std::string& device) override;
    void GetDefaultDevice(std::string& device) override;
    int32_t GetPlayerWriggleRating() override;
    void HideWriggleHelper() override;
    void ExecuteDialog(const std::string& name, int32_t mode) override;

private:
    IRenderer4Core& renderer;
    const std::string& playerName;
    IDialogue4Core& dialogues;
    const InputDeviceIndicator& devices;
};
} // namespace Vermora::Virevoru
