/*
 * Animates a mouth and times a hiss for the head of a bug. Tick lets Follow place the head, then
 * runs UpdateAlive while the bug exists or UpdateRemnant once it is gone. Hiss opens a hiss and
 * UpdateAlive closes it and runs the cooldown, with the flags hissing and cooldown passing the
 * state between them. In both cases mouth chases mouthTarget at a steady rate, and shownMouth is a
 * curved copy that never feeds back.
 */
#include "game/objects/creatures/GreenBugHead.h"

#include "game/objects/creatures/Bug.h"
#include "game/objects/base/StateWriting.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero = zloat::FromBits(0);
constexpr zloat One = ZloatFromInt(1);
constexpr zloat BoundsSize = ZloatFromInt(270);
constexpr zloat DisplaySize = ZloatFromInt(340);
constexpr zloat MinSize = 0.1_z;
constexpr zloat MaxSize = 0.49_z;
constexpr zloat Offset = 0.55_z;
constexpr zloat RestingMouth = 0.6_z;
constexpr zloat BreathDepth = 0.4_z;
constexpr zloat HissTime = 0.8_z;
constexpr zloat CooldownTime = ZloatFromInt(1);
constexpr zloat HissGrowth = ZloatFromInt(30);
constexpr zloat MouthRate = ZloatFromInt(10);
constexpr zloat TwitchMouthRate = ZloatFromInt(5);
constexpr zloat RemnantShare = 0.65_z;

} // namespace

GreenBugHead::GreenBugHead(const ObjectParams& params, IObjectService* owner, Bug* bug)
    : BugHead(params, owner, BoundsSize, DisplaySize, MinSize, MaxSize, bug, Offset), mouth(RestingMouth),
      shownMouth(RestingMouth), mouthTarget(RestingMouth), fidget(*owner)
{
}

bool GreenBugHead::Tick(zloat dt)
{
    if (!Follow(dt))
        return false;
    if (inMouth)
        return true;
    if (Bug* bug = GetBug())
        UpdateAlive(*bug, dt);
    else
        UpdateRemnant(dt);
    return true;
}

void GreenBugHead::WriteState(Corvane::StreamWriter& writer) const
{
    BugHead::WriteState(writer);
    hissTimer.WriteState(writer);
    cooldownTimer.WriteState(writer);
    WriteFlag(writer, twitch != nullptr);
    if (twitch)
        twitch->WriteState(writer);
    for (zloat value : {mouth, shownMouth, mouthTarget})
        WriteZloat(writer, value);
    WriteFlag(writer, hissing);
    WriteFlag(writer, cooldown);
    WriteFlag(writer, twitchStarted);
    WriteZloat(writer, remnantSize);
    fidget.WriteState(writer);
}

bool GreenBugHead::Hiss()
{
    // The guard also protects the bounds: a start adds 30, from 270 to 300, and the end takes 30
    // off, so a second start within one hiss would leave the head too large.
    if (!hissing && !cooldown)
    {
        mouthTarget = Zero;
        hissTimer.Start(HissTime);
        hissing = true;
        if (Bug* bug = GetBug())
            SendEvent("hiss", bug);
        boundsBaseSize = boundsBaseSize + HissGrowth;
    }
    return hissing;
}

void GreenBugHead::UpdateAlive(Bug& bug, zloat dt)
{
    if (hissing && hissTimer.Update(dt))
    {
        hissing = false;
        boundsBaseSize = boundsBaseSize - HissGrowth;
        // The bug is halted too, because GreenBug::Frighten sets it walking for the length of the
        // hiss.
        bug.StopTurning();
        bug.StopWalking();
        mouthTarget = RestingMouth;
        cooldown = true;
        cooldownTimer.Start(CooldownTime);
    }
    if (cooldown && cooldownTimer.Update(dt))
        cooldown = false;
    if (!hissing)
    {
        fidget.Update(dt);
        zloat value = fidget.GetValue();
        // The mouth rests at 0.6 and closes a little for a fidget of either sign: 0.5 gives a
        // target of 0.5.
        mouthTarget = RestingMouth - BreathDepth * value * value;
    }
    // A hissing mouth snaps open and shut: each time it reaches its target, the target flips.
    if (mouthTarget < mouth)
    {
        // The first closing from 0.6 takes about 0.06 s and a full sweep 0.1 s, so several snaps
        // fit into one hiss.
        if (ApproachDown(mouth, MouthRate * dt, mouthTarget) && hissing)
            mouthTarget = One;
    }
    else if (mouth < mouthTarget)
    {
        if (ApproachUp(mouth, MouthRate * dt, mouthTarget) && hissing)
            mouthTarget = Zero;
    }
    shownMouth = EaseOutQuad(mouth);
}

void GreenBugHead::UpdateRemnant(zloat dt)
{
    // The goal is fixed once, from the size at that moment: 0.4 gives 0.26. Taken anew on each
    // tick it would sink along with the size.
    if (StartTwitchOnce())
        remnantSize = size * RemnantShare;
    if (const Twitch* running = UpdateTwitch(dt))
    {
        mouthTarget = running->GetValue();
        if (mouth < mouthTarget)
            ApproachUp(mouth, TwitchMouthRate * dt, mouthTarget);
        else if (mouthTarget < mouth)
            ApproachDown(mouth, TwitchMouthRate * dt, mouthTarget);
        shownMouth = mouth * mouth;
    }
    ShrinkTo(remnantSize, dt);
}

} // namespace Vermora::Game
