/*
 * Draws an object into an eater's mouth while shrinking it. StartSwallow records the food's place,
 * size and heading relative to the eater; AdvanceSwallow rebuilds them from those records and the
 * eater's current pose, so the food follows a moving eater. Tick reports the food dead once its
 * size is gone, unless LetGo ended the swallow.
 */
#include "game/objects/base/Food.h"

#include "common/Log.h"
#include "game/objects/base/StateWriting.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero = zloat::FromBits(0);
constexpr zloat One = ZloatFromInt(1);
constexpr zloat Five = ZloatFromInt(5);
constexpr zloat Ten = ZloatFromInt(10);
constexpr zloat TwoPi = ZloatPi * ZloatFromInt(2);
constexpr zloat SmallestSize = 0.0001_z;

struct MouthPoint
{
    zloat x;
    zloat y;
};

MouthPoint FindMouth(const Object& eater, zloat heading, zloat forward, zloat sideways)
{
    // sin(heading + pi / 2) equals cos(heading). At heading 0, forward 10 and sideways 2 the mouth
    // lies at x + 10, y + 2.
    zloat c = ZloatSin(heading + ZloatHalfPi);
    zloat s = ZloatSin(heading);
    return {(eater.GetX() + forward * c) - sideways * s, (eater.GetY() + forward * s) + sideways * c};
}

} // namespace

Food::Food(const ObjectParams& params, IObjectService* owner, zloat boundsBaseSize, zloat displayBaseSize,
           zloat minSize, zloat maxSize)
    : Object(params, owner, boundsBaseSize, displayBaseSize, minSize, maxSize)
{
    flags |= FlagEdible;
}

bool Food::Tick(zloat)
{
    if (!alive)
        return false;
    // Size is tested only in a mouth, so a food let go when nearly gone stays alive.
    if (!inMouth)
        return true;
    alive = SmallestSize < size;
    return alive;
}

void Food::WriteState(Corvane::StreamWriter& writer) const
{
    Object::WriteState(writer);
    WriteFlag(writer, eaten);
    WriteFlag(writer, inMouth);
    for (zloat value : {relativeAngle, relativeDistance, startSize, relativeHeading, swallowRate, mouthForward,
                        mouthSideways, progress})
        WriteZloat(writer, value);
}

void Food::StartSwallow(const Object* eater, zloat eaterHeading, zloat rate, zloat forward, zloat sideways)
{
    swallowRate = rate;
    mouthForward = forward;
    mouthSideways = sideways;
    eaten = true;
    inMouth = true;
    exposed = false;
    progress = Zero;
    // Without an eater there is no mouth to measure from, so startSize and the relative fields
    // keep their former values.
    if (!eater)
    {
        LogMessage("Debug object swallowing by user");
        return;
    }
    MouthPoint mouth = FindMouth(*eater, eaterHeading, forward, sideways);
    relativeAngle = AngleDelta(Angle(x, y, mouth.x, mouth.y), eaterHeading);
    // Folds the bearing so that the pull swings the short way round: 1.5 pi becomes -0.5 pi.
    if (ZloatPi < relativeAngle)
        relativeAngle = relativeAngle - TwoPi;
    relativeDistance = Distance(x, y, mouth.x, mouth.y);
    // A swallow that is started again shrinks from the size left over, not from the original one.
    startSize = size;
    relativeHeading = direction - eaterHeading;
}

void Food::AdvanceSwallow(const Object& eater, zloat eaterHeading, zloat dt)
{
    progress = progress + swallowRate * dt;
    if (One < progress)
        progress = One;
    StoreSize(startSize - startSize * progress);
    MouthPoint mouth = FindMouth(eater, eaterHeading, mouthForward, mouthSideways);
    // k falls from 1 to 0 over the first sixth of the progress: 0.1 gives 1 - 0.6 = 0.4. After
    // that the food stays at the mouth point while it goes on shrinking.
    zloat k = One - (progress + Five * progress);
    if (k < Zero)
        k = Zero;
    zloat a = relativeAngle * ((k * k) * (k * k));
    zloat turned = eaterHeading + a;
    x = mouth.x + (ZloatCos(turned) * relativeDistance) * k;
    y = mouth.y + (ZloatSin(turned) * relativeDistance) * k;
    direction = (eaterHeading + relativeHeading) + (relativeAngle - a);
}

void Food::LetGo()
{
    inMouth = false;
    exposed = true;
}

zloat Food::GetMass() const
{
    // Uses the current size, so the mass falls during a swallow: base 40 gives 4 at size 1 and 2
    // at size 0.5.
    return boundsBaseSize * size / Ten;
}

} // namespace Vermora::Game
