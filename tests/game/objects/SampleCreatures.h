#pragma once

#include "game/objects/base/Creature.h"
#include "game/objects/base/Flyer.h"
#include "game/objects/base/Jumper.h"
#include "game/objects/base/StraightWalkerAI.h"
#include "game/objects/base/Walker.h"

#include <string>
#include <vector>

namespace Vermora::Game::Testing
{

// A creature of bounds base size 100 and size range 0.1 to 2 that logs every input setter
// it gets as "SetInputN true|false" and starts its swallow as every food does.
class SampleCreature : public Creature
{
public:
    SampleCreature(const ObjectParams& params, IObjectService* owner, std::vector<std::string>* calls = nullptr);

    void WriteState(Corvane::StreamWriter& writer) const override;
    void Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways) override;

    void SetInput1(bool value) override;
    void SetInput2(bool value) override;
    void SetInput3(bool value) override;
    void SetInput4(bool value) override;
    void SetInput5(bool value) override;

    zloat GetRelativeAngle() const { return relativeAngle; }

private:
    void Log(int input, bool value);

    std::vector<std::string>* calls;
};

// A plain walker (bounds base size 100, size 0.1 to 1, turn rate 1, acceleration 100, top
// speed 50) that ticks as a walker and answers the food rule.
class SampleWalker : public Walker
{
public:
    SampleWalker(const ObjectParams& params, IObjectService* owner);

    void Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways) override;

    void SetBraking(bool value) { braking = value; }
};

// A sample walker driven by a StraightWalkerAI (turn time 0.4, walk time 1): it thinks
// before it walks and flees from whatever frightens it.
class RoamingWalker : public SampleWalker
{
public:
    RoamingWalker(const ObjectParams& params, IObjectService* owner);

    bool Tick(zloat dt) override;
    void Frighten(Object& source) override;
    void WriteState(Corvane::StreamWriter& writer) const override;

private:
    StraightWalkerAI ai;
};

// A jumper (bounds base size 100, size 0.1 to 1; jump length 100 + 100 per normalised size,
// height 50, rate 2 per second) that runs its jump instead of walking while in the air.
class SampleJumper : public Jumper
{
public:
    SampleJumper(const ObjectParams& params, IObjectService* owner);

    bool Tick(zloat dt) override;
    void Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways) override;
};

// A flyer (bounds base size 100, size 0.1 to 1; top altitude 80, flight acceleration 300,
// flight top speed 120, climb rate 10 per second, flight turn 0.2, turn period 0.5).
class SampleFlyer : public Flyer
{
public:
    SampleFlyer(const ObjectParams& params, IObjectService* owner);

    bool Tick(zloat dt) override;
    void Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways) override;
};

} // namespace Vermora::Game::Testing
