/*
 * Runs a value through three timed phases from base to base + step, dipping below the start and
 * rising past the end on the way. Start loads a pulse without touching the value; Update finishes
 * at most one phase per call and sets that phase's exact end value when it does. When idle, Update
 * changes nothing.
 */
#include "game/objects/base/GrowthPulse.h"

#include "engine/base/StreamWriter.h"
#include "game/objects/base/StateWriting.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero = zloat::FromBits(0);
constexpr zloat One = ZloatFromInt(1);
constexpr zloat Two = ZloatFromInt(2);
constexpr zloat SquashRate = ZloatFromInt(8); // per second
constexpr zloat SwellRate = ZloatFromInt(4);
constexpr zloat SettleRate = ZloatFromInt(6);

} // namespace

GrowthPulse::GrowthPulse(zloat overshoot, std::array<zloat, 3> kept, zloat initialValue)
    : value(initialValue), base(initialValue), overshoot(overshoot), kept(kept)
{
}

void GrowthPulse::Start(zloat newBase, zloat newStep)
{
    base = newBase;
    step = newStep;
    t = Zero;
    phase = 1;
}

void GrowthPulse::Update(zloat dt)
{
    // With base 1, step 0.2 and overshoot 0.5, c is 0.1: the value goes from 1 to 0.9, up to 1.3
    // and back to 1.2.
    zloat c = step * overshoot;
    // The curves use the progress from before this tick, so a phase that does not end at once
    // first yields its starting value.
    zloat before = t;
    switch (phase)
    {
    case 1:
        t = t + SquashRate * dt;
        if (One <= t)
        {
            phase = 2;
            // Time beyond the end of the phase is dropped: at a dt of 0.05 the squash takes three
            // ticks, 0.15 s.
            t = Zero;
            value = base - c;
        }
        else
        {
            value = base - c * EaseOutQuad(before);
        }
        break;
    case 2:
        t = t + SwellRate * dt;
        if (One <= t)
        {
            phase = 3;
            t = Zero;
            value = (base + step) + c;
        }
        else
        {
            value = (base - c) + ((step + Two * c) * before) * before;
        }
        break;
    case 3:
        t = t + SettleRate * dt;
        if (One <= t)
        {
            phase = 0;
            t = Zero;
            value = base + step;
        }
        else
        {
            value = (base + step) + c * (One - EaseOutQuad(before));
        }
        break;
    default:
        break;
    }
}

void GrowthPulse::WriteState(Corvane::StreamWriter& writer) const
{
    writer.WriteShortly(uint32_t(phase));
    for (zloat field : {t, value, base, step, overshoot, kept[0], kept[1], kept[2]})
        WriteZloat(writer, field);
}

} // namespace Vermora::Game
