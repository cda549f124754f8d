/*
 * Gives a floor mark its fixed base size and size limits. Tick ignores the time step and answers
 * true, so the mark does not end itself; WriteState puts brightness, colour flag and variation
 * after the base object's record, in that order.
 */
#include "game/objects/props/Stain.h"

#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat BaseSize = ZloatFromInt(256);
constexpr zloat MinSize = 0.6_z;
constexpr zloat MaxSize = 2.5_z;

} // namespace

Stain::Stain(const ObjectParams& params, IObjectService* owner, int32_t variation, bool coloured)
    : Object(params, owner, BaseSize, BaseSize, MinSize, MaxSize), coloured(coloured), variation(variation)
{
    exposed = false;
}

bool Stain::Tick(zloat)
{
    return true;
}

void Stain::WriteState(Corvane::StreamWriter& writer) const
{
    Object::WriteState(writer);
    WriteZloat(writer, brightness);
    WriteFlag(writer, coloured);
    WriteInt32(writer, variation);
}

} // namespace Vermora::Game
