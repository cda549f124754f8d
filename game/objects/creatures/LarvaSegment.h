#pragma once

#include "game/objects/creatures/LarvaPart.h"

namespace Vermora::Game
{

// One of the five segments between a larva's heads.
class LarvaSegment : public LarvaPart
{
public:
    LarvaSegment(const ObjectParams& params, IObjectService* owner, LarvaHead* frontHead);
};

} // namespace Vermora::Game
