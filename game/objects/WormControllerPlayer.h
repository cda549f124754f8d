#pragma once

#include "game/objects/WormConst.h"
#include "game/objects/WormController.h"

namespace Vermora::Game
{

class IObjectService;
class WormHead;

// Turns a player's five inputs into worm actions: forward and sharp turns (1), turning
// (2 left, 3 right), jumping (4) and adrenaline (5). Minimal form: the inputs are mapped;
// the adrenaline gauge, egg presses and frantic-turn braking are not kept yet.
class WormControllerPlayer : public WormController, public WormConst
{
public:
    WormControllerPlayer(IObjectService& owner, WormHead& head);

    void SetInput1(bool value) override;
    void SetInput2(bool value) override;
    void SetInput3(bool value) override;
    void SetInput4(bool value) override;
    void SetInput5(bool value) override;
    void Think(zloat dt) override;
    void OnDigested(zloat mass) override;
    void OnBite() override;

private:
    IObjectService& owner;
    WormHead& head;
    bool jumpHeld = false;
};

} // namespace Vermora::Game
