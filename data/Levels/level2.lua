local common = require "Levels/common"

BriefingDialog = "level2_briefing"
StartingDialog = "level2_start"
Music = "level_calm"
LowerLevel = 1
WormGrowMultiplier = 1.5

local Goal = 15

function Init()
    StartTimeCounter()
end

function ProcessTick()
    if GetWormLength("Player1") >= Goal then
        common.WinOnce()
    end
    RefreshProgress()
end

function ProgressInfo()
    return GetConstant("Length") .. ": " .. GetWormLength("Player1") .. " " .. GetConstant("of") .. " " .. Goal
end
