local common = require "Levels/common"

BriefingDialog = "level1_briefing"
StartingDialog = "level1_start"
Music = "level_calm"
IsEggLayingEnabled = false
WormGrowMultiplier = 2

local TimeLimit = 300 -- seconds
local over = false

function Init()
    StartTimeCounter()
end

function ProcessTick()
    if over then
        return
    end
    if GetCountOf(GREENAPHID) == 0 then
        over = true
        common.WinOnce()
    elseif common.Seconds() >= TimeLimit then
        over = true
        Fail()
    end
    RefreshProgress()
end

function ProgressInfo()
    return GetConstant("Green aphids left") .. ": " .. GetCountOf(GREENAPHID),
        GetConstant("Time") .. ": " .. common.ClockText()
end
