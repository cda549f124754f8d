/*
 * Drives the red bug's head: while alive and out of a mouth it advances a fidget, derives the
 * breath from it and then follows; otherwise Food takes the tick.
 */
#include "game/objects/creatures/RedBugHead.h"

#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat BoundsSize = ZloatFromInt(130);
constexpr zloat DisplaySize = ZloatFromInt(170);
constexpr zloat MinSize = 0.1_z;
constexpr zloat MaxSize = 0.721_z;
constexpr zloat Offset = 0.4_z;

} // namespace

RedBugHead::RedBugHead(const ObjectParams& params, IObjectService* owner, Bug* bug)
    : BugHead(params, owner, BoundsSize, DisplaySize, MinSize, MaxSize, bug, Offset), fidget(*owner)
{
}

bool RedBugHead::Tick(zloat dt)
{
    if (!alive || inMouth)
        return Food::Tick(dt);
    fidget.Update(dt);
    // Squaring keeps the breath from going negative: -0.5 and 0.5 both give 0.25.
    breath = fidget.GetValue() * fidget.GetValue();
    return Follow(dt);
}

void RedBugHead::WriteState(Corvane::StreamWriter& writer) const
{
    BugHead::WriteState(writer);
    fidget.WriteState(writer);
    WriteZloat(writer, breath);
}

} // namespace Vermora::Game
