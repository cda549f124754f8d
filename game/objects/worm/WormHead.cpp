/*
 * Builds a worm from its parts and drives them tick by tick through three states: held in a mouth,
 * dead, and living. In a living tick the controller decides, jaws, eggs and growth do their work,
 * then the head steers, moves and probes for obstacles before the body follows. neckIntact
 * separates living from dead and is cleared by Die and Eaten. The size moves towards wantedSize at
 * a fixed rate, and a controller change waits in pendingSwap until the next BeginTick or Tick.
 */
#include "game/objects/worm/WormHead.h"

#include "common/Exception.h"
#include "engine/base/StreamWriter.h"
#include "game/IObjectService.h"
#include "game/objects/base/StateWriting.h"
#include "game/objects/worm/WormBiteRecord.h"
#include "game/objects/worm/WormBody.h"
#include "game/objects/worm/WormControllerAI.h"
#include "game/objects/worm/WormControllerPlayer.h"
#include "game/objects/worm/WormDustRaiser.h"
#include "game/objects/worm/WormEggLayer.h"
#include "game/objects/worm/WormGrowth.h"
#include "game/objects/worm/WormJaws.h"
#include "game/objects/worm/WormJump.h"
#include "game/objects/worm/WormSegment.h"
#include "game/objects/worm/WormStomach.h"
#include "game/objects/worm/WormWriggle.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero;
constexpr zloat BoundsBaseSize = ZloatFromInt(190);
constexpr zloat DisplayBaseSize = ZloatFromInt(400);
constexpr zloat BaseBumpDuration = zloat::FromBits(0x3D4CCCCD); // 0.05 s
constexpr zloat Growth = zloat::FromBits(0x3CA3D70A);           // 0.02 per second
constexpr zloat Shrink = zloat::FromBits(0x3B449BA6);           // 0.003 per second
constexpr zloat DeathShrink = zloat::FromBits(0x3F266667);      // 0.65
constexpr zloat SinkRate = ZloatFromInt(15);                    // elevation per second
constexpr zloat SmallestSize = 0.0001_z;
constexpr zloat ReleaseLimit = 0.4_z;

struct KindModes
{
    int32_t colour;
    int32_t targeting;
    int32_t eating;
};

// The colour number later picks the egg kind in EggKindOf, so the two must stay in step: 0 gives a
// white egg, 1 a green one, 2 a red one.
KindModes ModesOf(ObjectKind kind)
{
    switch (kind)
    {
    case BLACKWORMHEAD:
        return {0, 1, 1};
    case GREENWORMHEAD:
        return {1, 0, 0};
    case REDWORMHEAD:
        return {2, 2, 1};
    default:
        throw Common::Exception("Worm head of a kind that is not a worm head: " + ObjectKindName(kind));
    }
}

zloat Clamp(zloat value, zloat low, zloat high)
{
    if (value < low)
        value = low;
    if (high < value)
        value = high;
    return value;
}

} // namespace

WormHead::WormHead(const ObjectParams& params, IObjectService* owner, bool player, bool hatchling)
    : Creature(params, owner, BoundsBaseSize, DisplayBaseSize, HeadMinSize, HeadMaxSize),
      bumpDuration(BaseBumpDuration), hatchling(hatchling), wantedSize(HeadMinSize)
{
    flags |= FlagWormPart | FlagWormHead;
    if (player)
        flags |= FlagPlayerDriven;
    KindModes modes = ModesOf(kind);
    colour = modes.colour;
    targetingMode = modes.targeting;
    eatingMode = modes.eating;

    // The parts take references to one another, so this order matters: growth needs the egg layer,
    // the body needs egg layer and wriggle, the stomach needs growth, and the jaws need stomach,
    // bite record and wriggle. A part moved above one it needs would dereference a null pointer.
    biteRecord = std::make_unique<WormBiteRecord>();
    dustRaiser = std::make_unique<WormDustRaiser>(*this, *owner);
    eggLayer = std::make_unique<WormEggLayer>(*this, *owner, *this);
    jump = std::make_unique<WormJump>(*this, *this);
    wriggle = std::make_unique<WormWriggle>();
    growth = std::make_shared<WormGrowth>(*this, *owner, *eggLayer);
    body = std::make_unique<WormBody>(*this, *eggLayer, *wriggle, *this, *owner);
    stomach = std::make_unique<WormStomach>(*this, *growth);
    jaws = std::make_unique<WormJaws>(*this, *stomach, *biteRecord, *wriggle, *owner, *this);

    // The layout comes before GetTopSpeed, as in SetSpeed. params.speed is a share of the top
    // speed: 0.5 with a top speed of 200 starts the worm at 100.
    body->Layout();
    speed = params.speed * body->GetTopSpeed();
    if (player)
        controller = std::make_unique<WormControllerPlayer>(*owner, *this);
    else
        controller = std::make_unique<WormControllerAI>(*owner, *this);
}

