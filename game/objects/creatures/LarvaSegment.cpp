/*
 * Gives a larva's segments their size constants; behaviour, links and written state come from
 * LarvaPart.
 */
#include "game/objects/creatures/LarvaSegment.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat BoundsSize = ZloatFromInt(220);
constexpr zloat DisplaySize = ZloatFromInt(260);
constexpr zloat MinSize = 0.0001_z;
constexpr zloat MaxSize = ZloatFromInt(100);

} // namespace

// frontHead must not be null, or the segment would count as its own front head.
LarvaSegment::LarvaSegment(const ObjectParams& params, IObjectService* owner, LarvaHead* frontHead)
    : LarvaPart(params, owner, BoundsSize, DisplaySize, MinSize, MaxSize, frontHead)
{
}

} // namespace Vermora::Game
