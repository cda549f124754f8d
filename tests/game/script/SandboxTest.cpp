/*
 * Runs Lua level scripts through the host and checks that they can't reach the operating system,
 * run on without end or use up memory, while ordinary scripts keep working. Each test loads a
 * script, calls its callbacks through LevelScript and looks at the error text from ErrorOf, which
 * is empty on success, or at the lines ProgressInfo returned. After a failure most tests call the
 * same level again to show that its state survived. The limits work per call: an instruction
 * budget, a budget for pattern matching and a cap on memory.
 */
#include "game/script/Sandbox.h"

#include "tests/game/support/ScriptFixture.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

namespace
{

using SandboxTest = ScriptFixture;

// Serves both the forbidden calls, which must fail inside a pcall, and the costly patterns, which
// run bare in Init so that their error reaches the host.
struct SandboxCase
{
    const char* call;
    const char* what;
};

// Each runs inside pcall in a callback; the script fails the level unless the call failed.
const SandboxCase ForbiddenCases[] = {
    {"os.execute('true')", "no process execution"},
    {"os.getenv('HOME')", "no environment"},
    {"os.remove('x')", "no file removal"},
    {"io.open('Levels/test.lua')", "no io library"},
    {"require('io')", "io is not loaded again"},
    {"dofile('Levels/test.lua')", "no dofile"},
    {"loadfile('Levels/test.lua')", "no loadfile"},
    {"load(function() return nil end)", "no load"},
    {"package.loadlib('libc.so.6', 'system')", "no loadlib"},
    {"require('lpeg')", "no native module from the search paths"},
    {"require('Levels/../Levels/helper')", "no '..' in module names"},
    {"require('/etc/passwd')", "no absolute module names"},
    {"require('Levels\\\\helper')", "no backslash in module names"},
    {"require('missing')", "a module the data set lacks"},
    {"assert(loadstring(string.dump(function() end)))", "no precompiled chunks"},
    {"debug.getinfo(1)", "no debug library"},
    {"require('debug')", "debug is not loaded again"},
    {"newproxy(true)", "no userdata with metatables"},
    {"string.match('aaa', string.rep('a?', 300) .. 'b')", "no pattern deeper than the bound"},
    {"string.rep('a', 100):gsub(string.rep('(', 600), '')", "the method form is bounded too"},
};

struct OverrunCase
{
    const char* script;
    const char* callback;
};

// Each script runs away in one place; the host must end it and stay usable.
const OverrunCase OverrunCases[] = {
    {"while true do end", "main chunk"},
    {"function Init() while true do end end", "Init"},
    {"function ProcessTick() while true do end end", "ProcessTick"},
    {"function WatchEvent() while true do end end", "WatchEvent"},
    {"function ProgressInfo() while true do end end", "ProgressInfo"},
    {"function Init() while true do pcall(function() while true do end end) end end", "a pcall that swallows the error"},
    {"function Init() local c = coroutine.wrap(function() while true do end end) while true do pcall(c) end end",
     "a coroutine"},
    {"function Init() local t = {} for i = 1, 1e8 do t[i] = {i, i, i, i} end end", "a growing table"},
    {"function Init() local s = string.rep('x', 2 ^ 30) end", "a huge string.rep"},
    {"function Init() local s = 'x' while true do s = s .. s end end", "doubling a string"},
};

// A runaway script defines at most one of these callbacks, so calling all four reaches it wherever
// it is. The ones it lacks must return without an error, or their message would hide the expected
// one.
void RunEveryCallback(LevelScript& level)
{
    level.CallInit();
    level.CallProcessTick();
    level.CallWatchEvent("event", 1, "", 1, "");
    level.CallProgressInfo();
}

} // namespace

TEST_F(SandboxTest, OperatingSystemIsOutOfReach)
{
    // The module really exists, so the spellings with '..' and with a backslash must be refused
    // for their form and not because the file is absent.
    folder.Write("Levels/helper.lua", "return 1");
    for (const SandboxCase& c : ForbiddenCases)
    {
        // The check is turned round: the call must raise an error inside pcall, which makes pcall
        // return false and lets Init end quietly. If the call succeeds, Init raises 'allowed' and
        // the comparison with the empty text fails.
        LevelScript& level =
            Load(std::string("function Init() if pcall(function() ") + c.call + " end) then error('allowed') end end");
        EXPECT_EQ(ErrorOf([&] { level.CallInit(); }), "") << c.what;
    }
}

