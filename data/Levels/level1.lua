local common = require "Levels/common"

BriefingDialog = "level1_briefing"
StartingDialog = "level1_start"
Music = "level_calm"
IsEggLayingEnabled = false

function Init()
    StartTimeCounter()
end

function ProcessTick()
    if GetCountOf(GREENAPHID) == 0 then
        common.WinOnce()
    end
    RefreshProgress()
end

function ProgressInfo()
    return GetConstant("Green aphids left") .. ": " .. GetCountOf(GREENAPHID)
end
