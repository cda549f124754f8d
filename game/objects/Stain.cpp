/*
 * Provides a passive mark that does nothing as time passes and carries a variation, a colour flag
 * and a brightness in its state.
 */
#include "game/objects/Stain.h"

#include "game/objects/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat BaseSize = ZloatFromInt(256);
constexpr zloat MinSize = zloat::FromBits(0x3F19999A); // 0.6
constexpr zloat MaxSize = zloat::FromBits(0x40200000); // 2.5

} // namespace

Stain::Stain(const ObjectParams& params, IObjectService* owner, int32_t variation, bool coloured)
    : Object(params, owner, BaseSize, BaseSize, MinSize, MaxSize), coloured(coloured), variation(variation)
{
    // The worm's can-eat test turns down objects that are not exposed.
    exposed = false;
}

bool Stain::Tick(zloat)
{
    return true;
}

void Stain::WriteState(Corvane::StreamWriter& writer) const
{
    // The base record comes first, then the stain's three fields.
    Object::WriteState(writer);
    WriteZloat(writer, brightness);
    WriteFlag(writer, coloured);
    WriteInt32(writer, variation);
}

} // namespace Vermora::Game
