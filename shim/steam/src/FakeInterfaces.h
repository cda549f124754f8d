#pragma once

// The played client's interfaces, answering from its values.

#include <steam/steam_api.h>

// The context of a running client: every interface, the controller one when the client offers it.
SteamContext FakeContext(bool withController);
