/*
 * Gives the green bug's body its sizes and places it behind the bug's centre by 0.05 of the bug's
 * scaled size, adding nothing to the state BugBody writes.
 */
#include "game/objects/creatures/GreenBugBody.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat BoundsSize = ZloatFromInt(200);
constexpr zloat DisplaySize = ZloatFromInt(210);
constexpr zloat MinSize = 0.1_z;
constexpr zloat MaxSize = 0.49_z;
constexpr zloat Offset = 0.05_z;

} // namespace

GreenBugBody::GreenBugBody(const ObjectParams& params, IObjectService* owner, Bug* bug)
    : BugBody(params, owner, BoundsSize, DisplaySize, MinSize, MaxSize, bug, Offset)
{
}

void GreenBugBody::WriteState(Corvane::StreamWriter& writer) const
{
    BugBody::WriteState(writer);
}

} // namespace Vermora::Game
