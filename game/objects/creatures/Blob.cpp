/*
 * Runs a blob that catches smaller food by rising and dropping on it, carries the food inside, and
 * divides when full grown. mass is the size the blob is heading for: meals raise it, tearing and
 * births lower it, and UpdateSize moves size after it gradually. A tick outside a mouth thinks,
 * settles the lift, catches and advances food, then updates size, tail and gait before the walker
 * moves. Engulfed food is held through watchers, so food removed elsewhere shows up as null and is
 * dropped from the list.
 */
#include "game/objects/creatures/Blob.h"

#include "game/IObjectService.h"
#include "game/ObjectFactory.h"
#include "game/objects/creatures/BlobDrop.h"
#include "game/objects/base/StateWriting.h"
#include "game/objects/base/Steering.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormStomach.h"
#include "zloat/ZloatHelpers.h"

#include <string>

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero = zloat::FromBits(0);
constexpr zloat One = ZloatFromInt(1);
constexpr zloat Two = ZloatFromInt(2);
constexpr zloat BaseSize = ZloatFromInt(420);
constexpr zloat MinSize = 0.08_z;
constexpr zloat MaxSize = ZloatFromInt(1);
constexpr zloat TurnRate = ZloatFromInt(2);
constexpr zloat Acceleration = ZloatFromInt(220);
constexpr zloat TopSpeed = ZloatFromInt(150);
constexpr zloat SearchRadius = ZloatFromInt(300);
constexpr zloat Half = zloat::FromBits(0x3F000000);
constexpr zloat Tenth = 0.1_z;
constexpr zloat DivisionThreshold = 0.6_z;
constexpr zloat LowestThreshold = 0.25_z;
constexpr zloat ThresholdStep = 0.07_z;
constexpr zloat OffspringMass = 0.3_z;
constexpr zloat ThirtyPercent = 0.3_z;
constexpr zloat SeventyPercent = 0.7_z;
constexpr zloat DropRate = ZloatFromInt(15);
constexpr zloat InsideShare = 0.7_z;
constexpr zloat OffsetShare = 0.36_z;
constexpr zloat MealShare = 0.005_z;
constexpr zloat TearShare = 0.4_z;
constexpr zloat OffspringCost = 0.2_z;
constexpr zloat OffspringShare = 0.55_z;
constexpr zloat DivisionPeriod = 1.5_z;
constexpr zloat GrowRate = 0.03_z;
constexpr zloat ShrinkRate = 0.09_z;
constexpr zloat TailDamping = 0.95_z;
constexpr zloat TailWalkDamping = 0.8_z;
constexpr zloat WobbleRate = 0.5_z;
constexpr zloat BirthRate = 0.75_z;
constexpr zloat CreepTurn = 0.5_z;
constexpr zloat MoveShare = 1.3_z;
constexpr zloat TrailPeriod = 0.5_z;
constexpr zloat TrailSpread = 0.2_z;
constexpr zloat TrailSize = 1.1_z;
constexpr zloat TearPeriod = 0.3_z;
constexpr zloat TearDropSize = 1.5_z;
constexpr zloat TearDropDistance = 1.7_z;
constexpr zloat TearSpread = 0.2_z;
constexpr int32_t SlimeColour = 6;
constexpr int32_t MostBlobs = 8;

} // namespace

// mass starts equal to size, so a new blob neither grows nor shrinks until something changes its
// mass. An offspring's birthGrowth starts at 0 and reaches 1 after about 1.33 s; other blobs start
// at 1.
Blob::Blob(const ObjectParams& params, IObjectService* owner, bool player, bool offspring)
    : Walker(params, owner, BaseSize, BaseSize, MinSize, MaxSize, TurnRate, Acceleration, TopSpeed),
      ai(*this, *owner, SearchRadius, Half), bodyHeading(direction), mass(size), divisionThreshold(DivisionThreshold),
      birthGrowth(offspring ? Zero : One), tailX(x), tailY(y), offspring(offspring)
{
    if (player)
        flags |= FlagPlayerDriven;
    trailTimer.Start(TrailPeriod, true);
}

void Blob::Register(ObjectFactory& factory)
{
    factory.RegisterObject(BLOB,
                           [](const ObjectParams& params, IObjectService& owner, Object*) -> Object*
                           { return new Blob(params, &owner, false, false); });
    factory.RegisterObject(BLOBDROP,
                           [](const ObjectParams& params, IObjectService& owner, Object*) -> Object*
                           { return new BlobDrop(params, &owner); });
}

