#pragma once

#include <cstdint>
#include <string>

namespace Vermora::Game
{

// What the level script reaches outside the world: the player, the control devices, the
// wriggle hint and the dialogues.
class IOtherScriptService
{
public:
    virtual ~IOtherScriptService() = default;

    virtual void GetPlayerName(std::string& name) = 0;
    // "keyboard", "gamepad" or "mouse"; an unknown device leaves the text as it was.
    virtual void GetControlDevice(std::string& device) = 0;
    // "gamepad" or "keyboard".
    virtual void GetDefaultDevice(std::string& device) = 0;
    virtual int32_t GetPlayerWriggleRating() = 0;
    virtual void HideWriggleHelper() = 0;
    // Mode 0 closes a running dialogue first, 1 replaces it at once, 2 runs only when none runs.
    virtual void ExecuteDialog(const std::string& name, int32_t mode) = 0;
};

} // namespace Vermora::Game
