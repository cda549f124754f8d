#pragma once

#include <cstdint>

namespace Vermora::Game {

class Object;

// Ramp pieces a ramp cell can hold.
enum RampPiece : int32_t {
    RampNoPiece = 0,
    RampCornerPiece = 1,
    RampSidePieceA = 2,
    RampSidePieceB = 3,
    RampEndCounterClockwise = 4, // end piece joined on its counter-clockwise side
    RampEndClockwise = 5,        // end piece joined on its clockwise side
};

// One cell of the ramp frame along a level's border.
struct RampCell {
    Object* object = nullptr; // ramp lamp or humidifier standing on it; owned by the box
    int32_t tile = RampNoPiece;
};

} // namespace Vermora::Game
