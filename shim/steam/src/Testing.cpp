/*
 * Replaces the whole shared state on start and stop, so call counts, action handles and context
 * begin afresh.
 */
#include "ClientState.h"

namespace SteamShim::Testing
{
void StartClient(const Client& client)
{
    State() = ClientState{};
    State().running = true;
    State().client = client;
}

void StopClient()
{
    State() = ClientState{};
}

Client& GetClient()
{
    return State().client;
}

const Calls& GetCalls()
{
    return State().calls;
}
} // namespace SteamShim::Testing
