-- Helpers shared by the level scripts: require "Levels/common".
local M = {}

-- Calls Win() once, however often the goal is seen reached.
local won = false
function M.WinOnce()
    if not won then
        won = true
        Win()
    end
end

-- Whole seconds of the game clock.
function M.Seconds()
    local minutes, seconds = GetTimeCounter()
    return minutes * 60 + seconds
end

-- "m:ss" of the game clock.
function M.ClockText()
    local minutes, seconds = GetTimeCounter()
    return string.format("%d:%02d", minutes, seconds)
end

return M
