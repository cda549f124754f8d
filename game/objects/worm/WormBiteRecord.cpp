/*
 * Keeps a fading history of bite colours, newest first. Add shifts the three recent entries and
 * may light the special one; Tick runs the repeat timer and fades all four, from 1 to 0 in about
 * 6.7 s.
 */
#include "game/objects/worm/WormBiteRecord.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero;
constexpr zloat One = ZloatFromInt(1);
constexpr zloat RepeatTime = zloat::FromBits(0x3F19999A);   // 0.6 s
constexpr zloat StrongBite = 0.5_z;
constexpr zloat FadedSpecial = 0.3_z;
constexpr zloat FadeRate = zloat::FromBits(0x3E19999A);     // 0.15 per second

void Fade(zloat& strength, zloat dt)
{
    strength = strength - FadeRate * dt;
    if (strength < Zero)
        strength = Zero;
}

} // namespace

WormBiteRecord::WormBiteRecord()
{
    for (int32_t i = 0; i < 3; ++i)
        recent[i].slot = i;
    special.slot = 3;
}

void WormBiteRecord::Add(int32_t colour)
{
    // A refused repeat does not restart the timer, while another colour gets through and does.
    if (repeatTimer.IsRunning() && colour == recent[0].colour)
        return;
    repeatTimer.Start(RepeatTime);
    bool threeInARow = true;
    for (const Entry& entry : recent)
        threeInARow = threeInARow && entry.colour == colour && StrongBite < entry.strength;
    // The check reads the three entries already stored, before the new bite joins them.
    // Same-coloured bites at 0, 1 and 2 s stand at 0.55, 0.7 and 0.85 at 3 s, so a further one
    // then lights the special entry.
    if (threeInARow && special.strength < FadedSpecial)
    {
        special.colour = colour;
        special.strength = One;
    }
    // The newest bite takes over the slot of the dropped one, so slots stay distinct: 0, 1, 2
    // becomes 2, 0, 1.
    int32_t freedSlot = recent[2].slot;
    recent[2] = {recent[1].colour, recent[1].strength, recent[1].slot};
    recent[1] = {recent[0].colour, recent[0].strength, recent[0].slot};
    recent[0] = {colour, One, freedSlot};
}

void WormBiteRecord::Tick(zloat dt)
{
    repeatTimer.Update(dt);
    for (Entry& entry : recent)
        Fade(entry.strength, dt);
    Fade(special.strength, dt);
}

} // namespace Vermora::Game
