/*
 * Translates a player's key states into calls on the worm's head and jump. The setters do all the
 * work as inputs arrive, so Think stays empty, and each stores its value in inputs.
 */
#include "game/objects/WormControllerPlayer.h"

#include "game/IObjectService.h"
#include "game/objects/WormHead.h"
#include "game/objects/WormJump.h"

namespace Vermora::Game
{

WormControllerPlayer::WormControllerPlayer(IObjectService& owner, WormHead& head) : owner(owner), head(head) {}

void WormControllerPlayer::SetInput1(bool value)
{
    // The event is sent only when a press ends free turning while a turn input is held; repeated
    // presses send nothing more.
    if (value && head.IsFreeTurnMode())
    {
        head.SetFreeTurnMode(false);
        if (head.GetInput2() || head.GetInput3())
            owner.OnObjectEvent(&head, "sharp_turn", &head);
    }
    if (!value)
        head.SetFreeTurnMode(true);
    inputs[0] = value;
}

void WormControllerPlayer::SetInput2(bool value)
{
    head.SetTurnInput(0, value);
    inputs[1] = value;
}

void WormControllerPlayer::SetInput3(bool value)
{
    head.SetTurnInput(1, value);
    inputs[2] = value;
}

void WormControllerPlayer::SetInput4(bool value)
{
    WormJump& jump = head.GetJump();
    // Comparing with the stored input finds the change, so a repeated value neither restarts the
    // charge nor releases twice. Inputs[3] must therefore be updated last.
    if (value && !inputs[3])
    {
        if (owner.IsJumpingEnabled())
            jump.StartCharging();
        jumpHeld = true;
    }
    else if (!value && inputs[3])
    {
        jumpHeld = false;
        if (owner.IsJumpingEnabled() && !jump.IsInTheAir() && !jump.IsCancelled())
            jump.Release();
    }
    inputs[3] = value;
}

void WormControllerPlayer::SetInput5(bool value)
{
    inputs[4] = value;
}

void WormControllerPlayer::Think(zloat) {}

void WormControllerPlayer::OnDigested(zloat) {}

void WormControllerPlayer::OnBite() {}

} // namespace Vermora::Game
