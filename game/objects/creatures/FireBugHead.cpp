/*
 * Drives the head's breath value from the fidget while the bug exists and from a single twitch
 * once it is gone, leaving a dead or swallowed head to the plain food tick.
 */
#include "game/objects/creatures/FireBugHead.h"

#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat BoundsSize = ZloatFromInt(120);
constexpr zloat DisplaySize = ZloatFromInt(230);
constexpr zloat MinSize = 0.1_z;
constexpr zloat MaxSize = 0.6_z;
constexpr zloat Offset = 0.3_z;

} // namespace

FireBugHead::FireBugHead(const ObjectParams& params, IObjectService* owner, Bug* bug)
    : BugHead(params, owner, BoundsSize, DisplaySize, MinSize, MaxSize, bug, Offset), fidget(*owner)
{
}

bool FireBugHead::Tick(zloat dt)
{
    if (!alive || inMouth)
        return Food::Tick(dt);
    if (GetBug())
    {
        fidget.Update(dt);
        // Squaring keeps the breath from going negative: a fidget of -0.5 gives 0.25.
        breath = fidget.GetValue() * fidget.GetValue();
        return Follow(dt);
    }
    StartTwitchOnce();
    // When no twitch is running any more, breath keeps its last value.
    if (const Twitch* running = UpdateTwitch(dt))
        breath = running->GetValue() * running->GetValue();
    return alive;
}

void FireBugHead::WriteState(Corvane::StreamWriter& writer) const
{
    BugHead::WriteState(writer);
    if (twitch)
        twitch->WriteState(writer);
    fidget.WriteState(writer);
    WriteZloat(writer, breath);
    WriteFlag(writer, twitchStarted);
}

} // namespace Vermora::Game
