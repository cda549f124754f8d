#pragma once

#include "game/objects/creatures/BlobAI.h"
#include "game/objects/base/Walker.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vermora::Game
{

class BlobDrop;
class ObjectFactory;

// A large slime that creeps to food, rises over it, drops on it and digests what it
// engulfed, growing until it divides into small offspring. A worm's bite tears drops off it.
class Blob : public Walker
{
public:
    // offspring: made by a dividing blob; it never divides and its mass stays at most 0.3.
    Blob(const ObjectParams& params, IObjectService* owner, bool player, bool offspring);

    // BLOB (built not player driven) and BLOBDROP.
    static void Register(ObjectFactory& factory);

    bool Tick(zloat dt) override;
    void WriteState(Corvane::StreamWriter& writer) const override;
    // Lets go of everything engulfed.
    void Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways) override;
    void Frighten(Object& threat) override;
    // A player's input turns the behaviour off.
    void SetInput1(bool value) override;
    void SetInput2(bool value) override;
    void SetInput3(bool value) override;
    void SetInput4(bool value) override;
    void SetInput5(bool value) override;
    // Creeps into food smaller than itself.
    bool ShouldAvoid(Object& object) override;

    // A worm's bite: a new drop beside the worm, or null while the last tear is fresh.
    BlobDrop* TearDrop(Food& worm);

    zloat GetBodyHeading() const { return bodyHeading; }
    zloat GetLiftShape() const { return liftShape; }
    bool IsRising() const { return rising; }
    bool IsReproducing() const { return reproducing; }
    zloat GetSquash() const { return squash; }
    zloat GetGrowthMass() const { return mass; }
    zloat GetBirthGrowth() const { return birthGrowth; }
    zloat GetTailX() const { return tailX; }
    zloat GetTailY() const { return tailY; }
    zloat GetWobblePhase() const { return wobblePhase; }
    bool IsOffspring() const { return offspring; }
    size_t GetEngulfedCount() const { return engulfed.size(); }
    const BlobAI& GetAI() const { return ai; }

private:
    void UpdateLift(zloat dt);
    void Engulf();
    void EngulfOne(Object& food);
    void Digest(zloat dt);
    void Divide(zloat dt);
    void UpdateSize(zloat dt);
    void UpdateTail(zloat dt);
    void Creep(zloat dt);
    void LeaveSlime(zloat dt);
    void TurnAIOff();
    zloat MassLimit() const;

    BlobAI ai;
    zloat bodyHeading;
    zloat liftShape;
    zloat lift; // 0..1, height of the rise over food
    bool rising = false;
    bool reproducing = false;
    int32_t offspringCount = 0;
    zloat squash; // 0..1
    zloat mass;   // the size the blob follows
    zloat divisionThreshold;
    zloat birthGrowth;
    zloat tailX;
    zloat tailY;
    zloat tailVelocityX;
    zloat tailVelocityY;
    zloat wobblePhase;
    std::vector<std::shared_ptr<Object::Watcher>> engulfed;
    bool aiEnabled = true;
    bool offspring;
    Corvane::Timer moveTimer;
    Corvane::Timer brakeTimer;
    Corvane::Timer tearTimer;
    Corvane::Timer trailTimer;
    Corvane::Timer divisionTimer;
};

} // namespace Vermora::Game
