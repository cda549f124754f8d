#pragma once

#include "game/objects/creatures/BugPart.h"

namespace Vermora::Game
{

// The edible body of a bug, behind its centre; eating it kills the bug.
class BugBody : public BugPart
{
public:
    BugBody(const ObjectParams& params, IObjectService* owner, zloat boundsBaseSize, zloat displayBaseSize,
            zloat minSize, zloat maxSize, Bug* bug, zloat offset);

    bool Tick(zloat dt) override;
    // The swallow starts and "eaten" is sent, then the bug dies.
    void Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways) override;
};

} // namespace Vermora::Game
