#pragma once

#include "game/objects/creatures/Bug.h"

namespace Vermora::Game
{

// A bug that faces a worm too big for it and charges while its head hisses.
class GreenBug : public Bug
{
public:
    GreenBug(const ObjectParams& params, IObjectService* owner, bool player);

    void Frighten(Object& threat) override;
    // Hisses when pressed.
    void SetInput4(bool value) override;
};

} // namespace Vermora::Game
