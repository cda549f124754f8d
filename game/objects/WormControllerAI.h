#pragma once

#include "game/objects/WormConst.h"
#include "game/objects/WormController.h"

namespace Vermora::Game
{

class IObjectService;
class WormHead;

// The computer's worm controller. Minimal form: it gives the worm no orders.
class WormControllerAI : public WormController, public WormConst
{
public:
    WormControllerAI(IObjectService& owner, WormHead& head);

    void Think(zloat dt) override;
    void OnDigested(zloat mass) override;
    void OnBite() override;

private:
    IObjectService& owner;
    WormHead& head;
};

} // namespace Vermora::Game
