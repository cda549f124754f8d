#pragma once

#include "input/IGamepad.h"

#include <steam/steam_api.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace Vermora::UserInput
{
// A Steam controller: its three digital actions are read every poll and their changes printed
// to the standard output; it steers nothing and gives no gamepad events.
class SteamGamepad : public IGamepad
{
public:
    // Starts the controller interface; it is shut down with the pad.
    explicit SteamGamepad(ISteamController& controller);
    ~SteamGamepad() override;
    SteamGamepad(const SteamGamepad&) = delete;
    SteamGamepad& operator=(const SteamGamepad&) = delete;

    bool IsConnected() override;
    void Poll(std::vector<int32_t>& events) override;
    void Vibrate(float, float) override {}

private:
    static constexpr int SlotCount = 31;

    ISteamController& controller;
    ControllerHandle_t current = 0;
    std::array<ControllerHandle_t, STEAM_CONTROLLER_MAX_COUNT> connected{};
    // Digital-action handle and its state slot.
    std::vector<std::pair<ControllerDigitalActionHandle_t, int>> actions;
    std::array<uint8_t, SlotCount> states{};
    std::array<uint8_t, SlotCount> previousStates{};
};
} // namespace Vermora::UserInput
