#pragma once

#include "game/objects/base/Creature.h"

namespace Vermora::Game
{

// A creature on legs: walks, turns by its inputs or toward a target heading, steers around
// what it touches and away from the box's edges. Speeds are world units per second, turn
// rates radians per second at size 1.
class Walker : public Creature
{
public:
    // The object base values, then the walker's construction values; the record's speed
    // is a share of the top speed.
    Walker(const ObjectParams& params, IObjectService* owner, zloat boundsBaseSize, zloat displayBaseSize,
           zloat minSize, zloat maxSize, zloat turnRate, zloat acceleration, zloat topSpeed);

    bool Tick(zloat dt) override;
    // speed = value x top speed.
    void SetSpeed(zloat value) override;
    // The walker record: the creature record, then the walker's fields.
    void WriteState(Corvane::StreamWriter& writer) const override;

    // Input 1 walks, 2 turns left, 3 turns right, 4 stops walking when pressed; 5 is only stored.
    void SetInput1(bool value) override;
    void SetInput2(bool value) override;
    void SetInput3(bool value) override;
    void SetInput4(bool value) override;

    // Whether the walker steers away from a non-stand object it touches.
    virtual bool ShouldAvoid(Object& object);
    // Auto-turns toward the heading.
    virtual void SetHeading(zloat angle);
    virtual void StopTurning();
    virtual void StartWalking();
    // Slows down to a stop.
    virtual void StopWalking();
    // Stops at once.
    virtual void Halt();

    void SetTurnRate(zloat value) { turnRate = value; }

    zloat GetSpeed() const { return speed; }
    zloat GetTopSpeed() const { return topSpeed; }
    bool IsAvoiding() const { return avoiding; }
    bool IsInsideTrigger() const { return insideTrigger; }
    bool IsTurningLeft() const { return turnLeft; }
    bool IsTurningRight() const { return turnRight; }
    bool IsAutoTurning() const { return autoTurn; }
    bool IsWalking() const { return walking; }
    zloat GetTargetHeading() const { return targetHeading; }

protected:
    // The walker's own steps of its tick, without the fright timer and the food rule.
    void Walk(zloat dt);
    // Moves along the heading by speed x dt.
    void MoveAhead(zloat dt);

    zloat speed;
    bool braking = false;  // slows down even while walking
    bool avoiding = false; // something made the walker steer this tick
    bool insideTrigger = false;
    bool turnLeft = false;
    bool turnRight = false;
    bool autoTurn = false;
    bool walking;
    zloat turnRate;
    zloat acceleration;
    zloat topSpeed;
    zloat targetHeading;

private:
    // Steps around what the walker touches and away from the edges; true when it did.
    bool FindAvoidHeading(zloat& heading);
};

} // namespace Vermora::Game
