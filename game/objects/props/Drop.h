#pragma once

#include "game/Object.h"

namespace Vermora::Game
{

class ObjectFactory;

// A droplet flung from a bite or a splash: flies 320 x its size in 0.4 s along an arc,
// then asks for a splash puddle where it lands.
class Drop : public Object
{
public:
    Drop(const ObjectParams& params, IObjectService* owner, int32_t colour);

    bool Tick(zloat dt) override;
    void WriteState(Corvane::StreamWriter& writer) const override;

    // Makes the engine's drop spawning build drops.
    static void Register(ObjectFactory& factory);

    int32_t GetColour() const { return colour; }
    zloat GetPhase() const { return phase; }
    // How wet the drop looks: 1 when it leaves, falling to 0.5 as it lands.
    zloat GetWetness() const;

private:
    int32_t colour;
    zloat startX;
    zloat startY;
    zloat phase; // flight progress, 0..1
    zloat distance;
    zloat spare; // always 0; kept for the state record
};

} // namespace Vermora::Game
