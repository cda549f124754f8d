#pragma once

#include <cstdint>

struct lua_State;

namespace Vermora::Game::Script
{

// The body of a host function: reads its arguments, may throw, answers how many results it pushed.
using HostBody = int (*)(lua_State* lua);

// Runs the body inside try/catch. An exception becomes a Lua error with its message, raised
// only after every C++ object of the body is gone: Lua's errors jump over C++ frames. The
// memory cap is lifted for the body, so its pushes raise no error. Each call, and each error
// a body raises, is charged to the script's instruction budget.
int CallHost(lua_State* lua, HostBody body);

// Charges a body's work that grows with its input, or with the world; raises Common::Exception
// with the budget's error once the budget is spent.
void SpendHostWork(lua_State* lua, uint64_t instructions, const char* function);

// The C function Lua calls for the body.
template <HostBody Body> int Host(lua_State* lua)
{
    return CallHost(lua, Body);
}

} // namespace Vermora::Game::Script
