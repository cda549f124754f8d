#include "game/script/Sandbox.h"

#include "tests/game/support/ScriptFixture.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

namespace
{

using SandboxTest = ScriptFixture;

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
};

} // namespace

TEST_F(SandboxTest, OperatingSystemIsOutOfReach)
{
    folder.Write("Levels/helper.lua", "return 1");
    for (const SandboxCase& c : ForbiddenCases)
    {
        LevelScript& level =
            Load(std::string("function Init() if pcall(function() ") + c.call + " end) then error('allowed') end end");
        EXPECT_EQ(ErrorOf([&] { level.CallInit(); }), "") << c.what;
    }
}

TEST_F(SandboxTest, WhatScriptsNeedStays)
{
    folder.Write("Levels/helper.lua", "local M = {}\nfunction M.Twice(x) return 2 * x end\nreturn M");
    LevelScript& level =
        Load("local helper = require 'Levels/helper'\n"
             "function ProgressInfo() return helper.Twice(21), string.format('%d', os.time() > 0 and 1 or 0),\n"
             "  loadstring('return 5')() + math.floor(2.5) end");
    level.CallProgressInfo();
    EXPECT_EQ(level.GetProgressLines()[0], "42");
    EXPECT_EQ(level.GetProgressLines()[1], "1");
    EXPECT_EQ(level.GetProgressLines()[2], "7");
}

TEST_F(SandboxTest, MissingModuleIsReportedAndTheStateLivesOn)
{
    folder.Write("Levels/broken.lua", "x = = 1");
    LevelScript& level = Load("function ProcessTick() require 'Levels/absent' end\n"
                              "function Init() require 'Levels/broken' end\n"
                              "function ProgressInfo() return 'alive' end");
    std::string missing = ErrorOf([&] { level.CallProcessTick(); });
    EXPECT_NE(missing.find("module 'Levels/absent' not found"), std::string::npos) << missing;
    EXPECT_NE(missing.find("no file 'Levels/absent.lua' in the game data"), std::string::npos) << missing;
    std::string broken = ErrorOf([&] { level.CallInit(); });
    EXPECT_NE(broken.find("Levels/broken.lua:1: unexpected symbol"), std::string::npos) << broken;
    level.CallProgressInfo();
    EXPECT_EQ(level.GetProgressLines()[0], "alive");
}

} // namespace Vermora::Game::Testing
