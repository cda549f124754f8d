#pragma once

// Test hook of the Steamworks layer: a running Steam client with the values a test gives, and what the
// program asked of it. Harmless when unused.

#include <steam/steam_api.h>

#include <map>
#include <string>
#include <vector>

namespace SteamShim::Testing
{
struct Client
{
    std::string language = "english";
    std::string personaName = "Player";
    bool bigPicture = false;
    bool controllerInterface = true;
    // The connected Steam controllers, and the digital actions that are on, by action name.
    std::vector<ControllerHandle_t> controllers;
    std::map<std::string, bool> digitalActions;
};

// From now on a client runs with these values: SteamAPI_Init succeeds and fills the context.
void StartClient(const Client& client);
// Steam not running again; the context is emptied.
void StopClient();
// The running client's values, to change while it runs.
Client& GetClient();

struct Calls
{
    int init = 0;
    int runCallbacks = 0;
    // -1 until the program sets one.
    int overlayPosition = -1;
    int controllerInit = 0;
    int controllerShutdown = 0;
    int controllerRunFrame = 0;
};
// Since the last StartClient or StopClient.
const Calls& GetCalls();
} // namespace SteamShim::Testing
