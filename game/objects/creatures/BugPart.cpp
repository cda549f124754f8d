/*
 * Holds a part at a fixed share of its bug's size, ahead of or behind the centre. The bug is
 * reached through a watcher, since the part can outlive it.
 */
#include "game/objects/creatures/BugPart.h"

#include "game/objects/creatures/Bug.h"
#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat ShrinkRate = 0.003_z;

} // namespace

BugPart::BugPart(const ObjectParams& params, IObjectService* owner, zloat boundsBaseSize, zloat displayBaseSize,
                 zloat minSize, zloat maxSize, Bug* bug, bool ahead, zloat offset)
    : Food(params, owner, boundsBaseSize, displayBaseSize, minSize, maxSize), bug(bug ? bug->GetWatcher() : nullptr),
      ahead(ahead), offset(offset)
{
}

void BugPart::WriteState(Corvane::StreamWriter& writer) const
{
    Food::WriteState(writer);
    WriteZloat(writer, offset);
}

Bug* BugPart::GetBug() const
{
    return bug && bug->object ? static_cast<Bug*>(bug->object) : nullptr;
}

bool BugPart::Follow(zloat dt)
{
    // Once dead or in a mouth, the part stops following and Food takes over.
    if (!alive || inMouth)
        return Food::Tick(dt);
    // A part without a bug stays where it is.
    if (Bug* owned = GetBug())
        PlaceAt(*owned, offset);
    return alive;
}

void BugPart::PlaceAt(const Bug& owned, zloat share)
{
    zloat h = owned.GetDirection();
    // With base size 100, size 0.5 and share 0.35, the part lies 17.5 units from the centre.
    zloat scaled = owned.GetBoundsBaseSize() * owned.GetSize();
    zloat dx = ZloatCos(h) * scaled * share;
    zloat dy = ZloatSin(h) * scaled * share;
    direction = h;
    if (ahead)
        MoveTo(owned.GetX() + dx, owned.GetY() + dy);
    else
        MoveTo(owned.GetX() - dx, owned.GetY() - dy);
}

void BugPart::ShrinkTo(zloat remnant, zloat dt)
{
    if (!(remnant < size))
        return;
    zloat shrunk = size - ShrinkRate * dt;
    // Stops at the remnant: from 0.401 toward 0.4, one second would give 0.398, so 0.4 is set.
    SetSize(remnant < shrunk ? shrunk : remnant);
}

} // namespace Vermora::Game