bool Blob::Tick(zloat dt)
{
    if (inMouth)
        return Food::Tick(dt);
    // A player's blob uses the AI only while aiEnabled holds, and any of the five inputs clears
    // it.
    if (!HasFlag(FlagPlayerDriven) || aiEnabled)
        ai.Think(dt);
    // Lift comes before Engulf, so the tick that ends the rise can already catch food in the
    // falling phase.
    UpdateLift(dt);
    Engulf();
    Digest(dt);
    // Offspring do not divide.
    if (!offspring)
        Divide(dt);
    UpdateSize(dt);
    UpdateTail(dt);
    // Creep sets braking, which the walker's tick below reads, so it has to run first.
    Creep(dt);
    LeaveSlime(dt);
    return Walker::Tick(dt);
}

void Blob::WriteState(Corvane::StreamWriter& writer) const
{
    Walker::WriteState(writer);
    ai.WriteState(writer);
    for (zloat value : {bodyHeading, liftShape, lift})
        WriteZloat(writer, value);
    WriteFlag(writer, rising);
    WriteFlag(writer, reproducing);
    WriteInt32(writer, offspringCount);
    // The list order fixes the record's layout, so a new field changes what follows it.
    for (zloat value :
         {squash, mass, divisionThreshold, birthGrowth, tailX, tailY, tailVelocityX, tailVelocityY, wobblePhase})
        WriteZloat(writer, value);
    WriteFlag(writer, aiEnabled);
    WriteFlag(writer, offspring);
    for (const Corvane::Timer* timer : {&moveTimer, &brakeTimer, &tearTimer, &trailTimer, &divisionTimer})
        timer->WriteState(writer);
}

void Blob::Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways)
{
    StartSwallow(eater, eaterHeading, swallowRate, mouthForward, mouthSideways);
    SendEvent("eaten", eater);
    // Once the blob is in a mouth, Tick returns before Digest, so nothing would advance or release
    // this food later.
    for (const auto& watcher : engulfed)
        if (watcher->object)
            static_cast<Food*>(watcher->object)->LetGo();
    engulfed.clear();
}

void Blob::Frighten(Object& threat)
{
    if (HasFlag(FlagPlayerDriven))
    {
        Walker::Frighten(threat);
        return;
    }
    // Only a threat of larger radius matters; one of equal radius is ignored. A player's blob
    // skips this test and the flight, but is still frightened.
    if (GetRadius() < threat.GetRadius())
    {
        ai.Flee(threat);
        Walker::Frighten(threat);
    }
}

void Blob::SetInput1(bool value)
{
    Walker::SetInput1(value);
    // Releasing an input turns the AI off just as pressing it does.
    TurnAIOff();
}

void Blob::SetInput2(bool value)
{
    Walker::SetInput2(value);
    TurnAIOff();
}

void Blob::SetInput3(bool value)
{
    Walker::SetInput3(value);
    TurnAIOff();
}

void Blob::SetInput4(bool value)
{
    Walker::SetInput4(value);
    TurnAIOff();
}

void Blob::SetInput5(bool value)
{
    Walker::SetInput5(value);
    TurnAIOff();
}

bool Blob::ShouldAvoid(Object& object)
{
    // Edible objects other than blobs are not avoided, since the blob has to walk over them to
    // catch them. Another blob is avoided when it is at least as large, so of two unequal blobs
    // only the smaller gives way.
    if (!object.HasFlag(FlagEdible))
        return true;
    return object.GetKind() == BLOB && size <= object.GetSize();
}

