/*
 * Builds the trees and keeps an anchor at an offset that scales with the tree. The owner adopts
 * the anchor while the tree holds only a watcher, so each later use checks that the anchor still
 * exists. CreateTree picks the class by type number.
 */
#include "game/objects/devices/Tree.h"

#include "game/IObjectService.h"
#include "game/objects/devices/LiveTree.h"
#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat BoundsBaseSize = ZloatFromInt(85);
constexpr zloat MinSize = 0.2_z;
constexpr zloat MaxSize = 1.3_z;
constexpr zloat Reach = ZloatFromInt(150);
constexpr zloat AnchorBearing = ZloatPi * zloat::FromBits(0x3F400000); // pi x 0.75

} // namespace

Tree::Tree(const ObjectParams& params, IObjectService* owner, bool inPot, int32_t type, zloat displayBaseSize,
           zloat anchorDisplayBaseSize, zloat anchorDistance)
    : Stand(params, owner, BoundsBaseSize, displayBaseSize, MinSize, MaxSize), type(type), inPot(inPot),
      anchorDistance(anchorDistance)
{
    flags |= FlagStand;
    reach = Reach;
    auto* made = new Anchor<Tree>(*this, owner, anchorDisplayBaseSize);
    // Placed before it is adopted, so it is filed where it stays.
    PlaceAnchor(*made);
    anchor = made->GetWatcher();
    owner->AdoptObject(made);
}

bool Tree::Tick(zloat)
{
    return true;
}

void Tree::SetSize(zloat s)
{
    // The size is stored first, because PlaceAnchor works from the stored size.
    Stand::SetSize(s);
    if (anchor && anchor->object)
        PlaceAnchor(*anchor->object);
}

void Tree::PlaceAnchor(Object& made)
{
    made.SetSize(size);
    // The bearing of 0.75 pi has a negative cosine and a positive sine: with distance 250 and size
    // 1 the anchor goes about 177 units down in x and 177 up in y.
    made.MoveTo(x + (ZloatCos(AnchorBearing) * anchorDistance) * size,
                y + (ZloatSin(AnchorBearing) * anchorDistance) * size);
}

void Tree::SetDirection(zloat) {}

void Tree::SetSpeed(zloat) {}

void Tree::OnRemove()
{
    if (anchor && anchor->object)
        owner->RemoveObject(anchor->object);
    // Dropping the watcher makes later calls of SetSize and WriteState skip the anchor.
    anchor.reset();
}

// The anchor's part is written by a qualified call to Object::WriteState, so an override in the
// anchor's class is bypassed.
void Tree::WriteState(Corvane::StreamWriter& writer) const
{
    Object::WriteState(writer);
    WriteByte(writer, uint8_t(type));
    WriteFlag(writer, inPot);
    // A removed tree has forgotten its anchor and writes no anchor record.
    if (anchor && anchor->object)
        anchor->object->Object::WriteState(writer);
}

// Does nothing for a dry tree; LiveTree overrides it to start the swings.
void Tree::Touch(Object&, zloat) {}

DryTree1::DryTree1(const ObjectParams& params, IObjectService* owner, bool inPot)
    : Tree(params, owner, inPot, 0, ZloatFromInt(710), ZloatFromInt(670), ZloatFromInt(250))
{
}

DryTree2::DryTree2(const ObjectParams& params, IObjectService* owner, bool inPot)
    : Tree(params, owner, inPot, 1, ZloatFromInt(700), ZloatFromInt(770), ZloatFromInt(400))
{
}

DryTree3::DryTree3(const ObjectParams& params, IObjectService* owner, bool inPot)
    : Tree(params, owner, inPot, 2, ZloatFromInt(660), ZloatFromInt(690), ZloatFromInt(300))
{
}

// The case numbers must match the type each constructor passes to its base, since that number is
// what WriteState stores. The tree's constructor has already handed the anchor to the owner when
// this returns.
Tree* CreateTree(int32_t type, const ObjectParams& params, IObjectService* owner, bool inPot)
{
    switch (type)
    {
    case 0:
        return new DryTree1(params, owner, inPot);
    case 1:
        return new DryTree2(params, owner, inPot);
    case 2:
        return new DryTree3(params, owner, inPot);
    case 3:
        return new LiveTree1(params, owner, inPot);
    case 4:
        return new LiveTree2(params, owner, inPot);
    case 5:
        return new LiveTree3(params, owner, inPot);
    default:
        return nullptr;
    }
}

} // namespace Vermora::Game
