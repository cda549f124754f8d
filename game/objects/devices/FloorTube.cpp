/*
 * Reduces a direction to one of two axes and keeps the vertical flag and the direction in step,
 * since SetDirection writes both. The constructor calls it too, so an unsnapped direction from the
 * params does not survive construction.
 */
#include "game/objects/devices/FloorTube.h"

#include "engine/base/StreamWriter.h"
#include "game/ObjectFactory.h"
#include "game/objects/base/Facing.h"
#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat BaseSize = ZloatFromInt(500);
constexpr zloat MinSize = 0.1_z;
constexpr zloat MaxSize = ZloatFromInt(2);

} // namespace

FloorTube::FloorTube(const ObjectParams& params, IObjectService* owner, bool rusty)
    : Object(params, owner, BaseSize, BaseSize, MinSize, MaxSize), rusty(rusty)
{
    exposed = false;
    SetDirection(params.direction);
}

void FloorTube::Register(ObjectFactory& factory)
{
    factory.RegisterObject(FLOORTUBE,
                           [](const ObjectParams& params, IObjectService& owner, Object*) -> Object*
                           { return new FloorTube(params, &owner, false); });
}

bool FloorTube::Tick(zloat)
{
    return true;
}

void FloorTube::SetDirection(zloat d)
{
    int32_t orientation = SnapFacing(d).orientation;
    // Orientations 0 and 1 both count as vertical and give pi / 2; the others give 0, so a tube
    // has no front or back end.
    vertical = orientation == 1 || orientation == 0;
    direction = vertical ? ZloatPi / ZloatFromInt(2) : zloat();
}

void FloorTube::WriteState(Corvane::StreamWriter& writer) const
{
    Object::WriteState(writer);
    WriteFlag(writer, rusty);
    WriteFlag(writer, vertical);
}

} // namespace Vermora::Game
