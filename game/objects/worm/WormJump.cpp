/*
 * Carries a jump through charging, flight and recovery, changing the head's speed on the way.
 * StartCharging sets up an attempt; Tick then brakes the worm while the charge builds. A release
 * launches it once enough is charged, whereas holding on at full charge cancels the jump. In the
 * air, speed climbs past takeOffSpeed, then falls until it drops below landingSpeed, which ends
 * the flight. The wave advances separately from the flight, and outside charging Recover drains
 * the charge.
 */
#include "game/objects/worm/WormJump.h"

#include "game/objects/base/IEventWatcher.h"
#include "game/objects/worm/WormBody.h"
#include "game/objects/worm/WormHead.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero;
constexpr zloat One = ZloatFromInt(1);
constexpr zloat Half = zloat::FromBits(0x3F000000);
constexpr zloat Threshold = WormConst::JumpChargeThreshold;
constexpr zloat BoostRate = ZloatFromInt(8000);
constexpr zloat WaveSpeed = ZloatFromInt(50);
constexpr zloat WaveFall = ZloatFromInt(55);
constexpr zloat ChargeBrake = ZloatFromInt(1800);
constexpr zloat ChargeCrawl = ZloatFromInt(100);
constexpr zloat CrawlGrowth = 3.5_z;
constexpr zloat CrawlStep = ZloatFromInt(180);             // per tick, not per second
constexpr zloat ChargeRate = zloat::FromBits(0x3F8CCCCD);  // 1.1 per second
constexpr zloat FinalShare = 0.8_z;
constexpr zloat WaveHeightBase = ZloatFromInt(60);
constexpr zloat WaveFloor = 0.1_z;
constexpr zloat WaveShare = 0.9_z;
constexpr zloat SlowestLanding = ZloatFromInt(120);
constexpr zloat RecoveryRate = Half;
constexpr zloat DropRate = ZloatFromInt(5);
constexpr zloat WaveStart = Zero - WormConst::JumpWaveHalfWidth;

} // namespace

WormJump::WormJump(WormHead& head, IEventWatcher& watcher) : head(head), watcher(watcher) {}

void WormJump::StartCharging()
{
    // chargeTime is not reset below, so a charge begun before Recover has drained the last one
    // continues from what is left.
    if (charging || inTheAir)
        return;
    charging = true;
    inTheAir = false;
    landingSpeed = head.GetSpeed();
    zloat r = ZloatFromInt(head.GetBody().GetSegmentCount()) / ZloatFromInt(WormConst::MaxSegments);
    // Rises to 1 at half the maximum segment count: a quarter of the maximum gives 0.5, and
    // anything from half upward gives 1.
    lengthFactor = r < Half ? r * ZloatFromInt(2) : One;
    boost = true;
    wavePosition = WaveStart;
    waveRunning = false;
    cancelled = false;
    chargedEnough = false;
    released = false;
    overchargeTime = Zero;
    watcher.OnEvent("jump_preparing");
}

void WormJump::EndFlight()
{
    boost = false;
    // inTheAir stays set until Tick sees the speed fall below landingSpeed. At this rate an excess
    // of 500 is gone in 0.05 s.
    deceleration = ZloatFromInt(10000);
}

void WormJump::Tick(zloat dt, zloat& speed)
{
    if (inTheAir)
    {
        if (boost)
        {
            speed = speed + BoostRate * dt;
            if (takeOffSpeed < speed)
            {
                boost = false;
                takeOffSpeed = Zero;
            }
        }
        else
        {
            speed = speed - deceleration * dt;
            if (speed < landingSpeed)
            {
                inTheAir = false;
                speed = landingSpeed;
                head.SetTurnCode(0);
            }
        }
    }
    if (waveRunning)
    {
        wavePosition = wavePosition + WaveSpeed * dt;
        // The height also sets how long the wave lasts: from 60 it runs about 1.1 s and travels
        // some 55 segments.
        waveHeight = waveHeight - WaveFall * dt;
        if (waveHeight < Zero)
        {
            waveRunning = false;
            waveHeight = Zero;
            watcher.OnEvent("dropping");
        }
    }
    // Each step tests the state the step before left, so a charge that ends here
    // recovers in the same tick.
    if (charging)
        Charge(dt, speed);
    if (!charging)
        Recover(dt);
    if (shownCharge < easedCharge)
        ApproachUp(shownCharge, dt, easedCharge);
    else
        ApproachDown(shownCharge, dt, easedCharge);
}

