#include "game/script/HostBridge.h"

#include "common/Exception.h"
#include "game/script/ErrorText.h"
#include "game/script/ScriptLimits.h"

#include <lua.hpp>

#include <cstring>
#include <string>

namespace Vermora::Game::Script
{

namespace
{

// Long enough for any message a host function makes; longer ones are cut.
constexpr size_t MessageCapacity = 4096;
// What a call into the host costs besides its body's own charges, and what an exception thrown
// and caught on the way back costs.
constexpr uint64_t HostCall = 32;
constexpr uint64_t HostError = 1000;

// -1 with the message copied out when the body threw, else the body's result count.
int RunBody(lua_State* lua, HostBody body, char* message) noexcept
{
    std::string text;
    try
    {
        return body(lua);
    }
    catch (...)
    {
        text = CurrentErrorText();
    }
    size_t length = text.size() < MessageCapacity - 1 ? text.size() : MessageCapacity - 1;
    std::memcpy(message, text.data(), length);
    message[length] = '\0';
    return -1;
}

} // namespace

int CallHost(lua_State* lua, HostBody body)
{
    if (!SpendInstructions(lua, HostCall))
        return RaiseBudgetError(lua, "a host function");
    char message[MessageCapacity];
    bool capHeld = LiftMemoryCap(lua);
    int results = RunBody(lua, body, message);
    RestoreMemoryCap(lua, capHeld);
    if (results >= 0)
        return results;
    SpendInstructions(lua, HostError);
    lua_pushstring(lua, message);
    return lua_error(lua);
}

void SpendHostWork(lua_State* lua, uint64_t instructions, const char* function)
{
    if (!SpendInstructions(lua, instructions))
        throw Common::Exception(BudgetErrorText(function));
}

} // namespace Vermora::Game::Script
