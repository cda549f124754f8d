#pragma once

#include "game/objects/base/Bleater.h"
#include "game/objects/base/GrowthPulse.h"
#include "game/objects/base/StraightWalkerAI.h"
#include "game/objects/base/Walker.h"

namespace Vermora::Game
{

class ObjectFactory;

// A small walking prey that grows by pulses every 13 s until full size and bleats.
// Green, red and white aphids differ only by kind.
class Aphid : public Walker, public Bleater
{
public:
    Aphid(const ObjectParams& params, IObjectService* owner, bool player);

    // GREENAPHID, REDAPHID and WHITEAPHID, built not player driven.
    static void Register(ObjectFactory& factory);

    bool Tick(zloat dt) override;
    void WriteState(Corvane::StreamWriter& writer) const override;
    void Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways) override;
    void Frighten(Object& threat) override;
    // Bleats at any size when pressed.
    void SetInput4(bool value) override;

    bool CanBleat() override;
    // Sends "bleating".
    void Bleat() override;

    const GrowthPulse& GetGrowthPulse() const { return growthPulse; }
    const Corvane::Timer& GetGrowthTimer() const { return growthTimer; }

private:
    StraightWalkerAI ai;
    Corvane::Timer growthTimer;
    GrowthPulse growthPulse;
};

} // namespace Vermora::Game