TEST_F(SandboxTest, RunawayScriptsFailTheLevelAndTheHostLivesOn)
{
    for (const OverrunCase& c : OverrunCases)
    {
        // Load is inside the lambda because a main chunk that never ends fails during loading,
        // before there is a level to call.
        std::string message = ErrorOf([&] {
            LevelScript& level = Load(c.script);
            RunEveryCallback(level);
        });
        // Either limit may end a script: plain loops run into the instruction budget, while
        // growing tables and strings may hit the memory cap first.
        EXPECT_TRUE(message.find("budget of 4000000 instructions") != std::string::npos ||
                    message.find("not enough memory") != std::string::npos)
            << c.callback << ": " << message;
        ASSERT_NE(script, nullptr) << c.callback;
        // Each call has a budget of its own, and the memory is free again.
        if (std::string(c.callback) == "main chunk")
            continue;
        // A fresh script now has to run without an error, and its string of a million bytes needs
        // memory that the failed script may have held.
        EXPECT_EQ(ErrorOf([&] {
                          Load("n = 0 function ProcessTick() for i = 1, 100000 do n = n + 1 end end\n"
                               "function ProgressInfo() return string.rep('y', 1000000):len() end");
                          script->CallProcessTick();
                          script->CallProcessTick();
                          LevelScript::RequestProgressRefresh();
                          script->CallProgressInfo();
                      }),
                      "")
                << c.callback;
    }
}

// Fills a table with 200000 numbers in one call, which has to stay under both the instruction
// budget and the memory cap.
TEST_F(SandboxTest, BudgetAndCapAreNotReachedByOrdinaryWork)
{
    LevelScript& level = Load("function Init() local t = {} for i = 1, 200000 do t[i] = i end total = #t end\n"
                              "function ProgressInfo() return total, string.match('level 12', '%a+ (%d+)') end");
    level.CallInit();
    level.CallProgressInfo();
    // The values ProgressInfo returns become lines in the same order, as text. A pattern with a
    // capture yields the capture alone, so the second line is "12" and not "level 12".
    EXPECT_EQ(level.GetProgressLines()[0], "200000");
    EXPECT_EQ(level.GetProgressLines()[1], "12");
}

// Calls whose matching backtracks far beyond any budget; without a bound each hangs the game.
const SandboxCase CostlyPatternCases[] = {
    {"return ('a'):rep(30000):match('.-.-.-.-.-b')", "lazy items over a long subject"},
    {"return ('a'):rep(2000):find('.*.*.*.*.*b')", "greedy items over a shorter one"},
    {"return ('a'):rep(60):match(('a?'):rep(60) .. ('a'):rep(60))", "optional items that double each try"},
    {"return ('('):rep(30000):gsub('%b()', '')", "a balance that scans the rest from every start"},
    {"return string.match(12345678901234567, ('.-'):rep(12) .. 'x')", "a number as the subject"},
    {"for w in ('a'):rep(30000):gmatch('a*a*a*b') do end", "gmatch"},
    {"for w in ('a'):rep(30000):gfind('a*a*a*b') do end", "gmatch under its old name"},
};

TEST_F(SandboxTest, CostlyPatternsFailAtOnceAndTheHostLivesOn)
{
    // The optional items show the scale: 60 of them with two choices each allow up to 2 to the
    // 60th paths over a subject of only 60 characters. Such a match runs inside one library call,
    // where counting script instructions alone would not interrupt it.
    for (const SandboxCase& c : CostlyPatternCases)
    {
        LevelScript& level = Load(std::string("function Init() ") + c.call + " end\n"
                                  "function ProgressInfo() return ('level 12'):match('%a+ (%d+)') end");
        std::string message = ErrorOf([&] { level.CallInit(); });
        EXPECT_NE(message.find("pattern too costly"), std::string::npos) << c.what << ": " << message;
        // A cheap pattern must still match in the same state, so the refusal may end the call but
        // not disable matching.
        level.CallProgressInfo();
        EXPECT_EQ(level.GetProgressLines()[0], "12") << c.what;
    }
}

// The setup runs in the main chunk and the call in Init, so building the test data is paid from
// the loading budget and Init starts with a full one. The data are globals, which Init finds by
// name.
struct StallCase
{
    const char* setup;
    const char* call;
    // The function the budget's error names; empty where a pcall swallows that error and the
    // next instruction fails.
    const char* function;
};

