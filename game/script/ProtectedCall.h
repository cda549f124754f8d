#pragma once

#include <lua.hpp>

namespace Vermora::Game::Script
{

// Runs steps(lua) inside lua_cpcall: a Lua error on the way (out of memory, an error in a
// called function) comes back as the status, with the message on the stack, instead of ending
// the process. lua_cpcall drops what the steps leave on the stack. The steps may be left by a
// Lua error at any call, so they hold no object with a destructor while they call Lua.
template <class Steps> int CallProtected(lua_State* lua, Steps& steps)
{
    lua_CFunction trampoline = [](lua_State* state) -> int
    {
        Steps& run = *static_cast<Steps*>(lua_touserdata(state, 1));
        lua_pop(state, 1);
        run(state);
        return 0;
    };
    return lua_cpcall(lua, trampoline, &steps);
}

} // namespace Vermora::Game::Script
