/*
 * Holds the single client state and hands out its context, which stays empty until SteamAPI_Init
 * finds a running client.
 */
#include "ClientState.h"
#include "FakeInterfaces.h"

ClientState& State()
{
    static ClientState state;
    return state;
}

bool SteamAPI_Init()
{
    ClientState& state = State();
    ++state.calls.init;
    if (!state.running)
        return false;
    // The controller choice is read here, so changing it later takes another init.
    state.context = FakeContext(state.client.controllerInterface);
    return true;
}

void SteamAPI_RunCallbacks()
{
    ++State().calls.runCallbacks;
}

const SteamContext& SteamInternal_ContextInit()
{
    return State().context;
}
