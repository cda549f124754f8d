#pragma once

#include "engine/base/Timer.h"
#include "zloat/Zloat.h"

#include <array>
#include <cstdint>

namespace Vermora::Game
{

// The last bites of a worm, for its view: three recent splash colours that fade, and a
// special entry for three bites of one colour in a row.
class WormBiteRecord
{
public:
    struct Entry
    {
        int32_t colour = 0;
        zloat strength;
        int32_t slot = 0;
    };

    WormBiteRecord();

    // A bite of that splash colour; the same colour again within 0.6 s is not recorded.
    void Add(int32_t colour);
    void Tick(zloat dt);

    const std::array<Entry, 3>& GetRecent() const { return recent; }
    const Entry& GetSpecial() const { return special; }
    const Corvane::Timer& GetRepeatTimer() const { return repeatTimer; }

private:
    std::array<Entry, 3> recent;
    Entry special;
    Corvane::Timer repeatTimer;
};

} // namespace Vermora::Game
