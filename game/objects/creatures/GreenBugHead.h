#pragma once

#include "engine/base/Timer.h"
#include "game/objects/creatures/BugHead.h"
#include "game/objects/base/Fidget.h"

namespace Vermora::Game
{

// The green bug's head: breathes through its mouth, hisses at worms (0.8 s with larger
// bounds, then 1 s of cooldown); left behind it twitches and shrinks to 65 %.
class GreenBugHead : public BugHead
{
public:
    GreenBugHead(const ObjectParams& params, IObjectService* owner, Bug* bug);

    bool Tick(zloat dt) override;
    void WriteState(Corvane::StreamWriter& writer) const override;

    // Starts a hiss unless one runs or the cooldown does; answers hissing.
    bool Hiss();

    zloat GetShownMouth() const { return shownMouth; }
    bool IsHissing() const { return hissing; }
    bool IsCoolingDown() const { return cooldown; }

private:
    void UpdateAlive(Bug& bug, zloat dt);
    void UpdateRemnant(zloat dt);

    Corvane::Timer hissTimer;
    Corvane::Timer cooldownTimer;
    zloat mouth;
    zloat shownMouth;
    zloat mouthTarget;
    bool hissing = false;
    bool cooldown = false;
    zloat remnantSize;
    Fidget fidget;
};

} // namespace Vermora::Game
