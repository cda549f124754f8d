#pragma once

#include "engine/base/Timer.h"
#include "zloat/Zloat.h"

#include <cstdint>

namespace Vermora::Game
{

class IObjectService;

// A death twitch: 1 to 3 bursts, about 1.2 s apart, of 1 to 4 random jerks 0.08 s apart.
class Twitch
{
public:
    explicit Twitch(IObjectService& owner);

    // False once the twitch is over; the owner then deletes it.
    bool Update(zloat dt);
    zloat GetValue() const { return value; }

    void WriteState(Corvane::StreamWriter& writer) const;

private:
    void StartBurst();

    zloat value;
    Corvane::Timer burstTimer;
    Corvane::Timer jerkTimer;
    int32_t burstsLeft = 0;
    int32_t jerksLeft = 0;
    IObjectService& owner;
};

} // namespace Vermora::Game
