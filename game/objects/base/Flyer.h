#pragma once

#include "game/objects/base/Walker.h"

#include <cstdint>

namespace Vermora::Game
{

// A walker that takes off, climbs once to its top altitude and sinks back, beating its
// wings and flying in wandering curves.
class Flyer : public Walker
{
public:
    // The flight values: altitude in world units, climb rate in units per second, flight
    // turn in radians per second, turn period in seconds; spareValue is kept only for the
    // state record.
    Flyer(const ObjectParams& params, IObjectService* owner, zloat boundsBaseSize, zloat displayBaseSize, zloat minSize,
          zloat maxSize, zloat turnRate, zloat acceleration, zloat topSpeed, zloat topAltitude,
          zloat flightAcceleration, zloat flightTopSpeed, zloat climbRate, zloat flightTurnBase, zloat turnPeriodBase,
          zloat spareValue);

    void WriteState(Corvane::StreamWriter& writer) const override;

    virtual bool CanTakeOff();
    virtual bool AcceptsOverlap(Object& object);
    virtual void TakeOff();
    // Sends "land".
    virtual void Land();

    // One tick of the flight; the owner calls it while flying.
    void UpdateFlight(zloat dt);
    // Picks a new flight curve and the time until the next pick.
    void PickFlightTurn();

    bool IsFlying() const { return flying; }
    int32_t GetWingFrame() const { return wingFrame; }
    zloat GetWingPhase() const { return wingPhase; }

private:
    Corvane::Timer wingTimer;
    Corvane::Timer turnTimer;
    bool flying = false;
    int32_t wingFrame = 0; // 0..3
    zloat wingPhase;       // 1 down to 0 within a beat
    zloat targetAltitude;  // 0 once reached, so the flyer sinks
    zloat flightTurn;
    bool turnSign = false; // the curve turns the other way
    zloat topAltitude;
    zloat flightAcceleration;
    zloat flightTopSpeed;
    zloat climbRate;
    zloat flightTurnBase;
    zloat turnPeriodBase;
    zloat spareValue;
};

} // namespace Vermora::Game
