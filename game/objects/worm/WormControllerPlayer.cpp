/*
 * Translates key changes into calls on the head, its jump and its egg layer, and advances the
 * gauges and blink values in Think. The setters compare each new value with the stored inputs to
 * find presses and releases, so they store it last. Adrenaline is kept as a pair: food and use
 * move adrenalineTarget, and the visible gauge follows it. Turn presses feed both the brake count
 * and, while jump is held, the egg presses.
 */
#include "game/objects/worm/WormControllerPlayer.h"

#include "game/IObjectService.h"
#include "game/objects/worm/WormEggLayer.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormJump.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero;
constexpr zloat One = ZloatFromInt(1);
constexpr zloat Refill = zloat::FromBits(0x3E4CCCCD);        // 0.2 per second
constexpr zloat ReadyBlink = zloat::FromBits(0x3F266667);    // 0.65 per second
constexpr zloat Drain = zloat::FromBits(0x3ECCCCCD);         // 0.4 per second
constexpr zloat PerFood = 0.065_z;
constexpr zloat EggPulseStart = 0.25_z;
constexpr zloat HintRate = ZloatFromInt(4);
constexpr zloat JustPushed = 0.000001_z;
constexpr zloat TurnWindow = zloat::FromBits(0x3F000000); // 0.5 s
constexpr zloat EggWindow = One;
constexpr int32_t EggPressesToPush = 8;
constexpr int32_t FranticTurns = 3;

} // namespace

WormControllerPlayer::WormControllerPlayer(IObjectService& owner, WormHead& head)
    : owner(owner), head(head), adrenaline(One), adrenalineTarget(One), readyPulse(One), eggPulse(EggPulseStart)
{
    turnWindow.Start(TurnWindow);
}

void WormControllerPlayer::Send(const char* event)
{
    owner.OnObjectEvent(&head, event, &head);
}

void WormControllerPlayer::SetInput1(bool value)
{
    // Testing free turn mode makes a repeated press harmless: the event goes out only on leaving
    // that mode with a turn key held.
    if (value && head.IsFreeTurnMode())
    {
        head.SetFreeTurnMode(false);
        if (head.GetInput2() || head.GetInput3())
            Send("sharp_turn");
    }
    if (!value)
        head.SetFreeTurnMode(true);
    inputs[0] = value;
}

void WormControllerPlayer::PressTurn(int32_t side, int32_t direction, bool value)
{
    // Compared before the input reaches the head, so only a press that changes the current
    // direction counts. Pressing the same side again adds nothing to the brake or the egg.
    if (value && head.GetTurnDirection() != direction)
    {
        if (jumpHeld)
            PressEgg();
        ++turnPresses;
    }
    head.SetTurnInput(side, value);
    inputs[1 + side] = value;
}

void WormControllerPlayer::SetInput2(bool value)
{
    PressTurn(0, WormHead::TurnLeft, value);
}

void WormControllerPlayer::SetInput3(bool value)
{
    PressTurn(1, WormHead::TurnRight, value);
}

