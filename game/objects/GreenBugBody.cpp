/*
 * Sets up the green bug's body by handing its own sizes, size limits and offset to BugBody, which
 * supplies the behaviour.
 */
#include "game/objects/GreenBugBody.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat BoundsSize = ZloatFromInt(200);
constexpr zloat DisplaySize = ZloatFromInt(210);
constexpr zloat MinSize = zloat::FromBits(0x3DCCCCCD); // 0.1
constexpr zloat MaxSize = zloat::FromBits(0x3EFAE148); // 0.49
constexpr zloat Offset = zloat::FromBits(0x3D4CCCCD);  // 0.05

} // namespace

GreenBugBody::GreenBugBody(const ObjectParams& params, IObjectService* owner, Bug* bug)
    : BugBody(params, owner, BoundsSize, DisplaySize, MinSize, MaxSize, bug, Offset)
{
}

// Adds no fields, so the record is the same as the one BugBody writes.
void GreenBugBody::WriteState(Corvane::StreamWriter& writer) const
{
    BugBody::WriteState(writer);
}

} // namespace Vermora::Game
