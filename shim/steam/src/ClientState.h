#pragma once

// The played client, if any, and the context the program sees.

#include "SteamShimTesting.h"

struct ClientState
{
    bool running = false;
    SteamShim::Testing::Client client;
    SteamShim::Testing::Calls calls;
    SteamContext context{};
    // The action names in the order they were first asked for; a handle is its index + 1.
    std::vector<std::string> actionNames;
};

ClientState& State();