BlobDrop* Blob::TearDrop(Food& worm)
{
    // Null means the last tear was less than 0.3 s ago; UpdateSize advances this timer.
    if (tearTimer.IsRunning())
        return nullptr;
    tearTimer.Start(TearPeriod);
    // A worm mass of 10 costs the blob 10 x 0.4 x 0.005 = 0.02.
    mass = mass - worm.GetMass() * TearShare * MealShare;

    int32_t splashes = owner->Random(5) + 3;
    int32_t colour = owner->GetSplashColor(*this);
    for (int32_t i = 0; i < splashes; ++i)
    {
        // Draws per splash: angle, distance, size.
        zloat angle = owner->RandomAngle();
        zloat distance = owner->Jitter(worm.GetRadius() * TearSpread, Half);
        zloat dropSize = owner->Jitter(worm.GetSize(), TearSpread);
        owner->SpawnDrop(worm.GetX() + ZloatCos(angle) * distance, worm.GetY() + ZloatSin(angle) * distance, dropSize,
                         angle, colour);
    }

    zloat dropSize = owner->Jitter(worm.GetSize() * TearDropSize, Half);
    // A small blob sheds a smaller drop: with dropSize 0.5 the bound is 40, and a radius below
    // that halves the drop to 0.25.
    if (GetRadius() < ZloatFromInt(80) * dropSize)
        dropSize = dropSize * Half;
    zloat side = Angle(x, y, worm.GetX(), worm.GetY());
    zloat reach = worm.GetBoundsBaseSize() * worm.GetSize() * TearDropDistance;
    zloat dropX = worm.GetX() + ZloatCos(side) * reach;
    zloat dropY = worm.GetY() + ZloatSin(side) * reach;
    auto* drop = new BlobDrop(ObjectParams(BLOBDROP, dropX, dropY, dropSize, owner->RandomAngle(), Zero), owner);
    // The drop is handed to the world here; the pointer returned is for the caller to use, not to
    // delete.
    owner->AdoptObject(drop);
    return drop;
}

void Blob::UpdateLift(zloat dt)
{
    if (rising && lift != One)
    {
        // The rise takes one second, from lift 0 to 1.
        if (ApproachUp(lift, One * dt, One))
        {
            rising = false;
            SendEvent("drop", this);
        }
        liftShape = EaseOutQuad(lift);
    }
    // The drop begins in the tick the rise ends; the squash relaxes whenever no drop runs.
    if (!rising && lift != Zero)
    {
        // At 15 per second the fall lasts about 0.07 s. This is the only phase in which Engulf
        // takes food.
        ApproachDown(lift, DropRate * dt, Zero);
        // The square makes the shape fall faster than lift at first: lift 0.5 gives 0.25.
        liftShape = lift * lift;
        ApproachUp(squash, DropRate * dt, One);
        return;
    }
    if (squash != Zero)
    {
        // Relaxes at 15 x 0.3 = 4.5 per second, so a full squash is gone in about 0.22 s.
        squash = squash - DropRate * ThirtyPercent * dt;
        if (squash < Zero)
            squash = Zero;
    }
}

void Blob::Engulf()
{
    zloat radius = GetRadius();
    QueryResult found = owner->QueryCircle(x, y, elevation, radius, true);
    // Eating sends events that may query again; the result is copied first.
    std::vector<Object*> touched(found.begin(), found.end());
    for (Object* object : touched)
    {
        // The edible test must come first, as the casts to Food below rely on it.
        if (object == this || !object->HasFlag(FlagEdible) || object->GetKind() == BLOB)
            continue;
        // Food has to fit by its scaled size, and food already in a mouth is left to its eater.
        if (radius < object->GetScaledSize() || static_cast<Food*>(object)->IsInMouth())
            continue;
        if (Zero < object->GetReach())
            continue;
        // Most of the food must be covered: radius 100 and food radius 20 allow a centre distance
        // up to 86.
        if (radius - InsideShare * object->GetRadius() < Distance(x, y, object->GetX(), object->GetY()))
            continue;
        if (rising)
            continue;
        // From the ground the first suitable food only triggers the rise. It is caught in the
        // later drop if it is still underneath, and a reproducing blob does not rise at all.
        if (lift == Zero && !reproducing)
        {
            rising = true;
            SendEvent("rise", this);
        }
        // During the fall every object that passed the tests is caught, so one drop can take
        // several.
        if (!rising && Zero < lift)
            EngulfOne(*object);
    }
}