void WormJump::Charge(zloat dt, zloat& speed)
{
    speed = speed - (ChargeBrake * head.GetSize()) * dt;
    zloat crawl = ChargeCrawl * (Half + CrawlGrowth * head.GetNormalisedSize());
    // A turning worm keeps creeping while it charges, at up to 50 for normalised size 0 and 400
    // for size 1. Without a turn it brakes to a standstill.
    if (speed < crawl && head.GetTurnDirection() != WormHead::TurnNone)
    {
        speed = speed + CrawlStep;
        if (crawl < speed)
            speed = crawl;
    }
    if (speed < Zero)
        speed = Zero;

    chargeTime = chargeTime + ChargeRate * dt;
    if (One < chargeTime)
        chargeTime = One;
    easedCharge = EaseOutQuad(chargeTime);
    // shownCharge follows easedCharge at 1 per second and still holds the previous tick's value
    // here, so both must pass the threshold. The flag then stays set for the rest of the charge.
    if (Threshold < easedCharge && Threshold < shownCharge)
        chargedEnough = true;

    // These values start again from constants each tick, so the charge scaling below does not
    // compound.
    takeOffSpeed = ZloatFromInt(350) + ZloatFromInt(700) * lengthFactor;
    deceleration = ZloatFromInt(1300) + ZloatFromInt(200) * lengthFactor;
    waveHeight = WaveHeightBase * (Half + Half * lengthFactor);

    // Maps the threshold to 0 and full charge to 1, and is negative below the threshold. Halfway
    // between gives 0.5, hence a landing speed of at least 60 and a wave at 0.1 + 0.9 * 0.5 = 0.55
    // of its height.
    chargeFraction = One - (One - easedCharge) / (One - Threshold);
    takeOffSpeed = takeOffSpeed * (Threshold + FinalShare * chargeFraction);
    deceleration = deceleration * (Threshold + FinalShare * chargeFraction);
    zloat slowest = SlowestLanding * chargeFraction;
    if (landingSpeed < slowest)
        landingSpeed = slowest;
    waveHeight = waveHeight * (WaveFloor + WaveShare * chargeFraction);

    // The exact comparison relies on chargeTime being capped at 1, which lets the shown charge
    // settle on 1. From there cancelling takes about 0.9 s.
    if (chargedEnough && shownCharge == One)
        overchargeTime = overchargeTime + ChargeRate * dt;

    // Tested before the release, so cancelling wins if both fall on one tick. An early release is
    // remembered and launches the worm once chargedEnough is set.
    if (One < overchargeTime)
    {
        charging = false;
        cancelled = true;
        takeOffSpeed = Zero;
        watcher.OnEvent("jump_canceling");
    }
    else if (chargedEnough && released)
    {
        charging = false;
        inTheAir = true;
        waveRunning = true;
        watcher.OnEvent("jumping");
    }
}

void WormJump::Recover(zloat dt)
{
    if (cancelled)
    {
        // A cancelled charge drains over up to 2 s, against 0.2 s after a launch. The turn inputs
        // are applied again once it is empty.
        chargeTime = chargeTime - RecoveryRate * dt;
        if (chargeTime < Zero)
        {
            chargeTime = Zero;
            head.ReapplyTurnInputs();
        }
        easedCharge = EaseOutQuad(chargeTime);
        zloat c = chargeTime;
        zloat fourth = (c * c) * (c * c);
        // The eighth power makes the shown charge collapse much faster than the time: 0.9 already
        // gives about 0.43.
        shownCharge = fourth * fourth;
    }
    else
    {
        chargeTime = chargeTime - DropRate * dt;
        if (chargeTime < Zero)
            chargeTime = Zero;
        easedCharge = EaseOutQuad(chargeTime);
    }
}

} // namespace Vermora::Game
