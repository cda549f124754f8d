/*
 * Builds the list of pads; the XInput pad is added unconditionally, so the list has an entry even
 * when SteamController() gives null.
 */
#include "input/Gamepads.h"

#include "input/SteamGamepad.h"
#include "input/XInputGamepad.h"

namespace Vermora::UserInput
{
std::vector<std::unique_ptr<IGamepad>> MakeGamepads()
{
    std::vector<std::unique_ptr<IGamepad>> pads;
    if (ISteamController* controller = SteamController())
        pads.push_back(std::make_unique<SteamGamepad>(*controller));
    pads.push_back(std::make_unique<XInputGamepad>());
    return pads;
}
} // namespace Vermora::UserInput
