#pragma once

#include "zloat/Zloat.h"

#include <cstdint>

namespace Vermora::Game {

// What the camera reads of a worm head to lead and zoom the view.
class IWorm4Viewport {
public:
    virtual ~IWorm4Viewport() = default;
    virtual zloat GetSpeed() const = 0;           // current speed, world units per second
    virtual int32_t GetSegmentCount() const = 0;  // body segments
    virtual zloat GetJumpCharge() const = 0;      // eased charge of the jump, 0..1
};

} // namespace Vermora::Game
