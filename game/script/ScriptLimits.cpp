/*
 * Gives a Lua state a memory cap, an instruction budget and a pattern step budget, all kept in one
 * ScriptLimits that serves as the allocator's user data. Each function finds it again through the
 * state's allocator. ScriptCodeRuns refills the budgets and turns the cap on; the count hook and
 * SpendInstructions then draw on the same instruction count, and an allocation refused by the cap
 * empties it.
 */
#include "game/script/ScriptLimits.h"

#include <lua.hpp>

#include <cstdio>
#include <cstdlib>

namespace Vermora::Game::Script
{

namespace
{

// Instructions between two looks at the budget.
constexpr int HookInterval = 1000;

constexpr const char* SpentBudgetFormat = "the level script ran past its budget of %d instructions in '%s'";

void CountHook(lua_State* lua, lua_Debug*);

// From now on every instruction fails, so a pcall in the script cannot keep it going.
void FailEveryInstruction(lua_State* lua)
{
    lua_sethook(lua, CountHook, LUA_MASKCOUNT, 1);
}

void* Allocate(void* userData, void* block, size_t oldSize, size_t newSize)
{
    ScriptLimits& limits = *static_cast<ScriptLimits*>(userData);
    if (newSize == 0)
    {
        std::free(block);
        limits.used -= oldSize;
        return nullptr;
    }
    // Lua's oldSize is meaningless without a block.
    size_t held = block ? oldSize : 0;
    // used already includes held, so the subtraction cannot wrap. A block that shrinks or keeps
    // its size passes even above the cap, since Lua relies on shrinking never failing.
    if (limits.capHolds && newSize > held && limits.used - held + newSize > ScriptLimits::MemoryCap)
    {
        // Emptying the budget as well stops a script that catches the memory error with pcall from
        // carrying on.
        limits.instructionsLeft = 0;
        if (limits.state)
            FailEveryInstruction(limits.state);
        return nullptr;
    }
    void* grown = std::realloc(block, newSize);
    if (grown)
        limits.used = limits.used - held + newSize;
    return grown;
}

ScriptLimits* LimitsOf(lua_State* lua)
{
    void* userData = nullptr;
    // Only a state using this allocator has a ScriptLimits as its user data; another state gives
    // null and goes unlimited.
    return lua_getallocf(lua, &userData) == Allocate ? static_cast<ScriptLimits*>(userData) : nullptr;
}

void CountHook(lua_State* lua, lua_Debug*)
{
    ScriptLimits* limits = LimitsOf(lua);
    if (!limits)
        return;
    // The interval this thread's hook was set to: normally 1000, or 1 after an overrun.
    int counted = lua_gethookcount(lua);
    limits->instructionsLeft -= counted;
    if (limits->instructionsLeft > 0)
    {
        // A coroutine left on the fast count by an earlier overrun goes back to the usual pace.
        if (counted != HookInterval)
            lua_sethook(lua, CountHook, LUA_MASKCOUNT, HookInterval);
        return;
    }
    FailEveryInstruction(lua);
    luaL_error(lua, "the level script ran past its budget of %d instructions", int(ScriptLimits::InstructionBudget));
}

} // namespace

lua_State* NewLimitedState(ScriptLimits& limits)
{
    lua_State* lua = lua_newstate(Allocate, &limits);
    // Null until lua_newstate returns, hence the check in Allocate.
    limits.state = lua;
    if (lua)
        lua_sethook(lua, CountHook, LUA_MASKCOUNT, HookInterval);
    return lua;
}

ScriptCodeRuns::ScriptCodeRuns(lua_State* lua) : limits(LimitsOf(lua))
{
    if (!limits)
        return;
    limits->instructionsLeft = ScriptLimits::InstructionBudget;
    limits->patternStepsLeft = ScriptLimits::PatternStepBudget;
    limits->capHolds = true;
    lua_sethook(lua, CountHook, LUA_MASKCOUNT, HookInterval);
}

ScriptCodeRuns::~ScriptCodeRuns()
{
    if (limits)
        limits->capHolds = false;
}

// Raises nothing itself; on false the caller must raise the error. A cost equal to what is left
// counts as overspent: with 500 left, 499 passes and 500 fails.
bool SpendInstructions(lua_State* lua, uint64_t instructions)
{
    ScriptLimits* limits = LimitsOf(lua);
    if (!limits)
        return true;
    // The hook can take the count below zero (300 - 1000 = -700), which unconverted would become a
    // huge unsigned number.
    uint64_t left = limits->instructionsLeft > 0 ? uint64_t(limits->instructionsLeft) : 0;
    if (instructions < left)
    {
        limits->instructionsLeft -= int64_t(instructions);
        return true;
    }
    limits->instructionsLeft = 0;
    FailEveryInstruction(lua);
    return false;
}

int RaiseBudgetError(lua_State* lua, const char* function)
{
    return luaL_error(lua, SpentBudgetFormat, int(ScriptLimits::InstructionBudget), function);
}

std::string BudgetErrorText(const char* function)
{
    char text[256];
    std::snprintf(text, sizeof text, SpentBudgetFormat, int(ScriptLimits::InstructionBudget), function);
    return text;
}

uint64_t PatternStepsLeft(lua_State* lua)
{
    ScriptLimits* limits = LimitsOf(lua);
    return uint64_t(limits ? limits->patternStepsLeft : ScriptLimits::PatternStepBudget);
}

// The caller first compares steps with PatternStepsLeft, as a negative remainder would read back
// there as an enormous one.
void SpendPatternSteps(lua_State* lua, uint64_t steps)
{
    if (ScriptLimits* limits = LimitsOf(lua))
        limits->patternStepsLeft -= int64_t(steps);
}

// Answers the former setting for RestoreMemoryCap, so that nested pairs work. Memory taken
// meanwhile still counts towards used.
bool LiftMemoryCap(lua_State* lua)
{
    ScriptLimits* limits = LimitsOf(lua);
    if (!limits)
        return false;
    bool held = limits->capHolds;
    limits->capHolds = false;
    return held;
}

void RestoreMemoryCap(lua_State* lua, bool held)
{
    if (ScriptLimits* limits = LimitsOf(lua))
        limits->capHolds = held;
}

} // namespace Vermora::Game::Script
