/*
 * Gives the program a Steam client made of stored values: questions are answered from the shared
 * client state, and most requests just raise or set something in its call record. The four
 * interface classes hold no data of their own, so a value a test changes shows at the next call. A
 * digital action is reached in two steps: its name becomes a handle, then the handle and a
 * connected controller give its state.
 */
#include "FakeInterfaces.h"

#include "ClientState.h"

#include <algorithm>

namespace
{
class FakeUtils final : public ISteamUtils
{
public:
    void SetOverlayNotificationPosition(ENotificationPosition position) override
    {
        State().calls.overlayPosition = position;
    }
    bool IsSteamInBigPictureMode() override { return State().client.bigPicture; }
};

class FakeFriends final : public ISteamFriends
{
public:
    const char* GetPersonaName() override { return State().client.personaName.c_str(); }
};

class FakeApps final : public ISteamApps
{
public:
    const char* GetCurrentGameLanguage() override { return State().client.language.c_str(); }
};

class FakeController final : public ISteamController
{
public:
    bool Init() override
    {
        ++State().calls.controllerInit;
        return true;
    }
    bool Shutdown() override
    {
        ++State().calls.controllerShutdown;
        return true;
    }
    void RunFrame() override { ++State().calls.controllerRunFrame; }

    int GetConnectedControllers(ControllerHandle_t* handles) override
    {
        const auto& connected = State().client.controllers;
        // The caller's array has room for 16 handles, so with 20 controllers connected only the
        // first 16 are written and counted.
        int count = static_cast<int>(std::min<size_t>(connected.size(), STEAM_CONTROLLER_MAX_COUNT));
        std::copy_n(connected.begin(), count, handles);
        return count;
    }

    ControllerDigitalActionHandle_t GetDigitalActionHandle(const char* actionName) override
    {
        auto& names = State().actionNames;
        auto found = std::find(names.begin(), names.end(), actionName);
        // The insert may move the vector's storage, so the search result is replaced by the
        // iterator it returns. First "jump", then "fire" give handles 1 and 2; "jump" again gives
        // 1.
        if (found == names.end())
            found = names.insert(names.end(), actionName);
        return static_cast<ControllerDigitalActionHandle_t>(found - names.begin()) + 1;
    }

    ControllerDigitalActionData_t GetDigitalActionData(ControllerHandle_t controller,
                                                       ControllerDigitalActionHandle_t action) override
    {
        const ClientState& state = State();
        const auto& connected = state.client.controllers;
        // Handle 0 is never given out, and the range check must come before the lookup by action -
        // 1.
        bool known = action >= 1 && action <= state.actionNames.size();
        if (!known || std::find(connected.begin(), connected.end(), controller) == connected.end())
            return ControllerDigitalActionData_t{false, false};
        // An action without an entry is off but still active; find leaves the map unchanged.
        auto on = state.client.digitalActions.find(state.actionNames[action - 1]);
        return ControllerDigitalActionData_t{on != state.client.digitalActions.end() && on->second, true};
    }
};
} // namespace

SteamContext FakeContext(bool withController)
{
    // Static objects keep the context's pointers valid however often the context is copied or
    // emptied.
    static FakeUtils utils;
    static FakeFriends friends;
    static FakeApps apps;
    static FakeController controller;
    return SteamContext{&utils, &friends, &apps, withController ? &controller : nullptr};
}
