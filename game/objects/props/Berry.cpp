/*
 * Grows a berry from nothing to its recorded size, then lets a BerryWobble drive the scale shown
 * by the view. Once the berry is in a mouth, Food's tick takes over and both stop. Eaten starts
 * the swallowing and then announces it with an event.
 */
#include "game/objects/props/Berry.h"

#include "engine/base/StreamWriter.h"
#include "game/ObjectFactory.h"
#include "game/objects/base/StateWriting.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero;
constexpr zloat One = ZloatFromInt(1);
constexpr zloat BaseSize = ZloatFromInt(160);
constexpr zloat MinSize = 0.0001_z;
constexpr zloat MaxSize = ZloatFromInt(100);
constexpr zloat GrowRate = zloat::FromBits(0x3ECCCCCD); // 0.4 per second

// The corrected copy is made before the base constructor runs, so Food is built with the right
// kind and heading.
ObjectParams BerryParams(const ObjectParams& params)
{
    ObjectParams berry = params;
    berry.kind = BERRY;
    berry.direction = Zero;
    return berry;
}

} // namespace

Berry::Berry(const ObjectParams& params, IObjectService* owner)
    : Food(BerryParams(params), owner, BaseSize, BaseSize, MinSize, MaxSize), targetSize(params.size)
{
    // targetSize already holds the recorded size, so the shown one can start from the bottom.
    Object::SetSize(Zero);
}

bool Berry::Tick(zloat dt)
{
    if (inMouth)
        return Food::Tick(dt);
    if (growProgress < One)
    {
        growProgress = growProgress + GrowRate * dt;
        if (One < growProgress)
            growProgress = One;
        // The easing makes growth quick at first: at progress 0.5 the berry has 0.75 of its target
        // size.
        SetSize(EaseOutQuad(growProgress) * targetSize);
    }
    else
    {
        // The wobble changes only the shown scale and leaves the size itself alone.
        wobble.Update(dt);
        shownWobble = wobble.GetValue();
    }
    return alive;
}

void Berry::Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways)
{
    StartSwallow(eater, eaterHeading, swallowRate, mouthForward, mouthSideways);
    SendEvent("eaten", eater);
}

void Berry::WriteState(Corvane::StreamWriter& writer) const
{
    Food::WriteState(writer);
    WriteZloat(writer, growProgress);
    WriteZloat(writer, targetSize);
    wobble.WriteState(writer);
    WriteZloat(writer, shownWobble);
    writer.WriteShortly64(uint64_t(uint32_t(type)));
}

void Berry::Register(ObjectFactory& factory)
{
    factory.RegisterObject(BERRY,
                           [](const ObjectParams& params, IObjectService& owner, Object*) -> Object*
                           { return new Berry(params, &owner); });
    // The cast relies on every object of kind BERRY being a Berry, as the builder above makes
    // them. Type 1 gives colour 4, any other type 7.
    factory.RegisterSplashColor(BERRY, [](const Object& object)
                                { return static_cast<const Berry&>(object).GetType() == 1 ? 4 : 7; });
}

} // namespace Vermora::Game
