#pragma once

#include "zloat/Zloat.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

struct lua_State;

namespace Vermora::Game::Script
{

// Lua's numbers meet the world only here: integers by the conversions below, which read the
// number's IEEE binary64 bits with integer code, and other numbers as their Lua text parsed
// with ParseZloat.

// Nearest integer, ties to even; NaN and values outside the 32-bit range give INT32_MIN.
int32_t RoundToInt32(uint64_t binary64);
// Toward zero; NaN and values outside the 32-bit range give INT32_MIN.
int32_t TruncateToInt32(uint64_t binary64);

// The value at the index as a rounded integer: numbers and texts Lua reads as numbers; others 0.
int32_t ToRoundedInteger(lua_State* lua, int index);
// The same, truncated toward zero.
int32_t ToTruncatedInteger(lua_State* lua, int index);
// A number, or a text Lua reads as one.
bool IsNumber(lua_State* lua, int index);
// The text of a string or of a number as Lua writes it ("%.14g"); none for other values.
// The value on the stack is left as it was.
std::optional<std::string> ToText(lua_State* lua, int index);
// ParseZloat of the value's text, or the fallback when it has none; a text that is not a
// plain decimal literal, or is longer than MaxTextArgument, raises std::logic_error.
zloat ToZloat(lua_State* lua, int index, zloat fallback);

// The longest text a host function takes; a longer one is refused before it is copied.
constexpr size_t MaxTextArgument = 1024;

// Argument readers of the host functions; a missing, unusable or too long text raises
// Common::Exception.
std::string NameArgument(lua_State* lua, int index, const char* function);
std::string OptionalTextArgument(lua_State* lua, int index, const char* function);
// "bad argument #<index> to '<function>' (string expected)"
std::string BadTextArgument(int index, const char* function);

} // namespace Vermora::Game::Script
