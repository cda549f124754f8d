#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct lua_State;

namespace Vermora::Game::Script
{

// What one level script may use: instructions per call from the host and memory for its state.
// The memory cap holds while the script's own code runs; the host's pushes and host function
// bodies are let through, so no allocation failure raises a Lua error over C++ frames. An
// allocation the cap refuses spends the rest of the instruction budget: the call has done as
// much work as memory allows, and a pcall must not let it start over.
struct ScriptLimits
{
    static constexpr int64_t InstructionBudget = 4'000'000;
    // Steps the string library's pattern matcher may take, which the count hook never sees.
    static constexpr int64_t PatternStepBudget = 32'000'000;
    static constexpr size_t MemoryCap = size_t(64) << 20; // bytes

    int64_t instructionsLeft = InstructionBudget;
    int64_t patternStepsLeft = PatternStepBudget;
    size_t used = 0;
    bool capHolds = false;
    // The state's main thread, which fails its next instruction once the cap refuses.
    lua_State* state = nullptr;
};

// A state whose allocator and count hook answer to the limits, which must outlive it.
lua_State* NewLimitedState(ScriptLimits& limits);

// Charges the instruction budget with work done in C for the script (library functions, host
// loads); answers false once the budget is spent, and from then on every instruction fails.
bool SpendInstructions(lua_State* lua, uint64_t instructions);
// The error of a spent budget, naming the function that ran past it: raised as a Lua error (no
// C++ object may be alive in the caller's frame) or as the text a host function throws.
int RaiseBudgetError(lua_State* lua, const char* function);
std::string BudgetErrorText(const char* function);

// What is left of the pattern budget; a state without limits has a whole budget for each call.
uint64_t PatternStepsLeft(lua_State* lua);
// Spends steps, which must be at most what is left.
void SpendPatternSteps(lua_State* lua, uint64_t steps);

// While it lives, the script's code runs: fresh instruction and pattern budgets and the memory cap.
class ScriptCodeRuns
{
public:
    explicit ScriptCodeRuns(lua_State* lua);
    ScriptCodeRuns(const ScriptCodeRuns&) = delete;
    ScriptCodeRuns& operator=(const ScriptCodeRuns&) = delete;
    ~ScriptCodeRuns();

private:
    ScriptLimits* limits;
};

// Lifts the cap of a limited state for a host function's body; answers whether it held.
bool LiftMemoryCap(lua_State* lua);
void RestoreMemoryCap(lua_State* lua, bool held);

} // namespace Vermora::Game::Script
