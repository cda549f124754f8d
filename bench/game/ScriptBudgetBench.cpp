// The worst cases a level script can build to spend one call's budget in library and host
// functions, each run until the budget ends it. Every case should end within 100 ms of the
// plain instruction loop ("vm/instructions").
#include "game/script/HostFunctions.h"
#include "game/script/ProtectedCall.h"
#include "game/script/Sandbox.h"
#include "game/script/ScriptLimits.h"

#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace
{

using namespace Vermora::Game::Script;

// Holds pointers to string literals, which last for the whole program.
struct WorstCase
{
    // Serves as the benchmark's name and as the label of a setup error.
    const char* name;
    // Runs once without a budget, to build what the call works on.
    const char* setup;
    // The body of the call; it loops until the budget ends it.
    const char* call;
};

// Setup leaves its values in globals, where the call finds them. Calls that raise errors of their
// own wrap them in pcall, so that such an error does not end the loop before the budget does.
const WorstCase WorstCases[] = {
    {"vm/instructions", "", "while true do end"},
    {"vm/memory cap under pcall", "",
     "while true do pcall(function() local t = {} for i = 1, 1e8 do t[i] = i end end) end"},
    {"string.rep/empty", "", "while true do string.rep('', 100000) end"},
    {"string.rep/megabytes", "", "while true do string.rep('x', 1000000) end"},
    {"string.sub", "s = ('x'):rep(1e7)", "while true do s:sub(2) end"},
    {"string.upper", "s = ('x'):rep(1e6)", "while true do s:upper() end"},
    {"string.reverse", "s = ('x'):rep(1e6)", "while true do s:reverse() end"},
    {"string.byte", "s = ('x'):rep(7000)", "while true do s:byte(1, 7000) end"},
    {"string.char", "t = {} for i = 1, 7999 do t[i] = 65 end", "while true do string.char(unpack(t)) end"},
    {"string.format/q", "s = ('\\0'):rep(1e5)", "while true do string.format('%q', s) end"},
    {"string.format/items", "f = ('%99.99f'):rep(10)",
     "while true do string.format(f, 1e308, 1e308, 1e308, 1e308, 1e308, 1e308, 1e308, 1e308, 1e308, 1e308) end"},
    {"string.dump", "src = ('a = 1 '):rep(20000) f = loadstring(src)", "while true do string.dump(f) end"},
    {"string.gsub/references", "s = ('a'):rep(100) r = ('%0'):rep(100)", "while true do s:gsub('a', r) end"},
    {"string.gsub/function", "s = ('a'):rep(100000) big = ('x'):rep(1000)",
     "local f = function() return big end while true do s:gsub('a', f) end"},
    {"string.gsub/C function", "s = ('a'):rep(100000)", "while true do s:gsub('.', type) end"},
    {"table.sort/default", "t = {} for i = 1, 200000 do t[i] = (i * 7919) % 200003 end",
     "while true do table.sort(t) end"},
    {"table.sort/C comparison", "t = {} for i = 1, 200000 do t[i] = (i * 7919) % 200003 end",
     "while true do table.sort(t, rawequal) end"},
    {"table.concat", "t = {} for i = 1, 1000000 do t[i] = 'ab' end", "while true do table.concat(t) end"},
    {"table.insert+remove", "t = {} for i = 1, 1000000 do t[i] = i end",
     "while true do table.insert(t, 1, 0) table.remove(t, 1) end"},
    {"table.foreach", "t = {} for i = 1, 400000 do t[i] = i end", "while true do table.foreach(t, getmetatable) end"},
    {"table.foreachi", "t = {} for i = 1, 400000 do t[i] = i end", "while true do table.foreachi(t, getmetatable) end"},
    {"table.maxn", "t = {} for i = 1, 400000 do t['k' .. i] = i end", "while true do table.maxn(t) end"},
    {"unpack", "t = {} for i = 1, 7999 do t[i] = i end", "while true do unpack(t) end"},
    {"tonumber", "s = (' '):rep(1e6) .. '1'", "while true do tonumber(s) end"},
    {"loadstring", "src = ('x=1 '):rep(50000)", "while true do loadstring(src) end"},
    {"error under pcall", "s = ('x'):rep(1e6)", "while true do pcall(error, s) end"},
    {"collectgarbage", "t = {} for i = 1, 700000 do t[i] = {} end", "while true do collectgarbage() end"},
    {"os.date", "f = ('%c'):rep(10000)", "while true do os.date(f) end"},
    {"module", "n = ('a.'):rep(10000) .. 'a'",
     "while true do pcall(function() for i = 1, 1e9 do module(n .. i, package.seeall) end end) end"},
    {"require", "n = ('x'):rep(1e6)", "while true do pcall(require, n) end"},
    {"host function text", "n = ('x'):rep(1e7)", "while true do pcall(ExecuteDialog, n, 0) end"},
    {"host function error", "", "while true do pcall(GetConstant, 'x') end"},
};

// A sandboxed state with the host functions (no services: those that reach one fail).
struct Sandboxed
{
    // Opens the libraries, runs the setup and defines the global function Call without running it.
    // A failed setup is only printed here; Call is then undefined, so the later run fails with
    // another error and the case is reported as skipped.
    explicit Sandboxed(const WorstCase& worstCase) : lua(NewLimitedState(limits))
    {
        auto open = [](lua_State* state)
        {
            RegisterHostFunctions(state);
            luaL_openlibs(state);
            // Comes after luaL_openlibs, since the libraries have to exist before they can be
            // restricted.
            RestrictLibraries(state);
        };
        // An error raised while libraries are opened outside a protected call would make Lua abort
        // the process.
        CallProtected(lua, open);
        // For "string.sub" the chunk is the line s = ('x'):rep(1e7) followed by function Call()
        // while true do s:sub(2) end end.
        std::string chunk = std::string(worstCase.setup) + "\nfunction Call() " + worstCase.call + " end";
        // An allowance no setup here comes near, so that filling a table of a million entries does
        // not use up the limit.
        limits.instructionsLeft = INT64_MAX / 2;
        // The chunk runs only if it compiled; either failure leaves its message on top of the
        // stack.
        if (luaL_loadstring(lua, chunk.c_str()) != 0 || lua_pcall(lua, 0, 0, 0) != 0)
            std::fprintf(stderr, "%s: %s\n", worstCase.name, lua_tostring(lua, -1));
        lua_settop(lua, 0);
    }
    // The state is closed in the destructor's body, while the limits it was created with are still
    // alive.
    ~Sandboxed() { lua_close(lua); }

    // Runs the call with a fresh budget; answers its error.
    std::string Call()
    {
        // Stays in scope until the method returns, so it covers the whole protected call.
        ScriptCodeRuns running(lua);
        lua_getglobal(lua, "Call");
        lua_pcall(lua, 0, 0, 0);
        const char* message = lua_tostring(lua, -1);
        // Copied before the stack is cleared, because Lua may free the string once nothing refers
        // to it. An error value that is not text gives an empty string.
        std::string text = message ? message : "";
        lua_settop(lua, 0);
        return text;
    }

    // Must stay declared before the state: members are initialised in this order, and the state is
    // created from the limits.
    ScriptLimits limits;
    lua_State* lua;
};

// Each call runs on a state of its own: what a call leaves behind (modules) must not end the next.
void RunUntilTheBudgetEnds(benchmark::State& state, const WorstCase* worstCase)
{
    std::string message;
    for (auto _ : state)
    {
        // Building and closing the state are left out of the time; some setups fill tables of a
        // million entries. The timer runs again before each pass of the loop ends.
        state.PauseTiming();
        auto sandboxed = std::make_unique<Sandboxed>(*worstCase);
        state.ResumeTiming();
        message = sandboxed->Call();
        state.PauseTiming();
        sandboxed.reset();
        state.ResumeTiming();
    }
    // Checks the message of the last iteration only. A case that ended for another reason would
    // show a time that says nothing about the budget.
    bool budget = message.find("budget of") != std::string::npos;
    if (!budget)
        state.SkipWithError(("ended by another error: " + message).c_str());
}

// Returns a value only so that a constant's initialiser can call it. The benchmarks keep pointers
// into the table, which is valid because the table has static storage.
int RegisterWorstCases()
{
    for (const WorstCase& worstCase : WorstCases)
        benchmark::RegisterBenchmark(worstCase.name, RunUntilTheBudgetEnds, &worstCase)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    return 0;
}

// Initialised before main runs, so the cases are registered by the time the library starts them.
const int registered = RegisterWorstCases();

} // namespace
