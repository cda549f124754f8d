/*
 * Reads the digital actions of one Steam controller and prints their changes. IsConnected picks
 * the controller and fetches the action handles, so it has to run before Poll has anything to
 * read.
 */
#include "input/SteamGamepad.h"

#include <algorithm>
#include <cstdio>

namespace Vermora::UserInput
{
namespace
{
struct DigitalAction
{
    const char* name;
    // Index into the state arrays, so it must stay below SlotCount.
    int slot;
    const char* format;
};

constexpr DigitalAction DigitalActions[] = {
    {"turn_left", 28, "TurnLeft %s\n"},
    {"turn_right", 29, "TurnRight %s\n"},
    {"sharp_turns", 30, "SharpTurns %s\n"},
};
} // namespace

SteamGamepad::SteamGamepad(ISteamController& controller) : controller(controller)
{
    controller.Init();
}

SteamGamepad::~SteamGamepad()
{
    controller.Shutdown();
}

bool SteamGamepad::IsConnected()
{
    // The clamp keeps the search below inside the array.
    int count = std::clamp(controller.GetConnectedControllers(connected.data()), 0, STEAM_CONTROLLER_MAX_COUNT);
    auto end = connected.begin() + count;
    // A controller that is no longer listed is dropped, and the first listed one takes its place.
    if (std::find(connected.begin(), end, current) == end)
        current = 0;
    if (current == 0 && count > 0)
        current = connected[0];
    // The handles are fetched once, even if no controller is connected yet.
    if (actions.empty())
    {
        for (const DigitalAction& action : DigitalActions)
            actions.emplace_back(controller.GetDigitalActionHandle(action.name), action.slot);
    }
    return current != 0;
}

void SteamGamepad::Poll(std::vector<int32_t>&)
{
    controller.RunFrame();
    for (const auto& [handle, slot] : actions)
        states[size_t(slot)] = controller.GetDigitalActionData(current, handle).bState ? 1 : 0;
    for (const DigitalAction& action : DigitalActions)
    {
        size_t slot = size_t(action.slot);
        if (states[slot] != previousStates[slot])
            std::printf(action.format, states[slot] ? "ON" : "OFF");
    }
    previousStates = states;
}
} // namespace Vermora::UserInput
