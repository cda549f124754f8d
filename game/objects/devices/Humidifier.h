#pragma once

#include "engine/base/Timer.h"
#include "game/Object.h"

#include <cstdint>

namespace Vermora::Game
{

class ObjectFactory;

// The humidifier the ramp places on a ramp cell: now and then it swells for half a second,
// breathes ten sliding vapours across the floor and subsides.
class Humidifier : public Object
{
public:
    // Draws the release period, then where in it the first breath starts.
    Humidifier(const ObjectParams& params, IObjectService* owner);

    static void Register(ObjectFactory& factory);

    bool Tick(zloat dt) override;
    void WriteState(Corvane::StreamWriter& writer) const override;

    zloat GetIntensity() const { return intensity; }
    bool IsActive() const { return active; }
    int32_t GetCount() const { return count; }
    zloat GetLevel() const { return level; }

private:
    void Puff();

    Corvane::Timer releaseTimer;
    Corvane::Timer puffTimer;
    zloat intensity;
    bool active = false;
    int32_t count = 0;
    zloat level;
};

} // namespace Vermora::Game
