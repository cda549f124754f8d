local common = require "Levels/common"

BriefingDialog = "level2_briefing"
StartingDialog = "level2_start"
Music = "level_calm"
LowerLevel = 1
WormGrowMultiplier = 2

local Goal = 15
local TimeLimit = 300 -- seconds
local over = false

function Init()
    StartTimeCounter()
end

function ProcessTick()
    if over then
        return
    end
    if GetWormLength("Player1") >= Goal then
        over = true
        common.WinOnce()
    elseif common.Seconds() >= TimeLimit then
        over = true
        Fail()
    end
    RefreshProgress()
end

function ProgressInfo()
    return GetConstant("Length") .. ": " .. GetWormLength("Player1") .. " " .. GetConstant("of") .. " " .. Goal,
        GetConstant("Time") .. ": " .. common.ClockText()
end