// Each call does its work in C for a few instructions; without charging it, one call from the
// game runs for seconds to hours. Each must end with the budget's error.
const StallCase StallCases[] = {
    {"", "string.rep('', 2 ^ 31 - 1)", "rep"},
    {"", "while true do string.rep('x', 1000000) end", "rep"},
    {"s = ('x'):rep(200000)", "while true do s:upper() s:lower() s:reverse() s:sub(2) end", "lower"},
    {"s = ('x'):rep(7000)", "while true do s:byte(1, -1) end", "byte"},
    {"t = {} for i = 1, 7000 do t[i] = 65 end", "while true do string.char(unpack(t)) end", "char"},
    {"s = ('\\0'):rep(100000)", "while true do string.format('%q', s) end", "format"},
    {"", "while true do string.format(('%99.99f'):rep(8), 1e308, 1e308, 1e308, 1e308, 1e308, 1e308, 1e308, 1e308) end",
     "format"},
    {"f = loadstring(('a = 1 '):rep(20000))", "while true do string.dump(f) end", "dump"},
    {"s = ('a'):rep(100) r = ('%0'):rep(100)", "while true do s:gsub('a', r) end", "gsub"},
    {"s = ('a'):rep(100000)", "while true do s:gsub('.', type) end", "gsub"},
    {"s = ('a'):rep(10000) big = ('x'):rep(10000)", "while true do s:gsub('a', {a = big}) end", "gsub"},
    {"t = {} for i = 1, 20000 do t[i] = (i * 7919) % 20011 end", "while true do table.sort(t) end", "sort"},
    {"t = {} for i = 1, 20000 do t[i] = i end", "while true do table.sort(t, rawequal) end", "sort"},
    {"t = {} for i = 1, 100000 do t[i] = 'ab' end", "while true do table.concat(t, ', ') end", "concat"},
    {"t = {} for i = 1, 100000 do t[i] = i end", "while true do table.insert(t, 1, 0) table.remove(t, 1) end",
     "remove"},
    {"", "table.insert({}, -2 ^ 31, 0)", "insert"},
    {"t = {} for i = 1, 50000 do t[i] = i end", "while true do table.foreach(t, getmetatable) end", "foreach"},
    {"t = {} for i = 1, 50000 do t['k' .. i] = i end", "while true do table.maxn(t) end", "maxn"},
    {"t = {} for i = 1, 50000 do t[i] = i end", "while true do table.foreachi(t, getmetatable) end", "foreachi"},
    {"s = (' '):rep(1000000) .. '1'", "while true do tonumber(s) end", "tonumber"},
    {"src = ('x = 1 '):rep(20000)", "while true do loadstring(src) end", "loadstring"},
    {"s = ('x'):rep(1000000)", "while true do pcall(error, s) pcall(assert, false, s) end", ""},
    {"t = {} for i = 1, 100000 do t[i] = {} end", "while true do collectgarbage() end", "collectgarbage"},
    {"", "while true do os.date(('%c'):rep(10000)) end", "date"},
    {"n = ('a.'):rep(10000) .. 'a'",
     "while true do pcall(function() for i = 1, 1e9 do module(n .. i, package.seeall) end end) end", ""},
    {"n = ('x'):rep(1000000)", "while true do pcall(require, n) pcall(package.loaders[1], n) end", ""},
    {"s = 'x' for i = 1, 23 do s = s .. s end", "print(s .. s)", "print"},
    {"", "while true do pcall(GetConstant, 'missing') end", ""},
    {"n = 'x' for i = 1, 23 do n = n .. n end", "while true do pcall(ExecuteDialog, n, 0) end", ""},
};

TEST_F(SandboxTest, LibraryWorkEndsTheCallAtTheBudgetAndTheHostLivesOn)
{
    for (const StallCase& c : StallCases)
    {
        // The newline after the setup keeps its last statement apart from the function.
        // ProgressInfo does no work worth charging, so the 'alive' it returns tests only whether
        // the state can still be called.
        LevelScript& level = Load(std::string(c.setup) + "\nfunction Init() " + c.call + " end\n" +
                                  "function ProgressInfo() return 'alive' end");
        std::string message = ErrorOf([&] { level.CallInit(); });
        EXPECT_NE(message.find("budget of 4000000 instructions"), std::string::npos) << c.call << ": " << message;
        // For rep the text sought is "instructions in 'rep". An empty name shortens it to
        // "instructions". Where a loop calls several functions, the name is that of the one whose
        // charge used up the budget, so changing what a function is charged, or the order of the
        // calls, can move the end to a neighbour.
        EXPECT_NE(message.find("instructions" + std::string(*c.function ? " in '" : "") + c.function),
                  std::string::npos)
            << c.call << ": " << message;
        LevelScript::RequestProgressRefresh();
        level.CallProgressInfo();
        EXPECT_EQ(level.GetProgressLines()[0], "alive") << c.call;
    }
}

