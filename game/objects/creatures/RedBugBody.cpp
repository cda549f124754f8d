/*
 * Runs the red bug's body, which follows its bug and, once GetBug finds none and it is not in a
 * mouth, shrinks towards a fixed remnant.
 */
#include "game/objects/creatures/RedBugBody.h"

#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat BoundsSize = ZloatFromInt(200);
constexpr zloat DisplaySize = ZloatFromInt(220);
constexpr zloat MinSize = 0.1_z;
constexpr zloat MaxSize = 0.721_z;
constexpr zloat RemnantShare = 0.65_z;

} // namespace

RedBugBody::RedBugBody(const ObjectParams& params, IObjectService* owner, Bug* bug)
    : BugBody(params, owner, BoundsSize, DisplaySize, MinSize, MaxSize, bug, zloat::FromBits(0))
{
}

bool RedBugBody::Tick(zloat dt)
{
    if (!Follow(dt))
        return false;
    if (inMouth || GetBug())
        return true;
    // The target is taken once from the size at that moment: 0.6 gives 0.39. Taken afresh each
    // tick, it would keep falling along with the size.
    if (!shrinkStarted)
    {
        shrinkStarted = true;
        remnantSize = size * RemnantShare;
    }
    ShrinkTo(remnantSize, dt);
    return true;
}

void RedBugBody::WriteState(Corvane::StreamWriter& writer) const
{
    BugBody::WriteState(writer);
    WriteFlag(writer, shrinkStarted);
    WriteZloat(writer, remnantSize);
}

} // namespace Vermora::Game
