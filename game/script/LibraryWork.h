#pragma once

#include <cstdint>

struct lua_State;

namespace Vermora::Game::Script
{

// Instructions charged for work done in C, so that a library function the script calls costs
// about what the same work would cost in the script's own instructions.
struct WorkCost
{
    // A block copy (a substring, an error message prefixed with its place).
    static constexpr uint64_t CopiedBytes(uint64_t bytes) { return bytes / 8; }
    // Bytes the string buffer adds one at a time (string.rep, string.format, gsub's result).
    static constexpr uint64_t WrittenBytes(uint64_t bytes) { return bytes; }
    // Source text the compiler reads.
    static constexpr uint64_t CompiledBytes(uint64_t bytes) { return bytes * 16; }
    // Table slots read or moved, values pushed.
    static constexpr uint64_t Element = 2;
    // An element table.concat adds to its buffer.
    static constexpr uint64_t ConcatElement = 8;
    // A call the library makes back into a function (a comparison, a replacement, a visit).
    static constexpr uint64_t Callback = 16;
};

// a * b, or UINT64_MAX where the product does not fit.
uint64_t SaturatedProduct(uint64_t a, uint64_t b);

// Wraps the library functions whose work grows with their arguments (string.rep, sub, upper,
// lower, reverse, byte, char, format, dump and gsub's result; table.concat, insert, remove, sort,
// foreach, foreachi and maxn; unpack, tonumber, print, error, assert, collectgarbage, require
// and the preload loader; os.date), so that each charges the call's instruction budget before
// its work, or as it calls back, and raises the budget's error once the budget is spent. module
// sets the environment of the Lua function calling it, which a wrapper would hide: the table of
// loaded modules charges instead each look-up of a name not loaded, before module makes the
// name's tables.
// collectgarbage refuses step multipliers that would make one collector step a whole cycle.
void ChargeLibraryWork(lua_State* lua);

} // namespace Vermora::Game::Script
