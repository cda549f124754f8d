#pragma once

#include "game/objects/base/Bleater.h"
#include "game/objects/base/Jumper.h"
#include "game/objects/base/StraightWalkerAI.h"

namespace Vermora::Game
{

class ObjectFactory;

// A small prey that walks, jumps about every 10 s and jumps away from a fright once it
// faces its flee heading; after a fright jump it recovers before it can jump again.
class Flea : public Jumper, public Bleater
{
public:
    Flea(const ObjectParams& params, IObjectService* owner, bool player);

    // FLEA, built not player driven.
    static void Register(ObjectFactory& factory);

    bool Tick(zloat dt) override;
    void WriteState(Corvane::StreamWriter& writer) const override;
    void Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways) override;
    void Frighten(Object& threat) override;
    // Jumps when it can, else bleats.
    void SetInput4(bool value) override;
    // Bleats on each press.
    void SetInput5(bool value) override;

    // Sends "bleating".
    void Bleat() override;

    // 1 - the recovery time left while recovering, else 1.
    zloat GetJumpReadiness() const;

private:
    void StartRecovery();

    StraightWalkerAI ai;
    Corvane::Timer recoveryTimer;
    Corvane::Timer jumpTimer;
};

} // namespace Vermora::Game
