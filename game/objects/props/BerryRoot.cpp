/*
 * Runs a plant through sprouting, bearing and withering, with one progress value that climbs to 1
 * and later falls back. The berry is a separate object made through the owner and followed by a
 * watcher; its disappearance starts the withering. An editing plant skips the sprouting and is
 * built complete, berry included.
 */
#include "game/objects/props/BerryRoot.h"

#include "engine/base/StreamWriter.h"
#include "game/IObjectService.h"
#include "game/objects/props/Berry.h"
#include "game/objects/base/StateWriting.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero;
constexpr zloat One = ZloatFromInt(1);
constexpr zloat Half = zloat::FromBits(0x3F000000);
constexpr zloat BaseSize = ZloatFromInt(210);
constexpr zloat MinSize = 0.0001_z;
constexpr zloat MaxSize = ZloatFromInt(100);
constexpr zloat BerryShare = zloat::FromBits(0x3F333333); // 0.7 of the root's size
constexpr zloat SproutRate = zloat::FromBits(0x3ECCCCCD); // 0.4 per second
constexpr zloat WitherRate = zloat::FromBits(0x3D4CCCCD); // 0.05 per second

} // namespace

BerryRoot::BerryRoot(const ObjectParams& params, IObjectService* owner, bool editing, int32_t black)
    : Object(params, owner, BaseSize, BaseSize, MinSize, MaxSize), growing(!editing), berryMade(editing),
      targetSize(size), progress(editing ? One : Zero), editing(editing), black(black)
{
    exposed = false;
    if (editing)
    {
        MakeBerry();
        // A new berry starts at size 0, so it is given its full size here to match the finished
        // plant.
        if (Object* made = GetBerry())
            made->SetSize(size * BerryShare);
    }
    else
    {
        Object::SetSize(Zero);
    }
}

// Returns null before the berry is made, after its object is gone and once it counts as eaten.
// Tick and OnRemove both rely on the last case: withering starts, and a berry already taken is not
// removed with the root.
Object* BerryRoot::GetBerry() const
{
    if (!berry || !berry->object)
        return nullptr;
    auto* food = static_cast<Food*>(berry->object);
    return food->IsEaten() ? nullptr : food;
}

void BerryRoot::MakeBerry()
{
    // The record uses the final root size, not the half-grown one: a target of 1 gives a berry of
    // 0.7.
    ObjectParams record(BERRY, x, y, targetSize * BerryShare, Zero, Zero);
    Object* made = owner->CreateObject(record, this);
    static_cast<Berry*>(made)->SetType(black);
    berry = made->GetWatcher();
    berryMade = true;
}

void BerryRoot::ShowProgress()
{
    // The base setter is called directly, so growing and withering bypass the override that
    // resizes the berry.
    Object::SetSize(EaseOutQuad(progress) * targetSize);
}

bool BerryRoot::Tick(zloat dt)
{
    if (growing)
    {
        if (progress < One)
        {
            progress = progress + SproutRate * dt;
            // A sum landing exactly on 1 also ends the sprouting.
            if (One <= progress)
            {
                progress = One;
                growing = false;
            }
        }
        ShowProgress();
        // This comes after the progress step, so even one long tick that jumps to 1 still makes
        // the berry. berryMade keeps it to a single one.
        if (!berryMade && Half < progress)
            MakeBerry();
        return alive;
    }
    if (GetBerry())
        return alive;
    // Reached only when fully sprouted and without a berry. Because of the easing the plant
    // shrinks slowly at first: at progress 0.5 it still shows 0.75 of its size.
    progress = progress - WitherRate * dt;
    if (progress < Zero)
        return false;
    ShowProgress();
    return alive;
}

void BerryRoot::SetSize(zloat value)
{
    Object::SetSize(value);
    if (editing)
        if (Object* made = GetBerry())
            made->SetSize(size * BerryShare);
}

void BerryRoot::OnRemove()
{
    if (Object* made = GetBerry())
        owner->RemoveObject(made);
}

void BerryRoot::WriteState(Corvane::StreamWriter& writer) const
{
    Object::WriteState(writer);
    WriteFlag(writer, growing);
    WriteFlag(writer, berryMade);
    WriteZloat(writer, targetSize);
    WriteZloat(writer, progress);
    WriteFlag(writer, editing);
    writer.WriteShortly64(uint64_t(uint32_t(black)));
}

} // namespace Vermora::Game
