#pragma once

#include "game/objects/creatures/BugHead.h"
#include "game/objects/base/Fidget.h"

namespace Vermora::Game
{

// The fire bug's head; it breathes, and twitches when left behind.
class FireBugHead : public BugHead
{
public:
    FireBugHead(const ObjectParams& params, IObjectService* owner, Bug* bug);

    bool Tick(zloat dt) override;
    void WriteState(Corvane::StreamWriter& writer) const override;

    zloat GetBreath() const { return breath; }

private:
    Fidget fidget;
    zloat breath;
};

} // namespace Vermora::Game
