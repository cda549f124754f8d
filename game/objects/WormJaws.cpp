/*
 * Passes a living worm's tick on to the stomach, while the dead tick and the twitch do nothing.
 */
#include "game/objects/WormJaws.h"

#include "game/objects/WormStomach.h"

namespace Vermora::Game
{

WormJaws::WormJaws(WormHead& head, WormStomach& stomach) : head(head), stomach(stomach) {}

void WormJaws::Tick(zloat dt)
{
    stomach.Digest(dt);
}

void WormJaws::DeadTick(zloat) {}

void WormJaws::StartTwitch() {}

} // namespace Vermora::Game
