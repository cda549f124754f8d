#pragma once

struct lua_State;

namespace Vermora::Game::Script
{

// Registers the 29 host functions as globals, in their fixed order.
void RegisterHostFunctions(lua_State* lua);

} // namespace Vermora::Game::Script
