#pragma once

#include "zloat/Zloat.h"

namespace Vermora::Game
{

// The last bites of a worm, for its view. Minimal form: it records no bite yet.
class WormBiteRecord
{
public:
    void Tick(zloat dt);
};

} // namespace Vermora::Game
