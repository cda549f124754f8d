/*
 * Flies a droplet from its start point along its heading and leaves a puddle at the end. Each
 * position is worked out afresh from the start point and the phase, so no error builds up over the
 * ticks.
 */
#include "game/objects/props/Drop.h"

#include "engine/base/StreamWriter.h"
#include "game/IObjectService.h"
#include "game/ObjectFactory.h"
#include "game/objects/base/StateWriting.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat One = ZloatFromInt(1);
constexpr zloat BaseSize = ZloatFromInt(35);
constexpr zloat MinSize = 0.0001_z;
constexpr zloat MaxSize = ZloatFromInt(100);
constexpr zloat DistancePerSize = ZloatFromInt(320);
constexpr zloat FlightRate = zloat::FromBits(0x40200000); // 2.5 per second
constexpr zloat ArcHeight = ZloatFromInt(30);

} // namespace

Drop::Drop(const ObjectParams& params, IObjectService* owner, int32_t colour)
    : Object(params, owner, BaseSize, BaseSize, MinSize, MaxSize), colour(colour), startX(params.x), startY(params.y),
      distance(DistancePerSize * params.size)
{
    exposed = false;
}

void Drop::Register(ObjectFactory& factory)
{
    factory.RegisterDrop([](const ObjectParams& params, IObjectService& owner, int32_t colour) -> Object*
                         { return new Drop(params, &owner, colour); });
}

bool Drop::Tick(zloat dt)
{
    phase = phase + FlightRate * dt;
    if (One <= phase)
    {
        // The landing tick returns before moving, so the puddle gets the position set by the tick
        // before. It is asked for as a splash with no linked objects.
        owner->SpawnPuddle(x, y, size, colour, true, nullptr, nullptr);
        return false;
    }
    zloat e = EaseOutQuad(phase);
    // With size 0.5 the distance is 160; at phase 0.5 the easing gives 0.75, so the drop is 120
    // units out.
    x = startX + (ZloatCos(direction) * distance) * e;
    y = startY + (ZloatSin(direction) * distance) * e;
    // Height follows the plain phase, not the eased one used for the ground distance.
    elevation = Hump(phase) * ArcHeight;
    return true;
}

void Drop::WriteState(Corvane::StreamWriter& writer) const
{
    Object::WriteState(writer);
    writer.WriteShortly(uint32_t(colour));
    for (zloat value : {startX, startY, phase, distance, spare})
        WriteZloat(writer, value);
}

zloat Drop::GetWetness() const { return One - phase * 0.5_z; }

} // namespace Vermora::Game
