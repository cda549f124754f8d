#pragma once

#include "engine/base/Timer.h"
#include "game/Object.h"

#include <cstdint>

namespace Vermora::Game
{

// What the floor vents share: the flags the level gives them, the look of their vapours and
// the timer that paces the rising vapours they give off.
class Vent : public Object
{
public:
    bool IsRusty() const { return rusty; }
    bool HasMount() const { return hasMount; }
    int32_t GetVariant() const { return variant; }

    void SetDirection(zloat d) override;
    void SetSpeed(zloat f) override;

protected:
    // Starts the vapour timer (0.4 s, repeating).
    Vent(const ObjectParams& params, IObjectService* owner, zloat boundsBaseSize, bool rusty, bool hasMount,
         int32_t variant);

    // A rising vapour somewhere over the grate: draws its heading, its distance from the
    // centre and its size share, in that order.
    void EmitVapor(zloat sizeFactor, zloat speed);

    Corvane::Timer vaporTimer;
    bool rusty;
    bool hasMount;
    int32_t variant;
};

} // namespace Vermora::Game
