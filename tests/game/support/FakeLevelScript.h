/*
 * Stands in for a level's script so a test can steer the engine without running one. The engine
 * reads level settings through the getters, some backed by public fields and some fixed, while
 * tick and watch callbacks land in the log and progress requests are only counted.
 */
#pragma once

#include "game/ILevelScript.h"

#include <functional>
#include <string>
#include <vector>

namespace Vermora::Game::Testing {

// Level variables set by the test; callbacks written into a shared log as "script ..." lines.
class FakeLevelScript : public ILevelScript {
public:
    // Keeps a reference, so the vector must outlive the script.
    explicit FakeLevelScript(std::vector<std::string>& log) : log(log) {}

    void CallProcessTick() override { log.push_back("script ProcessTick"); }
    // Counted rather than logged, so these calls leave no lines among the logged ones.
    void CallProgressInfo() override { ++progressCalls; }
    void CallWatchEvent(const std::string& event, int32_t otherKind, const std::string& otherName,
        int32_t sourceKind, const std::string& sourceName) override;

    int32_t GetLowerLevel() const override { return lowerLevel; }
    bool IsMapWithoutPlayer() const override { return mapWithoutPlayer; }
    zloat GetWormGrowMultiplier() const override { return growMultiplier; }
    // This and the next three answers are constants; a test that needs others has to override
    // them.
    bool IsDumbWormsMode() const override { return false; }
    bool IsAdrenalineEnabled() const override { return true; }
    bool IsJumpingEnabled() const override { return true; }
    bool IsEggLayingEnabled() const override { return false; }

    std::vector<std::string>& log;
    int32_t lowerLevel = 0;
    bool mapWithoutPlayer = false;
    zloat growMultiplier = zloat::FromBits(0x3F800000);
    int progressCalls = 0;
    // Runs inside WatchEvent, after the call was logged.
    std::function<void(const std::string& event)> onWatchEvent;
};

} // namespace Vermora::Game::Testing
