#pragma once

#include "game/objects/creatures/Bug.h"

namespace Vermora::Game
{

// A bug that carries a light on its body and flees from worms that can eat its head.
class FireBug : public Bug
{
public:
    FireBug(const ObjectParams& params, IObjectService* owner, bool player);

    void Frighten(Object& threat) override;
    // Switches the light when pressed.
    void SetInput4(bool value) override;
};

} // namespace Vermora::Game
