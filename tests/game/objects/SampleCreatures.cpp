/*
 * Derives small concrete classes from the creature bases, with fixed parameters, so that tests can
 * run base behaviour without a game creature's own rules. Being eaten starts a swallow in each of
 * them, and the jumper and flyer route a tick either to the ground update or to the airborne one.
 * The roaming walker adds a behaviour object that thinks, flees and is written along with it.
 */
#include "tests/game/objects/SampleCreatures.h"

namespace Vermora::Game::Testing
{

namespace
{

zloat Value(int32_t n)
{
    return ZloatFromInt(n);
}

} // namespace

// The call log may be null and is not owned; when given, it must outlive the creature, which keeps
// the bare pointer.
SampleCreature::SampleCreature(const ObjectParams& params, IObjectService* owner, std::vector<std::string>* calls)
    : Creature(params, owner, Value(100), Value(100), zloat::FromBits(0x3DCCCCCD), Value(2)), calls(calls)
{
}

void SampleCreature::WriteState(Corvane::StreamWriter& writer) const
{
    Creature::WriteState(writer);
}

void SampleCreature::Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward,
                           zloat mouthSideways)
{
    StartSwallow(eater, eaterHeading, swallowRate, mouthForward, mouthSideways);
    SendEvent("eaten", eater);
}

void SampleCreature::SetInput1(bool value)
{
    // Logging comes first, so the call is on record before the base acts on it.
    Log(1, value);
    Creature::SetInput1(value);
}

void SampleCreature::SetInput2(bool value)
{
    Log(2, value);
    Creature::SetInput2(value);
}

void SampleCreature::SetInput3(bool value)
{
    Log(3, value);
    Creature::SetInput3(value);
}

void SampleCreature::SetInput4(bool value)
{
    Log(4, value);
    Creature::SetInput4(value);
}

void SampleCreature::SetInput5(bool value)
{
    Log(5, value);
    Creature::SetInput5(value);
}

void SampleCreature::Log(int input, bool value)
{
    if (calls)
        calls->push_back("SetInput" + std::to_string(input) + (value ? " true" : " false"));
}

SampleWalker::SampleWalker(const ObjectParams& params, IObjectService* owner)
    : Walker(params, owner, Value(100), Value(100), zloat::FromBits(0x3DCCCCCD), Value(1), Value(1), Value(100),
             Value(50))
{
}

void SampleWalker::Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways)
{
    StartSwallow(eater, eaterHeading, swallowRate, mouthForward, mouthSideways);
}

// The owner is dereferenced here, so it must not be null.
RoamingWalker::RoamingWalker(const ObjectParams& params, IObjectService* owner)
    : SampleWalker(params, owner), ai(*this, *owner, zloat::FromBits(0x3ECCCCCD), Value(1))
{
}

bool RoamingWalker::Tick(zloat dt)
{
    // Thinking first lets a decision steer the walker in the same tick and not one tick late.
    ai.Think(dt);
    return SampleWalker::Tick(dt);
}

void RoamingWalker::Frighten(Object& source)
{
    SampleWalker::Frighten(source);
    ai.Flee(source);
}

void RoamingWalker::WriteState(Corvane::StreamWriter& writer) const
{
    // The walker's fields come before the behaviour's; swapping the calls would change the
    // record's layout.
    SampleWalker::WriteState(writer);
    ai.WriteState(writer);
}

SampleJumper::SampleJumper(const ObjectParams& params, IObjectService* owner)
    : Jumper(params, owner, Value(100), Value(100), zloat::FromBits(0x3DCCCCCD), Value(1), Value(1), Value(100),
             Value(50), Value(100), Value(100), Value(50), Value(2))
{
}

bool SampleJumper::Tick(zloat dt)
{
    // The state is read once, at the start. A jump that ends inside UpdateJump still finishes this
    // tick through Creature::Tick, and the ground path resumes with the next one.
    if (!IsJumping())
        return Jumper::Tick(dt);
    UpdateJump(dt);
    // Calling Creature::Tick directly leaves out the walker's and jumper's own ticks while the
    // jump does the moving.
    return Creature::Tick(dt);
}

void SampleJumper::Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways)
{
    StartSwallow(eater, eaterHeading, swallowRate, mouthForward, mouthSideways);
}

SampleFlyer::SampleFlyer(const ObjectParams& params, IObjectService* owner)
    : Flyer(params, owner, Value(100), Value(100), zloat::FromBits(0x3DCCCCCD), Value(1), Value(1), Value(100),
            Value(50), Value(80), Value(300), Value(120), Value(10), zloat::FromBits(0x3E4CCCCD),
            zloat::FromBits(0x3F000000), zloat::FromBits(0x3F000000))
{
}

bool SampleFlyer::Tick(zloat dt)
{
    // A take-off during Flyer::Tick gets its first UpdateFlight from here on the next tick,
    // because the choice is already made.
    if (!IsFlying())
        return Flyer::Tick(dt);
    UpdateFlight(dt);
    return Creature::Tick(dt);
}

void SampleFlyer::Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways)
{
    StartSwallow(eater, eaterHeading, swallowRate, mouthForward, mouthSideways);
}

} // namespace Vermora::Game::Testing
