#pragma once

#include "zloat/Zloat.h"

namespace Vermora::Game
{

class IEventWatcher;
class WormHead;

// A worm's jump: charges while its input is held, launches the worm with a boost, runs a
// wave down the body and lands it; held too long at full charge it is cancelled.
class WormJump
{
public:
    WormJump(WormHead& head, IEventWatcher& watcher);

    void StartCharging();
    // From the head's steering; changes the head's speed.
    void Tick(zloat dt, zloat& speed);
    // An obstacle hit in the air: the boost ends and the flight ends at once.
    void EndFlight();
    // The jump input was let go while charging.
    void Release() { released = true; }

    bool IsCharging() const { return charging; }
    bool IsInTheAir() const { return inTheAir; }
    bool IsChargedEnough() const { return chargedEnough; }
    bool IsReleased() const { return released; }
    bool IsCancelled() const { return cancelled; }
    bool IsWaveRunning() const { return waveRunning; }
    bool HasBoost() const { return boost; }
    zloat GetLandingSpeed() const { return landingSpeed; }
    zloat GetLengthFactor() const { return lengthFactor; }
    zloat GetTakeOffSpeed() const { return takeOffSpeed; }
    zloat GetChargeFraction() const { return chargeFraction; }
    zloat GetWavePosition() const { return wavePosition; }
    zloat GetWaveHeight() const { return waveHeight; }
    zloat GetDeceleration() const { return deceleration; }
    zloat GetChargeTime() const { return chargeTime; }
    zloat GetOverchargeTime() const { return overchargeTime; }
    zloat GetEasedCharge() const { return easedCharge; }
    zloat GetShownCharge() const { return shownCharge; }

private:
    void Charge(zloat dt, zloat& speed);
    void Recover(zloat dt);

    WormHead& head;
    IEventWatcher& watcher;
    bool charging = false;
    bool inTheAir = false;
    bool chargedEnough = false;
    bool released = false;
    zloat landingSpeed;
    zloat lengthFactor; // 0..1 from the segment count
    zloat takeOffSpeed;
    zloat chargeFraction; // charge above the threshold, 0..1
    bool boost = false;
    bool waveRunning = false;
    bool cancelled = false;
    zloat wavePosition; // in segments
    zloat waveHeight;
    zloat deceleration; // speed loss per second in the air
    zloat chargeTime;   // 0..1
    zloat overchargeTime;
    zloat easedCharge;
    zloat shownCharge;
};

} // namespace Vermora::Game
