/*
 * Gives the bite record a tick that changes nothing.
 */
#include "game/objects/WormBiteRecord.h"

namespace Vermora::Game
{

void WormBiteRecord::Tick(zloat) {}

} // namespace Vermora::Game