TEST_F(SandboxTest, RunningOutOfMemoryUnderPcallEndsTheCall)
{
    // Each try copies 32 MiB before the cap refuses the result.
    LevelScript& level = Load("s = 'x' for i = 1, 24 do s = s .. s end\n"
                              "function Init() while true do pcall(function() return s .. s end) end end\n"
                              "function ProgressInfo() return #s end");
    // The pcall swallows each memory error, so the loop can end only through the budget. It runs
    // few instructions per try, so the copying itself must be charged for this to end soon.
    std::string message = ErrorOf([&] { level.CallInit(); });
    EXPECT_NE(message.find("budget of 4000000 instructions"), std::string::npos) << message;
    level.CallProgressInfo();
    // 24 doublings of one character give 2 to the 24th, 16777216. The string built by the main
    // chunk is still whole after the failed tries.
    EXPECT_EQ(level.GetProgressLines()[0], "16777216");
}

TEST_F(SandboxTest, CollectorStepsStayBounded)
{
    // The first value is far outside the accepted range and must raise an error. ProgressInfo then
    // sets a permitted 400, and since setstepmul returns the previous setting, it reveals whether
    // the refused value was stored.
    LevelScript& level =
        Load("function Init() collectgarbage('setstepmul', 1e9) end\n"
             "function ProgressInfo() return collectgarbage('setstepmul', 400), collectgarbage('count') > 0 end");
    std::string message = ErrorOf([&] { level.CallInit(); });
    EXPECT_NE(message.find("step multiplier is from 1 to 1000"), std::string::npos) << message;
    level.CallProgressInfo();
    // 200 is the setting from before both calls, so the refused 1e9 left no trace. The second
    // value returned is a boolean, which becomes an empty line.
    EXPECT_EQ(level.GetProgressLines()[0], "200");
    EXPECT_EQ(level.GetProgressLines()[1], "");
}

