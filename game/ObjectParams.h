#pragma once

#include "game/ObjectKind.h"
#include "zloat/Zloat.h"

#include <cstdint>
#include <string>

namespace Vermora::Game {

// The record every object constructor takes; built on the stack by the creator.
struct ObjectParams {
    ObjectParams() = default;
    ObjectParams(ObjectKind kind, zloat x, zloat y, zloat size, zloat direction, zloat speed)
        : kind(kind), x(x), y(y), size(size), direction(direction), speed(speed)
    {
    }

    ObjectKind kind = NOTHING;
    std::string name;
    zloat x;
    zloat y;
    zloat size = zloat::FromBits(0x3F800000); // wanted size factor, clamped by the constructor
    zloat direction; // heading in radians
    zloat speed; // speed factor of moving objects
    int32_t extra = 0;        // carried by level files as 0; no object reads it
};

} // namespace Vermora::Game
