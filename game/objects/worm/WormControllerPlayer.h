#pragma once

#include "engine/base/Timer.h"
#include "game/objects/worm/WormConst.h"
#include "game/objects/worm/WormController.h"

namespace Vermora::Game
{

class IObjectService;
class WormHead;

// Turns a player's five inputs into worm actions: forward and sharp turns (1), turning
// (2 left, 3 right), jumping (4) and adrenaline (5); turning back and forth with jump held
// pushes an egg. Keeps the adrenaline gauge and the values the HUD blinks with.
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

    zloat GetAdrenaline() const { return adrenaline; }
    zloat GetAdrenalineTarget() const { return adrenalineTarget; }
    zloat GetReadyPulse() const { return readyPulse; }
    zloat GetEggPulse() const { return eggPulse; }
    int32_t GetEggPresses() const { return eggPresses; }
    zloat GetEggHintShown() const { return eggHintShown; }
    zloat GetEggHint() const { return eggHint; }
    zloat GetAfterPushTime() const { return afterPushTime; }
    int32_t GetTurnPresses() const { return turnPresses; }

private:
    // A new turn direction pressed; side 0 is left, 1 right.
    void PressTurn(int32_t side, int32_t direction, bool value);
    void PressEgg();
    void Send(const char* event);

    IObjectService& owner;
    WormHead& head;
    zloat adrenaline;
    zloat adrenalineTarget;
    zloat readyPulse;
    zloat eggPulse;
    int32_t eggPresses = 0;
    zloat eggHintShown;
    zloat eggHint;
    zloat afterPushTime;
    bool jumpHeld = false;
    Corvane::Timer eggWindow;
    Corvane::Timer turnWindow;
    int32_t turnPresses = 0;
};

} // namespace Vermora::Game
