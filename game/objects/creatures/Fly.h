#pragma once

#include "game/objects/base/CircleWalkerAI.h"
#include "game/objects/base/Flyer.h"

namespace Vermora::Game
{

class ObjectFactory;

// A prey that walks in curves, stands still to preen now and then, and takes off when
// frightened while nothing overlaps it.
class Fly : public Flyer
{
public:
    Fly(const ObjectParams& params, IObjectService* owner, bool player);

    // FLY, built not player driven.
    static void Register(ObjectFactory& factory);

    bool Tick(zloat dt) override;
    void WriteState(Corvane::StreamWriter& writer) const override;
    void Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways) override;
    void Frighten(Object& threat) override;
    // Takes off when pressed.
    void SetInput4(bool value) override;
    // Reports "adrenaline_use" or "adrenaline_off" to the owner only.
    void SetInput5(bool value) override;
    // Sends "land", then lets go of input 4.
    void Land() override;

    zloat GetStretch() const { return stretch; }
    zloat GetWingSpread() const { return wingSpread; }
    bool IsPreening() const { return preening; }
    // Which of the three flying shadows the presentation draws (0..2), fixed for the fly.
    int32_t GetShadowVariant() const { return GetId() % 3; }

private:
    void PickPreen();

    CircleWalkerAI ai;
    zloat stretch;
    zloat stretchTarget;
    zloat wingSpread;
    zloat wingSpreadTarget;
    zloat wingRate;    // per second
    zloat stretchRate; // per second
    bool preening = false;
    bool spareFlag = false; // kept for the state record
    Corvane::Timer preenTimer;
    Corvane::Timer restTimer;
    Corvane::Timer flutterTimer;
    Corvane::Timer spareTimer; // kept for the state record
};

} // namespace Vermora::Game
