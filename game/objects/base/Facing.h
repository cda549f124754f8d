#pragma once

#include "zloat/Zloat.h"

#include <cstdint>

namespace Vermora::Game
{

class Object;

// One of the four ways a lamp or a floor device faces, snapped from a direction, with the
// place of its anchor.
struct Facing
{
    int32_t orientation; // 3 for direction 0, 1 for pi / 2, 2 for pi, 0 for 3 pi / 2
    zloat direction;
    zloat anchorAngle;
    zloat anchorDistance; // world units at size 1
};

// The facing nearest below a direction, each quarter reaching 0.05 pi short of the next.
// Directions of any size are reduced first; a NaN or infinite one faces 3 pi / 2.
Facing SnapFacing(zloat direction);

// Sizes the anchor like its device and moves it to the facing's anchor place beside the device.
void PlaceAnchor(Object& anchor, const Object& device, const Facing& facing);

} // namespace Vermora::Game
