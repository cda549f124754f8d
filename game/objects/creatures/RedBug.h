#pragma once

#include "game/objects/creatures/Bug.h"

namespace Vermora::Game
{

// A bug that flees from worms that can eat its body.
class RedBug : public Bug
{
public:
    RedBug(const ObjectParams& params, IObjectService* owner, bool player);

    void Frighten(Object& threat) override;
    // Stops at once when pressed.
    void SetInput4(bool value) override;
};

} // namespace Vermora::Game
