/*
 * Stores the owner and the head; thinking, digestion and bites have no effect here.
 */
#include "game/objects/WormControllerAI.h"

namespace Vermora::Game
{

WormControllerAI::WormControllerAI(IObjectService& owner, WormHead& head) : owner(owner), head(head) {}

void WormControllerAI::Think(zloat) {}

void WormControllerAI::OnDigested(zloat) {}

void WormControllerAI::OnBite() {}

} // namespace Vermora::Game