void Blob::EngulfOne(Object& object)
{
    auto& food = static_cast<Food&>(object);
    engulfed.push_back(food.GetWatcher());
    // Read before Eaten, so nothing the eating changes can alter the value of the meal.
    zloat value = food.GetMass();

    zloat angle = owner->RandomAngle();
    zloat r = owner->RandomFraction();
    zloat reach = boundsBaseSize * size;
    // Food is placed at a random offset from the centre, at most 0.36 of the reach: base 420 at
    // size 0.5 gives up to 75.6 units.
    food.Eaten(this, bodyHeading, Tenth, ZloatCos(angle) * r * reach * OffsetShare,
               ZloatSin(angle) * r * reach * OffsetShare);

    // A food mass of 10 adds 0.05. Size follows later in UpdateSize, and MassLimit caps what
    // eating can build up.
    mass = mass + value * MealShare;
    if (MassLimit() < mass)
        mass = MassLimit();

    // The flag is what allows the cast to WormHead.
    if (food.HasFlag(FlagWormHead))
        static_cast<WormHead&>(food).GetStomach().ReleaseAll(One);

    zloat away = Angle(x, y, food.GetX(), food.GetY()) + ZloatPi;
    // Half of the meals end here without a splash; the others make 1 to 3 drops.
    if (owner->Random(2) != 0)
        return;
    int32_t splashes = owner->Random(3) + 1;
    int32_t colour = owner->GetSplashColor(food);
    for (int32_t i = 0; i < splashes; ++i)
    {
        // Draws per splash: angle, distance, size.
        zloat splashAngle = owner->Jitter(away, ThirtyPercent);
        zloat distance = owner->Jitter(food.GetScaledSize() * ThirtyPercent, Half);
        zloat dropSize = owner->Jitter(food.GetSize(), ThirtyPercent);
        owner->SpawnDrop(food.GetX() + ZloatCos(splashAngle) * distance, food.GetY() + ZloatSin(splashAngle) * distance,
                         dropSize, splashAngle, colour);
    }
}

void Blob::Digest(zloat dt)
{
    zloat radius = GetRadius();
    // i moves on only when nothing was erased, because erasing shifts the next entry into the
    // current place.
    for (size_t i = 0; i < engulfed.size();)
    {
        Object* object = engulfed[i]->object;
        if (!object)
        {
            engulfed.erase(engulfed.begin() + ptrdiff_t(i));
            continue;
        }
        auto& food = static_cast<Food&>(*object);
        // Food is let go when it no longer fits or lies wholly inside, as after the blob shrank:
        // radius 100 and food radius 20 allow a distance of 80.
        if (radius < food.GetScaledSize() || radius - food.GetRadius() < Distance(x, y, food.GetX(), food.GetY()))
        {
            food.LetGo();
            engulfed.erase(engulfed.begin() + ptrdiff_t(i));
            continue;
        }
        food.AdvanceSwallow(*this, bodyHeading, dt);
        ++i;
    }
}

void Blob::Divide(zloat dt)
{
    // The timer keeps births at least 1.5 s apart and holds up the whole decision while it runs.
    divisionTimer.Update(dt);
    if (divisionTimer.IsRunning())
        return;
    if (One <= normalisedSize && !reproducing)
    {
        reproducing = true;
        // Each round lowers the mass at which it ends, from 0.6 to 0.53, 0.46 and so on down to
        // 0.25, so later rounds can give more offspring.
        divisionThreshold = divisionThreshold - ThresholdStep;
        if (divisionThreshold < LowestThreshold)
            divisionThreshold = LowestThreshold;
        SendEvent("start_reproduction", this);
    }
    // From mass 1 with threshold 0.53, births leave 0.8, 0.6 and 0.4, and 0.4 ends the round after
    // three offspring.
    if (mass < divisionThreshold)
        reproducing = false;
    if (!reproducing)
        return;
    divisionTimer.Start(DivisionPeriod);
    // At the cap the round ends without costing mass. The timer is already running, so a blob that
    // is still full grown begins a new round 1.5 s later, lowering the threshold again.
    if (owner->GetCountOf(BLOB, "") >= MostBlobs)
    {
        reproducing = false;
        return;
    }
    mass = mass - OffspringCost;
    zloat angle = owner->RandomAngle();
    zloat r = owner->RandomFraction();
    zloat reach = boundsBaseSize * size;
    zloat childX = x + ZloatCos(angle) * r * reach * OffsetShare;
    zloat childY = y + ZloatSin(angle) * r * reach * OffsetShare;
    // A parent at normalised size 1 makes a child of 0.08 + 0.92 x 0.2 x 0.55, about 0.18.
    zloat childSize = MinSize + (MaxSize - MinSize) * normalisedSize * OffspringCost * OffspringShare;
    auto* child = new Blob(ObjectParams(BLOB, childX, childY, childSize, angle, One), owner, false, true);
    offspringCount = offspringCount + 1;
    // The count makes names differ within one parent, as in name1 and name2. Naming comes before
    // adoption and the event, so both meet a named child.
    child->SetName(name + std::to_string(offspringCount));
    owner->AdoptObject(child);
    owner->OnObjectEvent(child, "make_offspring", this);
}

