#include "game/script/LuaValues.h"

#include "common/Exception.h"

#include <lua.hpp>

namespace Vermora::Game::Script
{

namespace
{

// The 32-bit range as doubles; both are exact.
constexpr double Int32Low = -2147483648.0;
constexpr double Int32High = 2147483648.0;

std::string BadArgument(int index, const char* function)
{
    return "bad argument #" + std::to_string(index) + " to '" + function + "' (string expected)";
}

} // namespace

int32_t RoundToInt32(double value)
{
    if (!(value > Int32Low - 1.0 && value < Int32High))
        return INT32_MIN;
    int64_t whole = int64_t(value);      // toward zero
    double rest = value - double(whole); // exact in this range
    if (rest > 0.5 || (rest == 0.5 && (whole & 1) != 0))
        ++whole;
    else if (rest < -0.5 || (rest == -0.5 && (whole & 1) != 0))
        --whole;
    return whole < INT32_MIN || whole > INT32_MAX ? INT32_MIN : int32_t(whole);
}

int32_t TruncateToInt32(double value)
{
    if (!(value > Int32Low - 1.0 && value < Int32High))
        return INT32_MIN;
    return int32_t(int64_t(value));
}

int32_t ToRoundedInteger(lua_State* lua, int index)
{
    return lua_isnumber(lua, index) ? RoundToInt32(lua_tonumber(lua, index)) : 0;
}

int32_t ToTruncatedInteger(lua_State* lua, int index)
{
    return lua_isnumber(lua, index) ? TruncateToInt32(lua_tonumber(lua, index)) : 0;
}

bool IsNumber(lua_State* lua, int index)
{
    return lua_isnumber(lua, index) != 0;
}

std::optional<std::string> ToText(lua_State* lua, int index)
{
    int type = lua_type(lua, index);
    if (type != LUA_TSTRING && type != LUA_TNUMBER)
        return std::nullopt;
    // A copy, so that a number on the stack stays a number.
    lua_pushvalue(lua, index);
    size_t length = 0;
    const char* text = lua_tolstring(lua, -1, &length);
    std::string result(text, length);
    lua_pop(lua, 1);
    return result;
}

zloat ToZloat(lua_State* lua, int index, zloat fallback)
{
    std::optional<std::string> text = ToText(lua, index);
    return text ? ParseZloat(*text) : fallback;
}

std::string NameArgument(lua_State* lua, int index, const char* function)
{
    std::optional<std::string> text = ToText(lua, index);
    if (!text)
        throw Common::Exception(BadArgument(index, function));
    return *text;
}

std::string OptionalTextArgument(lua_State* lua, int index, const char* function)
{
    return lua_isnoneornil(lua, index) ? std::string() : NameArgument(lua, index, function);
}

} // namespace Vermora::Game::Script
