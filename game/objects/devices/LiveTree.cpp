/*
 * Makes a tree's branches swing after a touch. Touch starts a timer for each resting branch, Tick
 * runs the timers down, and GetBranchValue works out the swing from the time left, so no swing
 * value is stored.
 */
#include "game/objects/devices/LiveTree.h"

#include "game/IObjectService.h"
#include "game/objects/base/StateWriting.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero = zloat::FromBits(0);
constexpr zloat SwingTime = ZloatFromInt(3);               // seconds at strength 0
constexpr zloat SwingJitter = 0.8_z;

} // namespace

LiveTree::LiveTree(const ObjectParams& params, IObjectService* owner, bool inPot, int32_t type, zloat displayBaseSize,
                   zloat anchorDisplayBaseSize, zloat anchorDistance)
    : Tree(params, owner, inPot, type, displayBaseSize, anchorDisplayBaseSize, anchorDistance)
{
}

bool LiveTree::Tick(zloat dt)
{
    for (Corvane::Timer& timer : branchTimers)
        timer.Update(dt);
    return true;
}

void LiveTree::WriteState(Corvane::StreamWriter& writer) const
{
    Tree::WriteState(writer);
    for (const Corvane::Timer& timer : branchTimers)
        timer.WriteState(writer);
    WriteZloat(writer, shakeStrength);
}

void LiveTree::Touch(Object&, zloat strength)
{
    // All branches share this strength, so a new touch changes the height of swings already under
    // way, while their timers keep running. A strength of 1 gives resting branches a base time of
    // 3 - 1 = 2 s before jitter.
    shakeStrength = strength;
    // One draw per branch at rest, in branch order.
    for (Corvane::Timer& timer : branchTimers)
        if (!timer.IsRunning())
            timer.Start(owner->Jitter(SwingTime - strength, SwingJitter));
}

zloat LiveTree::GetBranchValue(size_t branch) const
{
    // An index of 7 or more makes at() throw std::out_of_range. The test for rest comes before the
    // division, so the period of a timer that was not started is not used.
    const Corvane::Timer& timer = branchTimers.at(branch);
    if (!timer.IsRunning())
        return Zero;
    zloat period = timer.GetPeriod();
    // With a period of 2 s and 1.5 s left, the fraction passed to the easing is 0.25.
    return shakeStrength * CosineHump(EaseOutQuad(EaseOutQuad((period - timer.GetRemaining()) / period)));
}

LiveTree1::LiveTree1(const ObjectParams& params, IObjectService* owner, bool inPot)
    : LiveTree(params, owner, inPot, 3, ZloatFromInt(870), ZloatFromInt(780), ZloatFromInt(250))
{
}

LiveTree2::LiveTree2(const ObjectParams& params, IObjectService* owner, bool inPot)
    : LiveTree(params, owner, inPot, 4, ZloatFromInt(860), ZloatFromInt(730), ZloatFromInt(500))
{
}

LiveTree3::LiveTree3(const ObjectParams& params, IObjectService* owner, bool inPot)
    : LiveTree(params, owner, inPot, 5, ZloatFromInt(780), ZloatFromInt(680), ZloatFromInt(380))
{
}

} // namespace Vermora::Game
