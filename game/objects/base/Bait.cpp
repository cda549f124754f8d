/*
 * Builds a motionless point at the origin with a null owner; ticking leaves it unchanged, and its
 * state is the object record plus one flag.
 */
#include "game/objects/base/Bait.h"

#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero = zloat::FromBits(0);

} // namespace

Bait::Bait() : Object(ObjectParams(BAIT, Zero, Zero, ZloatFromInt(1), Zero, Zero), nullptr, Zero, Zero, Zero, Zero) {}

bool Bait::Tick(zloat)
{
    return true;
}

void Bait::WriteState(Corvane::StreamWriter& writer) const
{
    Object::WriteState(writer);
    WriteFlag(writer, flag);
}

} // namespace Vermora::Game
