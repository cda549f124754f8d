#pragma once

#include "game/objects/creatures/BugBody.h"

namespace Vermora::Game
{

// The green bug's plain body.
class GreenBugBody : public BugBody
{
public:
    GreenBugBody(const ObjectParams& params, IObjectService* owner, Bug* bug);

    void WriteState(Corvane::StreamWriter& writer) const override;
};

} // namespace Vermora::Game
