#pragma once

#include "zloat/Zloat.h"

#include <cstdint>
#include <string>

namespace Vermora::Game {

// What the engine needs of a level's script host: its callbacks and level variables.
class ILevelScript {
public:
    virtual ~ILevelScript() = default;

    // Once per second of scaled game time.
    virtual void CallProcessTick() = 0;
    // At the end of every tick; the host calls the script only when a refresh was requested.
    virtual void CallProgressInfo() = 0;
    virtual void CallWatchEvent(const std::string& event, int32_t otherKind, const std::string& otherName,
        int32_t sourceKind, const std::string& sourceName) = 0;

    virtual int32_t GetLowerLevel() const = 0;
    virtual bool IsMapWithoutPlayer() const = 0;
    virtual zloat GetWormGrowMultiplier() const = 0;
    virtual bool IsDumbWormsMode() const = 0;
    virtual bool IsAdrenalineEnabled() const = 0;
    virtual bool IsJumpingEnabled() const = 0;
    virtual bool IsEggLayingEnabled() const = 0;
};

} // namespace Vermora::Game
