#pragma once

#include "engine/base/Timer.h"
#include "game/objects/base/Creature.h"
#include "game/objects/base/IEventWatcher.h"
#include "game/objects/base/Trail.h"
#include "game/objects/worm/WormConst.h"

#include <memory>
#include <vector>

namespace Vermora::Game
{

class ObjectFactory;
class WormBiteRecord;
class WormBody;
class WormController;
class WormControllerAI;
class WormControllerPlayer;
class WormDustRaiser;
class WormEggLayer;
class WormGrowth;
class WormJaws;
class WormJump;
class WormSegment;
class WormStomach;
class WormWriggle;

// A worm: the head creature that owns the controller, the body with its segments and the
// other worm parts, and drives them all from its tick. Parts report their events to the
// head, which sends them on as its own.
class WormHead : public Creature, public IEventWatcher, public WormConst
{
public:
    enum TurnDirection : int32_t
    {
        TurnNone = 0,
        TurnLeft = 1,
        TurnRight = 2
    };
    // The obstacle probe's centre lies this far ahead of the head per unit of size.
    static constexpr zloat ProbeAhead = ZloatFromInt(70);

    // Raises Common::Exception for a kind other than the three worm-head kinds.
    WormHead(const ObjectParams& params, IObjectService* owner, bool player, bool hatchling);
    ~WormHead() override;

    bool Tick(zloat dt) override;
    void BeginTick() override;
    void SetSize(zloat value) override;
    void SetSpeed(zloat value) override;
    void WriteState(Corvane::StreamWriter& writer) const override;
    void Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways) override;
    void Frighten(Object& source) override;
    void OnPlayerAttached() override;
    void OnPlayerDetached() override;

    void SetInput1(bool value) override;
    void SetInput2(bool value) override;
    void SetInput3(bool value) override;
    void SetInput4(bool value) override;
    void SetInput5(bool value) override;

    // Relays a part's event: the dust raiser hears it first, then the head sends it.
    void OnEvent(const std::string& event) override;

    // Segments counted for the size, at most 60; sets the wanted size from it.
    void SetSegmentCount(int32_t n);
    WormSegment* GetFirstSegment() const;
    // The editor's move: places the head and lays the body out again.
    void SetPosition(zloat newX, zloat newY);

    // side 0 is left, any other side right.
    void SetTurnInput(int32_t side, bool pressed);
    void ReapplyTurnInputs();
    void Steer(zloat dt);
    // Radians per second.
    zloat TurnRate() const;
    void CheckObstacles();
    void PushEgg();

    // Registers the worm's engine rules: liveness of a player's worm, splash colours,
    // "death", "eaten" and "drop_egg".
    static void Register(ObjectFactory& factory);

    WormController& GetController() const { return *controller; }
    // The controller by kind: null when it is of the other kind, and both null while a swap
    // asked for waits for the next tick (the current controller is on its way out).
    WormControllerPlayer* GetPlayerController() const;
    WormControllerAI* GetComputerController() const;
    WormStomach& GetStomach() const { return *stomach; }
    WormJaws& GetJaws() const { return *jaws; }
    WormEggLayer& GetEggLayer() const { return *eggLayer; }
    WormJump& GetJump() const { return *jump; }
    WormWriggle& GetWriggle() const { return *wriggle; }
    WormBiteRecord& GetBiteRecord() const { return *biteRecord; }
    WormGrowth& GetGrowth() const { return *growth; }
    std::shared_ptr<WormGrowth> ShareGrowth() const { return growth; }
    WormBody& GetBody() const { return *body; }
    std::vector<WorldPoint>& GetRoute() { return route; }
    const std::vector<WorldPoint>& GetRoute() const { return route; }

