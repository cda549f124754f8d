#pragma once

#include "game/Object.h"

namespace Vermora::Game
{

// Anything an eater can swallow: it is pulled into the eater's mouth and shrinks to nothing.
class Food : public Object
{
public:
    Food(const ObjectParams& params, IObjectService* owner, zloat boundsBaseSize, zloat displayBaseSize, zloat minSize,
         zloat maxSize);

    // False once dead; a food in a mouth dies on the tick after its size reached 0.
    bool Tick(zloat dt) override;
    // The food record: the object record, then the swallow state.
    void WriteState(Corvane::StreamWriter& writer) const override = 0;

    // Starts the swallow (StartSwallow) and sends the food's events. eater may be null.
    virtual void Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward,
                       zloat mouthSideways) = 0;
    // One tick of the swallow, called by the eater for each object in its mouth.
    virtual void AdvanceSwallow(const Object& eater, zloat eaterHeading, zloat dt);

    // The eater let go before the end: the food keeps its size and eaten flag and can be
    // eaten again.
    void LetGo();
    // Starts the pull into the eater's mouth, or starts it again for a new eater.
    void StartSwallow(const Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward,
                      zloat mouthSideways);
    // Bounds base size x size / 10, the unit of eaten amounts.
    zloat GetMass() const;

    bool IsEaten() const { return eaten; }
    bool IsInMouth() const { return inMouth; }
    zloat GetProgress() const { return progress; }

protected:
    bool eaten = false; // never cleared once set
    bool inMouth = false;
    zloat relativeAngle; // bearing from the mouth, against the eater's heading, in (-pi, pi]
    zloat relativeDistance;
    zloat startSize;
    zloat relativeHeading;
    zloat swallowRate; // progress per second
    zloat mouthForward;
    zloat mouthSideways;
    zloat progress; // 0 at the start of the swallow, 1 when swallowed
};

} // namespace Vermora::Game