WormHead::~WormHead()
{
    // Segments still attached when the head goes (editor, script) must not reach it again.
    if (body)
        body->CutAll();
}

// Destroys the old controller, so this must not run from inside one of its calls. The latest
// request wins: a detach followed by an attach before the next tick builds a player controller.
void WormHead::ApplyControllerSwap()
{
    ControllerSwap swap = pendingSwap;
    pendingSwap = ControllerSwap::None;
    if (swap == ControllerSwap::Player)
        controller = std::make_unique<WormControllerPlayer>(*owner, *this);
    else if (swap == ControllerSwap::Computer)
        controller = std::make_unique<WormControllerAI>(*owner, *this);
}

WormControllerPlayer* WormHead::GetPlayerController() const
{
    return pendingSwap == ControllerSwap::None ? dynamic_cast<WormControllerPlayer*>(controller.get()) : nullptr;
}

WormControllerAI* WormHead::GetComputerController() const
{
    return pendingSwap == ControllerSwap::None ? dynamic_cast<WormControllerAI*>(controller.get()) : nullptr;
}

void WormHead::BeginTick()
{
    ApplyControllerSwap();
    Creature::BeginTick();
}

bool WormHead::Tick(zloat dt)
{
    ApplyControllerSwap();
    biteRecord->Tick(dt);
    // In a mouth only the bite record ticks; steering, growth and Creature::Tick are left out. The
    // worm stays alive as long as its size is above 0.0001.
    if (inMouth)
    {
        if (!alive)
            return false;
        alive = SmallestSize < size;
        return alive;
    }
    if (!neckIntact)
        return DeadTick(dt);
    WormSegment* first = body->GetFirstSegment();
    // A living worm needs at least two segments. With one or none it dies here, and from the next
    // tick on neckIntact sends it to DeadTick.
    if (!first || !first->GetNext())
    {
        Die();
        return Creature::Tick(dt);
    }
    return LivingTick(dt);
}

bool WormHead::LivingTick(zloat dt)
{
    body->CheckTail();
    controller->Think(dt);
    zloat sizeBefore = size;
    jaws->Tick(dt);
    eggLayer->Tick(dt);
    ApproachWantedSize(dt);
    growth->Tick(dt);
    Steer(dt);
    // A worm that changes size probes even at rest, because the probe's reach and radius scale
    // with size and may now touch something new.
    if (Zero < speed || size != sizeBefore)
    {
        zloat oldX = x;
        zloat oldY = y;
        x = x + (ZloatCos(direction) * speed) * dt;
        y = y + (ZloatSin(direction) * speed) * dt;
        if (x != oldX || y != oldY)
            body->AddTrailPoint();
        CheckObstacles();
    }
    // The forced direction ends with this timer. Clearing forceRotateSent along with it lets the
    // next forced turn report itself again.
    if (forcedRotationTimer.Update(dt))
    {
        forcedDirection = TurnNone;
        forceRotateSent = false;
    }
    if (bumpWindowTimer.Update(dt))
        bumpDuration = BaseBumpDuration;
    body->Tick(dt);
    return Creature::Tick(dt);
}

void WormHead::Die()
{
    neckIntact = false;
    // A head that dies at size 1 shrinks to 0.65. At 0.003 per second this takes DeadTick about
    // 117 seconds, counted from when the body has no first segment.
    shrinkToSize = size * DeathShrink;
    jaws->StartTwitch();
    body->CutAll();
    OnEvent("death");
}

bool WormHead::DeadTick(zloat dt)
{
    elevation = elevation - SinkRate * dt;
    if (elevation < Zero)
        elevation = Zero;
    jaws->DeadTick(dt);
    stomach->ReleaseAll(ReleaseLimit);
    if (HasFlag(FlagPlayerDriven) && controller->GetInput5())
        controller->SetInput5(false);
    if (shrinkToSize < size && !body->GetFirstSegment())
    {
        zloat shrunk = size - Shrink * dt;
        SetSize(shrunk < shrinkToSize ? shrinkToSize : shrunk);
    }
    return Creature::Tick(dt);
}