    int32_t GetColour() const { return colour; }
    int32_t GetSegmentCount() const { return segmentCount; }
    zloat GetWantedSize() const { return wantedSize; }
    zloat GetSpeed() const { return speed; }
    void SetSpeedValue(zloat value) { speed = value; }
    zloat GetAcceleration() const { return acceleration; }
    void SetAcceleration(zloat value) { acceleration = value; }
    zloat GetTurnTime() const { return turnTime; }
    zloat GetTurnGrace() const { return turnGrace; }
    zloat GetThrustHold() const { return thrustHold; }
    zloat GetProbeRadius() const { return probeRadius; }
    zloat GetBumpDuration() const { return bumpDuration; }
    bool IsForceRotateSent() const { return forceRotateSent; }
    bool IsHatchling() const { return hatchling; }
    void SetHatchling(bool value) { hatchling = value; }
    bool IsFreeTurnMode() const { return freeTurnMode; }
    void SetFreeTurnMode(bool value) { freeTurnMode = value; }
    bool IsBraking() const { return brake; }
    void SetBrake(bool value) { brake = value; }
    bool IsNeckIntact() const { return neckIntact; }
    int32_t GetTargetingMode() const { return targetingMode; }
    int32_t GetEatingMode() const { return eatingMode; }
    // The level reader sets both modes, only when its entry gives both.
    void SetModes(int32_t targeting, int32_t eating);
    int32_t GetTurnCode() const { return turnCode; }
    void SetTurnCode(int32_t value) { turnCode = value; }
    int32_t GetTurnDirection() const { return turnDirection; }
    void SetTurnDirection(int32_t value) { turnDirection = value; }
    // Lets go of both turn keys without any other effect.
    void ReleaseTurnKeys()
    {
        rightHeld = false;
        leftHeld = false;
    }
    int32_t GetForcedDirection() const { return forcedDirection; }
    const Corvane::Timer& GetForcedRotationTimer() const { return forcedRotationTimer; }
    const Corvane::Timer& GetBumpWindowTimer() const { return bumpWindowTimer; }

private:
    enum class ControllerSwap
    {
        None,
        Player,
        Computer
    };

    void ApplyControllerSwap();
    void ApproachWantedSize(zloat dt);
    bool LivingTick(zloat dt);
    bool DeadTick(zloat dt);
    void Die();
    void StartTurnPulse();

    std::unique_ptr<WormController> controller;
    std::unique_ptr<WormStomach> stomach;
    std::unique_ptr<WormJaws> jaws;
    std::unique_ptr<WormEggLayer> eggLayer;
    std::unique_ptr<WormJump> jump;
    std::unique_ptr<WormWriggle> wriggle;
    std::unique_ptr<WormBiteRecord> biteRecord;
    // Shared with the segments, whose records carry it after the head is gone.
    std::shared_ptr<WormGrowth> growth;
    std::unique_ptr<WormBody> body;
    std::unique_ptr<WormDustRaiser> dustRaiser;
    std::vector<WorldPoint> route; // the computer controller's route
    Corvane::Timer spareTimer;     // never started; written in the record only
    Corvane::Timer forcedRotationTimer;
    Corvane::Timer bumpWindowTimer;
    zloat bumpDuration;
    zloat speed; // world units per second
    zloat acceleration;
    zloat turnTime;
    zloat turnGrace;
    zloat thrustHold;
    zloat probeRadius;
    bool forceRotateSent = false;
    bool hatchling;
    int32_t colour = 0;
    zloat wantedSize;
    int32_t segmentCount = 0;
    zloat shrinkToSize;
    bool rightHeld = false;
    bool leftHeld = false;
    bool freeTurnMode = true;
    bool brake = false;
    bool neckIntact = true;
    int32_t targetingMode = 0;
    int32_t eatingMode = 0;
    int32_t turnCode = 0;
    int32_t turnDirection = TurnNone;
    int32_t forcedDirection = TurnNone;
    // A controller change asked for while a controller call may be running; made at the
    // start of the next begin of tick or tick.
    ControllerSwap pendingSwap = ControllerSwap::None;
};

} // namespace Vermora::Game
