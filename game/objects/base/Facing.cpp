/*
 * Turns a free direction into one of four fixed facings and puts an anchor object beside its
 * device to match. SnapFacing picks the entry by comparing the reduced angle with three rising
 * limits, and PlaceAnchor uses that entry's anchor angle and distance. The limits must stay in
 * rising order, because the first one that fits decides.
 */
#include "game/objects/base/Facing.h"

#include "game/Object.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Two = ZloatFromInt(2);
constexpr zloat Three = ZloatFromInt(3);
constexpr zloat Margin = ZloatPi * zloat::FromBits(0x3D4CCCCD); // pi x 0.05
// 0.44 pi still faces East, while 0.46 pi already faces South.
constexpr zloat QuarterLimit = ZloatPi / Two - Margin;
constexpr zloat HalfLimit = ZloatPi - Margin;
constexpr zloat ThreeQuarterLimit = (Three * ZloatPi) / Two - Margin;

constexpr Facing East{3, zloat(), ZloatPi* zloat::FromBits(0x3F1C28F6), ZloatFromInt(650)};        // 0.61
constexpr Facing South{1, ZloatPi / Two, ZloatPi* zloat::FromBits(0x3F400000), ZloatFromInt(920)}; // 0.75
constexpr Facing West{2, ZloatPi, ZloatPi* zloat::FromBits(0x3F68F5C2), ZloatFromInt(670)};        // 0.91
constexpr Facing North{0, (Three * ZloatPi) / Two, ZloatPi* zloat::FromBits(0x3F400000), ZloatFromInt(330)};

} // namespace

Facing SnapFacing(zloat direction)
{
    zloat n = NormalizeAngle(direction);
    if (n < QuarterLimit)
        return East;
    if (n < HalfLimit)
        return South;
    if (n < ThreeQuarterLimit)
        return West;
    // Angles from 1.45 pi up end here, even 1.99 pi, which lies close to direction 0.
    return North;
}

void PlaceAnchor(Object& anchor, const Object& device, const Facing& facing)
{
    zloat size = device.GetSize();
    anchor.SetSize(size);
    // East at size 2 puts the anchor 650 * 2 = 1300 units away, at 0.61 pi.
    anchor.MoveTo(device.GetX() + (ZloatCos(facing.anchorAngle) * facing.anchorDistance) * size,
                  device.GetY() + (ZloatSin(facing.anchorAngle) * facing.anchorDistance) * size);
}

} // namespace Vermora::Game