// Neither branch calls the head's own SetSize, which would overwrite wantedSize with the step just
// made and end the approach. Growth is also held within minSize and maxSize, so a wantedSize above
// maxSize is never reached.
void WormHead::ApproachWantedSize(zloat dt)
{
    if (size < wantedSize)
    {
        zloat grown = size + Growth * dt;
        if (wantedSize < grown)
            grown = wantedSize;
        StoreSize(Clamp(grown, minSize, maxSize));
    }
    else if (wantedSize < size)
    {
        zloat massBefore = GetMass();
        zloat shrunk = size - Shrink * dt;
        if (shrunk < wantedSize)
            shrunk = wantedSize;
        Object::SetSize(shrunk);
        // The mass lost by shrinking is handed to growth, which ticks right after this in
        // LivingTick.
        growth->AddMass(massBefore - GetMass());
    }
}

// Moves the target too; otherwise the next living tick would start to pull the size back to the
// old wantedSize.
void WormHead::SetSize(zloat value)
{
    wantedSize = value;
    Object::SetSize(value);
}

void WormHead::SetSpeed(zloat value)
{
    body->Layout();
    speed = value * body->GetTopSpeed();
}

void WormHead::SetPosition(zloat newX, zloat newY)
{
    MoveTo(newX, newY);
    body->Layout();
}

void WormHead::SetModes(int32_t targeting, int32_t eating)
{
    targetingMode = targeting;
    eatingMode = eating;
}

// Changes only the target, and the size follows over later ticks. A count of 75 is stored as 60.
void WormHead::SetSegmentCount(int32_t n)
{
    segmentCount = n > MaxSegments ? MaxSegments : n;
    wantedSize = HeadMinSize + ZloatFromInt(segmentCount) * SizeStepPerSegment;
}

WormSegment* WormHead::GetFirstSegment() const
{
    return body->GetFirstSegment();
}

void WormHead::Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways)
{
    StartSwallow(eater, eaterHeading, swallowRate, mouthForward, mouthSideways);
    OnEvent("eaten");
    // Keeps death from being sent twice: a living worm sends eaten and then death, one that had
    // already died sends only eaten.
    if (neckIntact)
    {
        OnEvent("death");
        body->CutAll();
        neckIntact = false;
    }
}

void WormHead::Frighten(Object&) {}

void WormHead::OnPlayerAttached()
{
    Creature::OnPlayerAttached();
    pendingSwap = ControllerSwap::Player;
}

void WormHead::OnPlayerDetached()
{
    Creature::OnPlayerDetached();
    pendingSwap = ControllerSwap::Computer;
}

// Steer reads inputs 1 to 3 from the head, not from the controller, so both have to be told. While
// a swap is pending, the outgoing controller still gets the call.
void WormHead::SetInput1(bool value)
{
    Creature::SetInput1(value);
    controller->SetInput1(value);
}

void WormHead::SetInput2(bool value)
{
    Creature::SetInput2(value);
    controller->SetInput2(value);
}

void WormHead::SetInput3(bool value)
{
    Creature::SetInput3(value);
    controller->SetInput3(value);
}

void WormHead::SetInput4(bool value)
{
    Creature::SetInput4(value);
    controller->SetInput4(value);
}

void WormHead::SetInput5(bool value)
{
    Creature::SetInput5(value);
    controller->SetInput5(value);
}

void WormHead::OnEvent(const std::string& event)
{
    dustRaiser->OnEvent(event);
    SendEvent(event, this);
}

void WormHead::PushEgg()
{
    eggLayer->Push();
}

// The sequence of writes is the record's layout, so a reader must take the values in the same
// order. The route's length goes first because the number of points varies.
void WormHead::WriteState(Corvane::StreamWriter& writer) const
{
    Creature::WriteState(writer);
    writer.WriteShortly(uint32_t(route.size()));
    for (const WorldPoint& point : route)
    {
        WriteZloat(writer, point.x);
        WriteZloat(writer, point.y);
    }
    spareTimer.WriteState(writer);
    forcedRotationTimer.WriteState(writer);
    bumpWindowTimer.WriteState(writer);
    for (zloat value : {bumpDuration, speed, acceleration, turnTime, turnGrace, thrustHold, probeRadius})
        WriteZloat(writer, value);
    WriteFlag(writer, forceRotateSent);
    WriteFlag(writer, hatchling);
    writer.WriteShortly(uint32_t(colour));
    WriteZloat(writer, wantedSize);
    writer.WriteShortly(uint32_t(segmentCount));
    WriteZloat(writer, shrinkToSize);
    for (bool value : {rightHeld, leftHeld, freeTurnMode, brake, neckIntact})
        WriteFlag(writer, value);
    for (int32_t value : {targetingMode, eatingMode, turnCode, turnDirection, forcedDirection})
        writer.WriteShortly(uint32_t(value));
}

} // namespace Vermora::Game
