/*
 * Gives a bug's head a breath value, refreshed by Tick and read through GetBreath.
 */
#pragma once

#include "game/objects/creatures/BugHead.h"
#include "game/objects/base/Fidget.h"

namespace Vermora::Game
{

// The red bug's small head; it breathes.
class RedBugHead : public BugHead
{
public:
    RedBugHead(const ObjectParams& params, IObjectService* owner, Bug* bug);

    bool Tick(zloat dt) override;
    void WriteState(Corvane::StreamWriter& writer) const override;

    zloat GetBreath() const { return breath; }

private:
    Fidget fidget;
    // Keeps its last value once the head is dead or in a mouth.
    zloat breath;
};

} // namespace Vermora::Game
