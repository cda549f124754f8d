/*
 * Keeps a humidifier on one of the facings that SnapFacing yields, with an anchor that follows it.
 * SetDirection stores the snapped facing, copies its direction over the object's own and moves the
 * anchor, so the three agree after each call. Tick advances the third timer. The written record
 * holds the timers in first, second, third order and ends with the orientation.
 */
#include "game/objects/devices/FloorHumidifier.h"

#include "engine/base/StreamWriter.h"
#include "game/IObjectService.h"
#include "game/ObjectFactory.h"
#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat BoundsBaseSize = ZloatFromInt(155);
constexpr zloat DisplayBaseSize = ZloatFromInt(940);
constexpr zloat MinSize = 0.3_z;
constexpr zloat MaxSize = 0.7_z;
constexpr zloat Reach = ZloatFromInt(100);
constexpr zloat AnchorDisplayBaseSize = ZloatFromInt(400);
constexpr zloat FirstPeriod = ZloatFromInt(6);
constexpr zloat FirstSpread = 0.8_z;
constexpr zloat SecondPeriod = zloat::FromBits(0x3CF5C28F); // 0.03 s

} // namespace

FloorHumidifier::FloorHumidifier(const ObjectParams& params, IObjectService* owner)
    : Object(params, owner, BoundsBaseSize, DisplayBaseSize, MinSize, MaxSize)
{
    reach = Reach;
    anchor.Adopt(new Anchor<FloorHumidifier>(*this, owner, AnchorDisplayBaseSize), owner);
    // Must follow the adoption of the anchor, since SetDirection places the anchor only when there
    // is one. It also replaces the raw direction with a snapped one.
    SetDirection(direction);
    // Random is drawn before Jitter; swapping the two starts would hand out different periods from
    // the same random sequence.
    thirdTimer.Start(ZloatFromInt(owner->Random(8) + 4), true);
    firstTimer.Start(owner->Jitter(FirstPeriod, FirstSpread));
    secondTimer.Start(SecondPeriod, true);
}

void FloorHumidifier::Register(ObjectFactory& factory)
{
    factory.RegisterObject(FLOORHUMIDIFIER,
                           [](const ObjectParams& params, IObjectService& owner, Object*) -> Object*
                           { return new FloorHumidifier(params, &owner); });
}

bool FloorHumidifier::Tick(zloat dt)
{
    thirdTimer.Update(dt);
    return true;
}

void FloorHumidifier::SetDirection(zloat d)
{
    facing = SnapFacing(d);
    direction = facing.direction;
    if (Anchor<FloorHumidifier>* mark = anchor.Get())
        PlaceAnchor(*mark, *this, facing);
}

void FloorHumidifier::OnRemove()
{
    anchor.Remove(owner);
}

void FloorHumidifier::WriteState(Corvane::StreamWriter& writer) const
{
    Object::WriteState(writer);
    firstTimer.WriteState(writer);
    secondTimer.WriteState(writer);
    thirdTimer.WriteState(writer);
    // Three flags and an integer that nothing sets, kept in the record as 0.
    WriteFlag(writer, false);
    WriteFlag(writer, false);
    WriteFlag(writer, false);
    writer.WriteShortly(0);
    writer.WriteShortly(uint32_t(facing.orientation));
}

} // namespace Vermora::Game