// What a busy level might do in one call: well inside the budget, with the library's results.
TEST_F(SandboxTest, RealisticHeavyScriptRunsWithinTheBudget)
{
    // Multiplying by 7919, which shares no factor with 2000, puts each number from 0 to 1999 into
    // the names once, in scrambled order. The sorts therefore have real work, and the result
    // doesn't depend on how equal names are ordered.
    LevelScript& level = Load(R"(
        local names = {}
        for i = 1, 2000 do names[i] = string.format('worm%04d', (i * 7919) % 2000) end
        function ProcessTick()
            local sorted = {unpack(names, 1, 2000)}
            table.sort(sorted)
            table.sort(sorted, function(a, b) return a > b end)
            local board = {}
            for i = 1, 500 do
                table.insert(board, 1, sorted[i]:upper():sub(1, 6) .. ('.'):rep(i % 10) .. string.byte(sorted[i], -1))
            end
            while #board > 250 do table.remove(board, 1) end
            local text = table.concat(board, ', ')
            local words = 0
            for word in text:gmatch('%a+') do words = words + 1 end
            local squeezed = text:gsub('%.+', '.'):gsub('(%d)', {['1'] = 'one'}):gsub('WORM', function(w) return w:lower() end)
            result = table.concat({#sorted, sorted[1], #board, words, #squeezed, tostring(loadstring('return 6 * 7')())}, ' ')
        end
        function ProgressInfo() return result end)");
    level.CallProcessTick();
    level.CallProgressInfo();
    // The descending sort puts worm1999 first. The 500 entries go in at the front and 250 are
    // removed there, so those for worm1999 down to worm1750 remain, with one word each. Squeezed,
    // an entry has 8 characters plus 2 for its leading '1' turned into 'one', 2500 in all. A
    // single dot in 225 of them, 2 more for each of the 25 that end in 51, and 249 separators of
    // two characters add 225, 50 and 498, which gives 3273.
    EXPECT_EQ(level.GetProgressLines()[0], "2000 worm1999 250 250 3273 42");
}

TEST_F(SandboxTest, OrdinaryPatternsOverLongSubjectsStay)
{
    // A bound based on subject length alone would refuse these. The pattern over a million
    // characters is anchored and has one start, the find with -5 begins near the end, and the
    // plain find uses no pattern at all.
    LevelScript& level = Load(
        "local text = ('key=value '):rep(2000)\n"
        "local long = ('x'):rep(1000000) .. 'y'\n"
        "function ProgressInfo()\n"
        "  local pairs = 0 for k, v in text:gmatch('(%w+)=(%w+)') do pairs = pairs + 1 end\n"
        "  return table.concat({pairs, long:find('y', 1, true), #long:match('^(x*)y$')}, ' '),\n"
        "    table.concat({select(2, text:gsub('value', 'v')), long:find('xy', -5)}, ' '),\n"
        "    ('a,b;c'):match('[^,;]+$')\n"
        "end");
    level.CallProgressInfo();
    // A call in the middle of a table constructor keeps only its first result, so the plain find
    // adds just its start, 1000001, and not its end.
    EXPECT_EQ(level.GetProgressLines()[0], "2000 1000001 1000000");
    // Here the find stands last, so both its start and its end are kept. The 2000 before them is
    // the second result of gsub, the number of replacements.
    EXPECT_EQ(level.GetProgressLines()[1], "2000 1000000 1000001");
    EXPECT_EQ(level.GetProgressLines()[2], "c");
}

TEST_F(SandboxTest, PatternBudgetIsSpentOverACallAndRenewedForTheNext)
{
    // Each find may take about 6 million steps: five fit in one call's budget, a hundred don't.
    LevelScript& level = Load("local text = ('key=value '):rep(2000)\n"
                              "function ProcessTick() for i = 1, 100 do text:find('(%w+)=(%w+)$') end end\n"
                              "function ProgressInfo() for i = 1, 3 do text:find('(%w+)=(%w+)$') end return 'done' end");
    // The text ends in a space, so the '$' never matches after a word and each find has to try the
    // whole subject. It is the sum over the loop that breaks the limit, since one such find alone
    // is allowed.
    std::string message = ErrorOf([&] { level.CallProcessTick(); });
    EXPECT_NE(message.find("pattern too costly"), std::string::npos) << message;
    // The three finds run in the same state right after the failure, so they pass only if the
    // spent pattern budget was not carried over.
    level.CallProgressInfo();
    EXPECT_EQ(level.GetProgressLines()[0], "done");
}

TEST_F(SandboxTest, WhatScriptsNeedStays)
{
    folder.Write("Levels/helper.lua", "local M = {}\nfunction M.Twice(x) return 2 * x end\nreturn M");
    // module changes the environment of the function that calls it, so it is wrapped in declare:
    // value then lands in the module's table, while ProgressInfo, defined by the chunk, stays a
    // global the host can find.
    LevelScript& level =
        Load("local helper = require 'Levels/helper'\n"
             "local function declare() module('Levels.declared', package.seeall) value = 6 end declare()\n"
             "function ProgressInfo() return helper.Twice(21),\n"
             "  string.format('%d', os.time() > 0 and 1 or 0) .. Levels.declared.value,\n"
             "  loadstring('return 5')() + math.floor(2.5) end");
    level.CallProgressInfo();
    EXPECT_EQ(level.GetProgressLines()[0], "42");
    // The format gives "1" for a positive time, and joining it to the declared value 6 makes "16".
    // The next line is 5 from the loaded chunk plus 2 from floor, hence 7.
    EXPECT_EQ(level.GetProgressLines()[1], "16");
    EXPECT_EQ(level.GetProgressLines()[2], "7");
}

TEST_F(SandboxTest, MissingModuleIsReportedAndTheStateLivesOn)
{
    folder.Write("Levels/broken.lua", "x = = 1");
    // Both requires stand inside callbacks, so the level itself loads and each failure comes out
    // of its own call. One module doesn't exist and the other has a syntax error, and the messages
    // must tell these apart.
    LevelScript& level = Load("function ProcessTick() require 'Levels/absent' end\n"
                              "function Init() require 'Levels/broken' end\n"
                              "function ProgressInfo() return 'alive' end");
    std::string missing = ErrorOf([&] { level.CallProcessTick(); });
    EXPECT_NE(missing.find("module 'Levels/absent' not found"), std::string::npos) << missing;
    EXPECT_NE(missing.find("no file 'Levels/absent.lua' in the game data"), std::string::npos) << missing;
    std::string broken = ErrorOf([&] { level.CallInit(); });
    // The error has to name the module's file and line, not the place of the require, so that a
    // level's author can find the mistake.
    EXPECT_NE(broken.find("Levels/broken.lua:1: unexpected symbol"), std::string::npos) << broken;
    level.CallProgressInfo();
    EXPECT_EQ(level.GetProgressLines()[0], "alive");
}

} // namespace Vermora::Game::Testing
