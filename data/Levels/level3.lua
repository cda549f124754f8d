local common = require "Levels/common"

BriefingDialog = "level3_briefing"
StartingDialog = "level3_start"
Music = "level_tense"
IsEggLayingEnabled = true

local TimeLimit = 180 -- seconds
local over = false

function Init()
    StartTimeCounter()
end

function ProcessTick()
    if over then
        return
    end
    if GetCountOf(GREENWORMHEAD) == 0 then
        over = true
        common.WinOnce()
    elseif common.Seconds() >= TimeLimit then
        over = true
        Fail()
    end
    RefreshProgress()
end

function WatchEvent(event, otherKind, otherName, sourceKind, sourceName)
    if event == "eaten" and sourceKind == GREENWORMHEAD then
        RefreshProgress()
    end
end

function ProgressInfo()
    return GetConstant("Green worms left") .. ": " .. GetCountOf(GREENWORMHEAD),
        GetConstant("Time") .. ": " .. common.ClockText()
end
