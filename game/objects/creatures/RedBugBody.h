#pragma once

#include "game/objects/creatures/BugBody.h"

namespace Vermora::Game
{

// The red bug's body; left behind it shrinks to 65 %.
class RedBugBody : public BugBody
{
public:
    RedBugBody(const ObjectParams& params, IObjectService* owner, Bug* bug);

    bool Tick(zloat dt) override;
    void WriteState(Corvane::StreamWriter& writer) const override;

private:
    bool shrinkStarted = false;
    zloat remnantSize;
};

} // namespace Vermora::Game
