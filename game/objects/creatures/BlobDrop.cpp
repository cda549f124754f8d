/*
 * Adds a short pop-in to ordinary food: Tick advances it and then hands over to Food, and Eaten
 * starts the swallow before it announces the event.
 */
#include "game/objects/creatures/BlobDrop.h"

#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat BaseSize = ZloatFromInt(80);
constexpr zloat MinSize = 0.08_z;
constexpr zloat MaxSize = ZloatFromInt(3);
constexpr zloat PopInRate = ZloatFromInt(8);
constexpr zloat One = ZloatFromInt(1);

} // namespace

BlobDrop::BlobDrop(const ObjectParams& params, IObjectService* owner)
    : Food(params, owner, BaseSize, BaseSize, MinSize, MaxSize)
{
}

bool BlobDrop::Tick(zloat dt)
{
    if (popIn != One)
    {
        // The cut to exactly One is what ends the inequality test above: from 0.9, a tick of 0.05
        // s adds 0.4, and 1.3 becomes 1.
        popIn = popIn + PopInRate * dt;
        if (One < popIn)
            popIn = One;
    }
    return Food::Tick(dt);
}

void BlobDrop::WriteState(Corvane::StreamWriter& writer) const
{
    Food::WriteState(writer);
    WriteZloat(writer, popIn);
}

void BlobDrop::Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways)
{
    StartSwallow(eater, eaterHeading, swallowRate, mouthForward, mouthSideways);
    SendEvent("eaten", eater);
}

} // namespace Vermora::Game