void WormControllerPlayer::SetInput4(bool value)
{
    WormJump& jump = head.GetJump();
    if (value && !inputs[3])
    {
        if (owner.IsJumpingEnabled())
            jump.StartCharging();
        // Set even when jumping is disabled, because the egg presses depend on the held key and
        // not on a charging jump.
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
    if (value && !inputs[4])
    {
        if (Zero < adrenaline && head.IsNeckIntact() && !head.GetEggLayer().IsTravelling() &&
            owner.IsAdrenalineEnabled())
            Send("adrenaline_use");
        readyPulse = Zero;
    }
    else if (!value && inputs[4])
    {
        if (owner.IsAdrenalineEnabled())
            Send("adrenaline_off");
    }
    inputs[4] = value;
}

void WormControllerPlayer::PressEgg()
{
    WormEggLayer& layer = head.GetEggLayer();
    if (layer.GetShownReadiness() < One || !head.IsNeckIntact() || layer.IsTravelling() || !owner.IsEggLayingEnabled())
        return;
    // The first press only opens the one-second window and is not counted. Starting from a count
    // of 0, the ninth counted press, the tenth in all, exceeds 8 and pushes the egg. Each press in
    // between restarts the window.
    if (!eggWindow.IsRunning())
    {
        eggWindow.Start(EggWindow);
        eggHint = One;
        return;
    }
    ++eggPresses;
    if (eggPresses > EggPressesToPush)
    {
        eggPresses = 0;
        eggHint = Zero;
        // A tiny value above zero, since Think advances this clock only when it is positive.
        afterPushTime = JustPushed;
        eggWindow.Stop();
        head.PushEgg();
        return;
    }
    eggWindow.Start(EggWindow);
    eggHint = One;
}

void WormControllerPlayer::Think(zloat dt)
{
    if (turnWindow.Update(dt))
    {
        // Three or more direction changes within half a second put the brake on; it then holds
        // until the next window closes and is judged anew.
        head.SetBrake(turnPresses >= FranticTurns);
        turnPresses = 0;
        turnWindow.Start(TurnWindow);
    }

    // The gauge climbs at 0.2 per second but drops to a lower target at once. The clamp lands it
    // exactly on the target, which the equality test with One below relies on.
    if (adrenaline < adrenalineTarget)
    {
        adrenaline = adrenaline + Refill * dt;
        if (adrenalineTarget < adrenaline)
            adrenaline = adrenalineTarget;
    }
    else
    {
        adrenaline = adrenalineTarget;
    }
    if (adrenaline == One)
    {
        readyPulse = readyPulse + ReadyBlink * dt;
        if (One < readyPulse)
            readyPulse = Zero;
    }
    if (inputs[4])
    {
        // A full gauge lasts 1 / 0.4 = 2.5 s of holding.
        adrenalineTarget = adrenalineTarget - Drain * dt;
        if (adrenalineTarget < Zero)
        {
            adrenaline = Zero;
            adrenalineTarget = Zero;
            readyPulse = Zero;
            Send("adrenaline_off");
            SetInput5(false);
        }
    }

    WormEggLayer& layer = head.GetEggLayer();
    if (layer.GetShownReadiness() == One)
    {
        eggPulse = eggPulse + dt;
        if (One < eggPulse)
            eggPulse = Zero;
    }
    if (eggWindow.Update(dt))
        eggHint = Zero;
    // The shown hint chases a value that is itself fading at the same rate. After a press from
    // rest they meet near 0.5 after about 0.125 s, then fade together, which gives a soft flash.
    if (eggHintShown < eggHint)
        ApproachUp(eggHintShown, HintRate * dt, eggHint);
    else
        ApproachDown(eggHintShown, HintRate * dt, eggHint);
    eggHint = eggHint - HintRate * dt;
    if (eggHint < Zero)
        eggHint = Zero;
    if (Zero < afterPushTime)
    {
        afterPushTime = afterPushTime + dt;
        if (One < afterPushTime)
        {
            if (layer.IsTravelling())
            {
                // Held at One while the egg travels, so each later tick passes One again and
                // repeats the test until the egg is through.
                afterPushTime = One;
            }
            else
            {
                afterPushTime = Zero;
                eggPulse = EggPulseStart;
            }
        }
    }
}

void WormControllerPlayer::OnDigested(zloat)
{
    if (adrenaline == One || !owner.IsAdrenalineEnabled())
        return;
    // Each food adds the same amount whatever its mass, so 16 fill an empty gauge: 16 x 0.065 =
    // 1.04, cut to One.
    adrenalineTarget = adrenalineTarget + PerFood;
    if (One < adrenalineTarget)
    {
        adrenalineTarget = One;
        if (!inputs[4])
            Send("adrenaline_ready");
    }
}

void WormControllerPlayer::OnBite() {}

} // namespace Vermora::Game
