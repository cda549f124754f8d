#include "tests/game/objects/SampleCreatures.h"

namespace Vermora::Game::Testing {

namespace {

zloat Value(int32_t n)
{
    return ZloatFromInt(n);
}

} // namespace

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

void SampleWalker::Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward,
    zloat mouthSideways)
{
    StartSwallow(eater, eaterHeading, swallowRate, mouthForward, mouthSideways);
}

} // namespace Vermora::Game::Testing
