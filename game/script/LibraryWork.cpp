#include "game/script/LibraryWork.h"

#include "game/script/ScriptLimits.h"

#include <lua.hpp>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>

namespace Vermora::Game::Script
{

namespace
{

// What the string library writes for a number at most.
constexpr uint64_t NumberTextLength = 32;
// A number string.format writes; one of 2^64 or more takes a long digit expansion in '%f'.
constexpr uint64_t FormattedNumber = 256;
constexpr uint64_t FormattedHugeNumber = 2048;
// table.maxn visits entries in hash order, each a likely cache miss.
constexpr uint64_t VisitedEntry = 2 * WorkCost::Callback;
// strftime runs for each item of os.date's format.
constexpr uint64_t DateFormatByte = 32;
// One run of the collector over a heap as large as the memory cap allows.
constexpr uint64_t Collection = ScriptLimits::InstructionBudget / 2;
// Above this the collector's step is a whole cycle for each kilobyte allocated; 0 means the same.
constexpr lua_Integer MaxStepMultiplier = 1000;
// module makes a table for each part of a name it has not seen, each adding to the collector's
// work; require looks the name up the same way.
constexpr uint64_t UnloadedNameByte = 64;
// Table slots walked between two charges.
constexpr uint64_t WalkChunk = 1024;

bool IsText(lua_State* lua, int index)
{
    int type = lua_type(lua, index);
    return type == LUA_TSTRING || type == LUA_TNUMBER;
}

// The length of a text argument without converting a number in place.
uint64_t TextLength(lua_State* lua, int index)
{
    int type = lua_type(lua, index);
    if (type == LUA_TSTRING)
        return lua_objlen(lua, index);
    return type == LUA_TNUMBER ? NumberTextLength : 0;
}

// An integer argument as luaL_checkint and luaL_optint read it, or the fallback.
int64_t IntArgument(lua_State* lua, int index, int64_t fallback)
{
    return lua_isnumber(lua, index) ? int64_t(int(lua_tointeger(lua, index))) : fallback;
}

// The length of the table argument as the table library reads it, or 0.
int64_t TableLength(lua_State* lua, int index)
{
    return lua_type(lua, index) == LUA_TTABLE ? int64_t(lua_objlen(lua, index)) : 0;
}

uint64_t Positive(int64_t count)
{
    return count > 0 ? uint64_t(count) : 0;
}

// A string function's position argument as the library makes it relative to the length.
int64_t Position(lua_State* lua, int index, int64_t fallback, int64_t length)
{
    int64_t position = lua_isnumber(lua, index) ? int64_t(lua_tointeger(lua, index)) : fallback;
    if (position < 0)
        position += length + 1;
    return position >= 0 ? position : 0;
}

uint64_t RepWork(lua_State* lua)
{
    uint64_t count = Positive(IntArgument(lua, 2, 0));
    // Each repetition costs a step even when it adds nothing.
    return SaturatedProduct(count, WorkCost::WrittenBytes(TextLength(lua, 1)) + 2);
}

uint64_t SubWork(lua_State* lua)
{
    int64_t length = int64_t(TextLength(lua, 1));
    int64_t start = std::max<int64_t>(Position(lua, 2, 1, length), 1);
    int64_t end = std::min(Position(lua, 3, -1, length), length);
    return WorkCost::CopiedBytes(Positive(end - start + 1));
}

uint64_t WholeTextWork(lua_State* lua)
{
    return TextLength(lua, 1) / 2;
}

uint64_t ByteWork(lua_State* lua)
{
    int64_t length = int64_t(TextLength(lua, 1));
    int64_t first = std::max<int64_t>(Position(lua, 2, 1, length), 1);
    int64_t last = std::min(Position(lua, 3, first, length), length);
    return Positive(last - first + 1) * WorkCost::Element;
}

uint64_t ArgumentsWork(lua_State* lua)
{
    return uint64_t(lua_gettop(lua)) * WorkCost::Element;
}

// A number's binary exponent, read from its bits.
int BinaryExponent(lua_Number number)
{
    static_assert(sizeof(lua_Number) == sizeof(uint64_t));
    return int((std::bit_cast<uint64_t>(number) >> 52) & 0x7FF) - 1023;
}

// Bounds what the format writes: its own bytes, each number, and the strings, copied whole or,
// where the format quotes, byte by byte, a byte becoming at most four. Other arguments fail.
uint64_t FormatWork(lua_State* lua)
{
    size_t length = 0;
    const char* format = lua_type(lua, 1) == LUA_TSTRING ? lua_tolstring(lua, 1, &length) : "";
    bool quotes = std::string_view(format, length).find("%q") != std::string_view::npos;
    uint64_t written = length;
    uint64_t copied = 0;
    for (int index = 2; index <= lua_gettop(lua); ++index)
    {
        if (lua_type(lua, index) == LUA_TNUMBER)
            written += BinaryExponent(lua_tonumber(lua, index)) >= 64 ? FormattedHugeNumber : FormattedNumber;
        else if (lua_type(lua, index) != LUA_TSTRING)
            continue;
        else if (quotes)
            written += 4 * lua_objlen(lua, index);
        else
            copied += lua_objlen(lua, index);
    }
    return WorkCost::WrittenBytes(written) + WorkCost::CopiedBytes(copied);
}

// gsub copies the subject's unmatched parts and, for each match, the replacement with its
// captures. Matches do not overlap, so the captures a reference copies over all matches add up
// to at most the subject; a position capture becomes a number's text.
uint64_t ReplacementWork(lua_State* lua)
{
    uint64_t length = TextLength(lua, 1);
    if (!IsText(lua, 3))
        return WorkCost::WrittenBytes(length);
    uint64_t literals = NumberTextLength;
    uint64_t references = 0;
    if (lua_type(lua, 3) == LUA_TSTRING)
    {
        size_t size = 0;
        const char* replacement = lua_tolstring(lua, 3, &size);
        literals = 0;
        for (size_t at = 0; at < size; ++at)
        {
            bool reference =
                replacement[at] == '%' && at + 1 < size && replacement[at + 1] >= '0' && replacement[at + 1] <= '9';
            if (replacement[at] == '%' && at + 1 < size)
                ++at;
            ++(reference ? references : literals);
        }
    }
    uint64_t matches = std::min(Positive(IntArgument(lua, 4, int64_t(length) + 1)), length + 1);
    uint64_t perMatch = literals + references * NumberTextLength;
    uint64_t bytes = length + SaturatedProduct(matches, perMatch) + SaturatedProduct(references, length);
    return WorkCost::WrittenBytes(bytes);
}

uint64_t ResultWork(lua_State* lua)
{
    return WorkCost::CopiedBytes(TextLength(lua, -1));
}

uint64_t InsertWork(lua_State* lua)
{
    if (lua_gettop(lua) != 3)
        return 0;
    int64_t end = TableLength(lua, 1) + 1;
    int64_t position = IntArgument(lua, 2, end);
    return Positive(std::max(end, position) - position) * WorkCost::Element;
}

uint64_t RemoveWork(lua_State* lua)
{
    int64_t end = TableLength(lua, 1);
    int64_t position = IntArgument(lua, 2, end);
    return position >= 1 && position <= end ? uint64_t(end - position) * WorkCost::Element : 0;
}

uint64_t UnpackWork(lua_State* lua)
{
    int64_t first = IntArgument(lua, 2, 1);
    int64_t last = IntArgument(lua, 3, TableLength(lua, 1));
    int64_t count = last - first + 1;
    // More than the C stack takes is refused before any work.
    return count <= LUAI_MAXCSTACK ? Positive(count) * WorkCost::Element : 0;
}

uint64_t NumberTextWork(lua_State* lua)
{
    return lua_type(lua, 1) == LUA_TSTRING ? lua_objlen(lua, 1) / 4 : 0;
}

// error and assert copy a text message into the error they raise: error only with a level.
uint64_t ErrorWork(lua_State* lua)
{
    bool placed = IntArgument(lua, 2, 1) > 0;
    return placed && lua_type(lua, 1) == LUA_TSTRING ? WorkCost::CopiedBytes(lua_objlen(lua, 1)) : 0;
}

uint64_t AssertWork(lua_State* lua)
{
    bool fails = lua_gettop(lua) >= 1 && !lua_toboolean(lua, 1);
    return fails ? WorkCost::CopiedBytes(TextLength(lua, 2)) : 0;
}

uint64_t NameWork(lua_State* lua)
{
    return WorkCost::CopiedBytes(TextLength(lua, 1));
}

uint64_t DateWork(lua_State* lua)
{
    return TextLength(lua, 1) * DateFormatByte;
}

uint64_t CollectWork(lua_State* lua)
{
    if (!lua_isstring(lua, 1))
        return Collection;
    const char* option = lua_tostring(lua, 1);
    return std::strcmp(option, "collect") == 0 || std::strcmp(option, "step") == 0 ? Collection : 0;
}

// How the function calls back: table.sort its comparison (or the less-than it uses without one),
// gsub a replacement function or table, table.foreach and foreachi a visitor.
enum class Callback
{
    None,
    Comparison,
    Replacement,
    Visitor,
};

// After the pre-charge, a walk over the table argument charges each slot (table.concat charges
// the bytes of each element as well); the walk stops where the function would stop.
enum class Walk
{
    None,
    Entries,
    ConcatElements,
};

struct ChargedFunction
{
    const char* library; // a global table, or nullptr for a global function
    const char* name;
    uint64_t (*work)(lua_State* lua);
    Callback callback = Callback::None;
    Walk walk = Walk::None;
    // Charged after the call from its first result, where the work is the result's size.
    bool chargesResult = false;
};

uint64_t NoWork(lua_State*)
{
    return 0;
}

const ChargedFunction ChargedFunctions[] = {
    {"string", "rep", RepWork},
    {"string", "sub", SubWork},
    {"string", "upper", WholeTextWork},
    {"string", "lower", WholeTextWork},
    {"string", "reverse", WholeTextWork},
    {"string", "byte", ByteWork},
    {"string", "char", ArgumentsWork},
    {"string", "format", FormatWork},
    {"string", "dump", NoWork, Callback::None, Walk::None, true},
    {"string", "gsub", ReplacementWork, Callback::Replacement},
    {"table", "concat", NoWork, Callback::None, Walk::ConcatElements},
    {"table", "insert", InsertWork},
    {"table", "remove", RemoveWork},
    {"table", "sort", NoWork, Callback::Comparison},
    {"table", "foreach", NoWork, Callback::Visitor},
    {"table", "foreachi", NoWork, Callback::Visitor},
    {"table", "maxn", NoWork, Callback::None, Walk::Entries},
    {nullptr, "unpack", UnpackWork},
    {nullptr, "tonumber", NumberTextWork},
    {nullptr, "error", ErrorWork},
    {nullptr, "assert", AssertWork},
    {nullptr, "collectgarbage", CollectWork},
    {nullptr, "require", NameWork},
    {"os", "date", DateWork},
};

size_t IndexOf(std::string_view name)
{
    auto named = [name](const ChargedFunction& function) { return function.name == name; };
    return size_t(std::find_if(std::begin(ChargedFunctions), std::end(ChargedFunctions), named) -
                  std::begin(ChargedFunctions));
}

int RaiseIfSpent(lua_State* lua, uint64_t instructions, const char* name)
{
    return SpendInstructions(lua, instructions) ? 0 : RaiseBudgetError(lua, name);
}

// The comparison, replacement or visitor a library function calls, charged on each call.
// Upvalues: the function (or table) it stands for, nil for the less-than sort uses without one;
// the name of the library function; whether the library copies a text result (gsub does).
int ChargedCallback(lua_State* lua)
{
    const char* name = lua_tostring(lua, lua_upvalueindex(2));
    RaiseIfSpent(lua, WorkCost::Callback, name);
    int type = lua_type(lua, lua_upvalueindex(1));
    if (type == LUA_TNIL)
    {
        lua_pushboolean(lua, lua_lessthan(lua, 1, 2));
        return 1;
    }
    if (type == LUA_TTABLE)
    {
        // gsub looks its first capture up in a replacement table.
        lua_settop(lua, 1);
        lua_gettable(lua, lua_upvalueindex(1));
    }
    else
    {
        lua_pushvalue(lua, lua_upvalueindex(1));
        lua_insert(lua, 1);
        lua_call(lua, lua_gettop(lua) - 1, 1);
    }
    if (lua_toboolean(lua, lua_upvalueindex(3)) && IsText(lua, -1))
        RaiseIfSpent(lua, WorkCost::WrittenBytes(TextLength(lua, -1)), name);
    return 1;
}

// Puts a charged callback in place of the function's callback argument, where the function would
// take it: a comparison also where it is missing, a replacement also when it is a table.
void ChargeCallback(lua_State* lua, Callback callback, const char* name)
{
    int argument = callback == Callback::Replacement ? 3 : 2;
    int type = lua_type(lua, argument);
    bool taken = type == LUA_TFUNCTION ||
                 (callback == Callback::Comparison && (type == LUA_TNONE || type == LUA_TNIL)) ||
                 (callback == Callback::Replacement && type == LUA_TTABLE);
    if (!taken)
        return;
    if (lua_gettop(lua) < argument)
        lua_settop(lua, argument);
    lua_pushvalue(lua, argument);
    lua_pushstring(lua, name);
    lua_pushboolean(lua, callback == Callback::Replacement);
    lua_pushcclosure(lua, ChargedCallback, 3);
    lua_replace(lua, argument);
}

void WalkTable(lua_State* lua, Walk walk, const char* name)
{
    if (lua_type(lua, 1) != LUA_TTABLE)
        return;
    uint64_t pending = 0;
    auto charge = [&](uint64_t instructions)
    {
        pending += instructions;
        if (pending >= WalkChunk)
        {
            RaiseIfSpent(lua, pending, name);
            pending = 0;
        }
    };
    if (walk == Walk::Entries)
    {
        lua_pushnil(lua);
        while (lua_next(lua, 1))
        {
            lua_pop(lua, 1);
            charge(VisitedEntry);
        }
    }
    else
    {
        uint64_t separator = IsText(lua, 2) ? TextLength(lua, 2) : 0;
        int64_t last = IntArgument(lua, 4, TableLength(lua, 1));
        for (int64_t index = IntArgument(lua, 3, 1); index <= last; ++index)
        {
            lua_rawgeti(lua, 1, int(index));
            bool text = IsText(lua, -1);
            uint64_t bytes = TextLength(lua, -1);
            lua_pop(lua, 1);
            // concat stops at the first element that is not a text.
            if (!text)
                break;
            charge(WorkCost::ConcatElement + WorkCost::CopiedBytes(bytes + separator));
        }
    }
    RaiseIfSpent(lua, pending, name);
}

// error's level counts from its caller, which is now this wrapper.
void SkipThisFrame(lua_State* lua)
{
    int64_t level = IntArgument(lua, 2, 1);
    if (level <= 0)
        return;
    lua_settop(lua, std::max(lua_gettop(lua), 2));
    lua_pushinteger(lua, lua_Integer(level + 1));
    lua_replace(lua, 2);
}

// Charges the work of the library function in the first upvalue, then calls it; the second
// upvalue indexes ChargedFunctions. Holds no C++ object with a destructor: any call here may
// raise a Lua error.
int ChargedCall(lua_State* lua)
{
    const ChargedFunction& function = ChargedFunctions[lua_tointeger(lua, lua_upvalueindex(2))];
    RaiseIfSpent(lua, function.work(lua), function.name);
    if (function.walk != Walk::None)
        WalkTable(lua, function.walk, function.name);
    if (function.callback != Callback::None)
        ChargeCallback(lua, function.callback, function.name);
    if (function.work == ErrorWork)
        SkipThisFrame(lua);
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    if (function.chargesResult && lua_gettop(lua) > 0)
    {
        lua_pushvalue(lua, 1);
        RaiseIfSpent(lua, ResultWork(lua), function.name);
        lua_pop(lua, 1);
    }
    return lua_gettop(lua);
}

// print as the base library's, charging what it writes: each argument as the global tostring
// makes it.
int ChargedPrint(lua_State* lua)
{
    int count = lua_gettop(lua);
    lua_getglobal(lua, "tostring");
    for (int index = 1; index <= count; ++index)
    {
        lua_pushvalue(lua, -1);
        lua_pushvalue(lua, index);
        lua_call(lua, 1, 1);
        size_t length = 0;
        const char* text = lua_tolstring(lua, -1, &length);
        if (!text)
            return luaL_error(lua, LUA_QL("tostring") " must return a string to " LUA_QL("print"));
        RaiseIfSpent(lua, WorkCost::Callback + WorkCost::WrittenBytes(length), "print");
        if (index > 1)
            std::fputs("\t", stdout);
        std::fputs(text, stdout);
        lua_pop(lua, 1);
    }
    std::fputs("\n", stdout);
    return 0;
}

// collectgarbage's step multiplier bounds how much one step may do.
int CheckedCollect(lua_State* lua)
{
    bool multiplier = lua_isstring(lua, 1) && std::strcmp(lua_tostring(lua, 1), "setstepmul") == 0;
    lua_Integer value = lua_tointeger(lua, 2);
    if (multiplier && (value < 1 || value > MaxStepMultiplier))
        return luaL_error(lua, "collectgarbage: a level script's step multiplier is from 1 to %d",
                          int(MaxStepMultiplier));
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    return lua_gettop(lua);
}

// __index of the table of loaded modules: the name of a module not loaded yet is charged, once
// for each look-up, before module makes its tables or require its search.
int ChargedUnloadedName(lua_State* lua)
{
    RaiseIfSpent(lua, SaturatedProduct(TextLength(lua, 2), UnloadedNameByte), "module");
    lua_pushnil(lua);
    return 1;
}

// Replaces the function at key of the table at index by a closure of the function and the
// upvalues on top of the stack (popped).
void Replace(lua_State* lua, int table, const char* key, lua_CFunction closure, int upvalues)
{
    lua_getfield(lua, table, key);
    lua_insert(lua, -1 - upvalues);
    lua_pushcclosure(lua, closure, upvalues + 1);
    lua_setfield(lua, table, key);
}

} // namespace

uint64_t SaturatedProduct(uint64_t a, uint64_t b)
{
    return a != 0 && b > UINT64_MAX / a ? UINT64_MAX : a * b;
}

void ChargeLibraryWork(lua_State* lua)
{
    for (size_t index = 0; index < std::size(ChargedFunctions); ++index)
    {
        const ChargedFunction& function = ChargedFunctions[index];
        if (function.library)
            lua_getglobal(lua, function.library);
        else
            lua_pushvalue(lua, LUA_GLOBALSINDEX);
        lua_pushinteger(lua, lua_Integer(index));
        Replace(lua, -2, function.name, ChargedCall, 1);
        lua_pop(lua, 1);
    }
    Replace(lua, LUA_GLOBALSINDEX, "collectgarbage", CheckedCollect, 0);
    lua_pushcfunction(lua, ChargedPrint);
    lua_setglobal(lua, "print");

    // module reads the registry's table of loaded modules, as require does; the script cannot
    // take the metatable off.
    lua_getfield(lua, LUA_REGISTRYINDEX, "_LOADED");
    lua_createtable(lua, 0, 2);
    lua_pushcfunction(lua, ChargedUnloadedName);
    lua_setfield(lua, -2, "__index");
    lua_pushboolean(lua, 0);
    lua_setfield(lua, -2, "__metatable");
    lua_setmetatable(lua, -2);
    lua_pop(lua, 1);

    // The preload loader puts the module's name into its message, as require does.
    lua_getglobal(lua, "package");
    lua_getfield(lua, -1, "loaders");
    lua_rawgeti(lua, -1, 1);
    lua_pushinteger(lua, lua_Integer(IndexOf("require")));
    lua_pushcclosure(lua, ChargedCall, 2);
    lua_rawseti(lua, -2, 1);
    lua_pop(lua, 2);
}

} // namespace Vermora::Game::Script
