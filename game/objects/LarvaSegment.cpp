/*
 * Sets up a larva segment by passing its sizes and the given front head to LarvaPart; the limits
 * 0.0001 to 100 leave its size nearly free.
 */
#include "game/objects/LarvaSegment.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat BoundsSize = ZloatFromInt(220);
constexpr zloat DisplaySize = ZloatFromInt(260);
constexpr zloat MinSize = zloat::FromBits(0x38D1B717); // 0.0001
constexpr zloat MaxSize = ZloatFromInt(100);

} // namespace

LarvaSegment::LarvaSegment(const ObjectParams& params, IObjectService* owner, LarvaHead* frontHead)
    : LarvaPart(params, owner, BoundsSize, DisplaySize, MinSize, MaxSize, frontHead)
{
}

} // namespace Vermora::Game
