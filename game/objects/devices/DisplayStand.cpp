/*
 * Keeps one anchor beside a display's support, at an offset that depends on the side and scales
 * with the size. The constructor adopts the anchor without positioning it, since the side is still
 * at its default then. PlaceAnchor therefore has to run once side, position and size are set, and
 * again after a change to one of them. Tick changes nothing and Touch is empty.
 */
#include "game/objects/devices/DisplayStand.h"

#include "common/Exception.h"
#include "engine/base/StreamWriter.h"
#include "game/ObjectFactory.h"
#include "game/objects/devices/Display.h"
#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat BaseSize = ZloatFromInt(175);
constexpr zloat MinSize = 0.0001_z;
constexpr zloat MaxSize = ZloatFromInt(100);
constexpr zloat Reach = ZloatFromInt(65);
constexpr zloat AnchorDisplayBaseSize = ZloatFromInt(750);
constexpr zloat AnchorDistance = ZloatFromInt(285);
constexpr zloat SideBAngle = ZloatPi * zloat::FromBits(0x3EE66667); // 0.45
constexpr zloat SideAAngle = ZloatPi * 1.05_z;

} // namespace

DisplayStand::DisplayStand(const ObjectParams& params, IObjectService* owner, Display& display)
    : Stand(params, owner, BaseSize, BaseSize, MinSize, MaxSize), display(display)
{
    flags |= FlagStand;
    reach = Reach;
    anchor.Adopt(new Anchor<DisplayStand>(*this, owner, AnchorDisplayBaseSize), owner);
}

void DisplayStand::Register(ObjectFactory& factory)
{
    factory.RegisterObject(DISPLAYSTAND,
                           [](const ObjectParams& params, IObjectService& owner, Object* linked) -> Object*
                           {
                               // The cast gives null both for a missing linked object and for one
                               // of another type, so either case throws before a stand exists.
                               auto* display = dynamic_cast<Display*>(linked);
                               if (!display)
                                   throw Common::Exception(
                                       "CreateObject: a DISPLAYSTAND needs its display as the linked object");
                               return new DisplayStand(params, &owner, *display);
                           });
}

bool DisplayStand::Tick(zloat)
{
    return true;
}

void DisplayStand::OnRemove()
{
    anchor.Remove(owner);
}

void DisplayStand::WriteState(Corvane::StreamWriter& writer) const
{
    Object::WriteState(writer);
    WriteFlag(writer, side);
}

void DisplayStand::Touch(Object&, zloat) {}

void DisplayStand::PlaceAnchor()
{
    Anchor<DisplayStand>* mark = anchor.Get();
    if (!mark)
        return;
    // At size 1 side B uses 81 degrees, about (+45, +281) from the stand's position, and side A
    // 189 degrees, about (-281, -45).
    zloat a = side ? SideBAngle : SideAAngle;
    mark->SetSize(size);
    mark->MoveTo(x + (ZloatCos(a) * AnchorDistance) * size, y + (ZloatSin(a) * AnchorDistance) * size);
}

} // namespace Vermora::Game
