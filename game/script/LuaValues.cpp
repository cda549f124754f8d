#include "game/script/LuaValues.h"

#include "common/Exception.h"

#include <lua.hpp>

#include <bit>
#include <stdexcept>

namespace Vermora::Game::Script
{

namespace
{

// The number at the index as its binary64 bits; Lua's number type is that format.
uint64_t NumberBits(lua_State* lua, int index)
{
    static_assert(sizeof(lua_Number) == sizeof(uint64_t));
    return std::bit_cast<uint64_t>(lua_tonumber(lua, index));
}

// A string longer than a host function takes; numbers are short.
bool IsTooLong(lua_State* lua, int index)
{
    return lua_type(lua, index) == LUA_TSTRING && lua_objlen(lua, index) > MaxTextArgument;
}

// A binary64 number split for conversion to a 32-bit integer: its magnitude's whole part and the
// rest below it, with `half` the weight of one half in the rest's units.
struct IntegerParts {
    bool valid = false; // false for NaN, infinities and magnitudes of 2^32 or more
    bool negative = false;
    uint64_t whole = 0;
    uint64_t rest = 0;
    uint64_t half = 1;
};

IntegerParts SplitBinary64(uint64_t bits)
{
    IntegerParts parts;
    parts.negative = (bits >> 63) != 0;
    int32_t biased = int32_t((bits >> 52) & 0x7FF);
    uint64_t fraction = bits & ((uint64_t(1) << 52) - 1);
    int32_t exponent = biased - 1023;
    if (biased == 0x7FF || exponent >= 32)
        return parts;
    parts.valid = true;
    if (exponent < -1) {
        // Below one half (zeros and subnormals included): nothing whole, never a tie or more.
        parts.rest = biased == 0 && fraction == 0 ? 0 : 1;
        parts.half = 2;
        return parts;
    }
    uint64_t significand = fraction | (uint64_t(1) << 52);
    int32_t shift = 52 - exponent; // 21 to 53
    parts.whole = significand >> shift;
    parts.rest = significand & ((uint64_t(1) << shift) - 1);
    parts.half = uint64_t(1) << (shift - 1);
    return parts;
}

int32_t SignedInt32(const IntegerParts& parts, uint64_t magnitude)
{
    if (parts.negative)
        return magnitude <= uint64_t(1) << 31 ? int32_t(-int64_t(magnitude)) : INT32_MIN;
    return magnitude <= uint64_t(INT32_MAX) ? int32_t(magnitude) : INT32_MIN;
}

} // namespace

int32_t RoundToInt32(uint64_t binary64)
{
    IntegerParts parts = SplitBinary64(binary64);
    if (!parts.valid)
        return INT32_MIN;
    uint64_t magnitude = parts.whole;
    if (parts.rest > parts.half || (parts.rest == parts.half && (magnitude & 1) != 0))
        ++magnitude;
    return SignedInt32(parts, magnitude);
}

int32_t TruncateToInt32(uint64_t binary64)
{
    IntegerParts parts = SplitBinary64(binary64);
    return parts.valid ? SignedInt32(parts, parts.whole) : INT32_MIN;
}

int32_t ToRoundedInteger(lua_State* lua, int index)
{
    return lua_isnumber(lua, index) ? RoundToInt32(NumberBits(lua, index)) : 0;
}

int32_t ToTruncatedInteger(lua_State* lua, int index)
{
    return lua_isnumber(lua, index) ? TruncateToInt32(NumberBits(lua, index)) : 0;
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
    if (IsTooLong(lua, index))
        throw std::logic_error("wrong zloat literal: longer than " + std::to_string(MaxTextArgument) + " bytes");
    std::optional<std::string> text = ToText(lua, index);
    return text ? ParseZloat(*text) : fallback;
}

std::string NameArgument(lua_State* lua, int index, const char* function)
{
    if (IsTooLong(lua, index))
        throw Common::Exception("bad argument #" + std::to_string(index) + " to '" + function + "' (text longer than " +
                                std::to_string(MaxTextArgument) + " bytes)");
    std::optional<std::string> text = ToText(lua, index);
    if (!text)
        throw Common::Exception(BadTextArgument(index, function));
    return *text;
}

std::string OptionalTextArgument(lua_State* lua, int index, const char* function)
{
    return lua_isnoneornil(lua, index) ? std::string() : NameArgument(lua, index, function);
}

std::string BadTextArgument(int index, const char* function)
{
    return "bad argument #" + std::to_string(index) + " to '" + function + "' (string expected)";
}

} // namespace Vermora::Game::Script