void Blob::UpdateSize(zloat dt)
{
    if (size < mass)
    {
        // Growing is three times slower than shrinking: 0.2 takes about 6.7 s to gain and 2.2 s to
        // lose. Both branches stop exactly at mass, so size does not swing around it.
        zloat grown = size + GrowRate * dt;
        SetSize(grown < mass ? grown : mass);
    }
    else if (mass < size)
    {
        zloat shrunk = size - ShrinkRate * dt;
        SetSize(mass < shrunk ? shrunk : mass);
    }
    // Advanced here for TearDrop, which only starts and tests it.
    tearTimer.Update(dt);
}

void Blob::UpdateTail(zloat dt)
{
    zloat targetX = x;
    zloat targetY = y;
    zloat damping = TailDamping;
    if (walking && !braking)
    {
        zloat back = direction + ZloatPi;
        // The tail reaches further behind a small blob: radius 100 gives 320 units, radius 300
        // gives 120.
        zloat length = BaseSize - GetRadius();
        targetX = x + ZloatCos(back) * length;
        targetY = y + ZloatSin(back) * length;
        damping = TailDamping * TailWalkDamping;
    }
    // The tail is pulled toward its target like a damped spring. Pull and damping apply once per
    // tick, while the position step uses dt. Walking lowers the damping factor from 0.95 to 0.76,
    // which takes more speed off the tail.
    tailVelocityX = (tailVelocityX + (targetX - tailX) * Two) * damping;
    tailVelocityY = (tailVelocityY + (targetY - tailY) * Two) * damping;
    tailX = tailX + tailVelocityX * dt;
    tailY = tailY + tailVelocityY * dt;
    wobblePhase = wobblePhase + WobbleRate * dt;
    // The phase starts over after about 2 s.
    if (One < wobblePhase)
        wobblePhase = Zero;
    if (birthGrowth != One)
    {
        birthGrowth = birthGrowth + BirthRate * dt;
        if (One < birthGrowth)
            birthGrowth = One;
    }
}

void Blob::Creep(zloat dt)
{
    // The body trails behind direction at 0.5 radians per second and rests within 0.1: a quarter
    // turn takes about 3 s.
    zloat delta = RaisingAngleDelta(bodyHeading, direction);
    if (Tenth < delta)
        bodyHeading = delta < ZloatPi ? bodyHeading - CreepTurn * dt : bodyHeading + CreepTurn * dt;
    // Handled before the walking test, so a brake already begun still runs out and clears braking
    // after the blob has stopped walking.
    if (brakeTimer.IsRunning())
        braking = !brakeTimer.Update(dt);
    if (!walking)
        return;
    // Larger blobs creep to a slower beat: 0.7 s at normalised size 0, 1 s at size 1.
    zloat beat = SeventyPercent + ThirtyPercent * normalisedSize;
    if (!moveTimer.IsRunning())
    {
        moveTimer.Start(beat * MoveShare);
        SendEvent("move", this);
    }
    // The brake overlaps the next move: at full size a move lasts 1.3 s, with braking for roughly
    // the first 0.7 s of each one after the first.
    if (moveTimer.Update(dt))
        brakeTimer.Start(beat * SeventyPercent);
}

void Blob::LeaveSlime(zloat dt)
{
    if (!trailTimer.Update(dt))
        return;
    // Draws: angle, distance, size.
    zloat angle = owner->RandomAngle();
    zloat distance = owner->Jitter(GetRadius() * TrailSpread, Half);
    // Puddles come out slightly larger than the blob's own scale: a jittered size of 0.5 gives
    // 0.55.
    zloat puddleSize = owner->Jitter(size, TrailSpread) * TrailSize;
    owner->SpawnPuddle(x + ZloatCos(angle) * distance, y + ZloatSin(angle) * distance, puddleSize, SlimeColour, false,
                       nullptr, nullptr);
}

void Blob::TurnAIOff()
{
    // Blobs that are not player driven keep the flag, and Tick lets them think regardless of it.
    if (HasFlag(FlagPlayerDriven))
        aiEnabled = false;
}

zloat Blob::MassLimit() const
{
    // An offspring stops gaining mass from meals at 0.3, other blobs at 1.
    return offspring ? OffspringMass : MaxSize;
}

} // namespace Vermora::Game
