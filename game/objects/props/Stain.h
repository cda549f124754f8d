#pragma once

#include "game/Object.h"

#include <cstdint>

namespace Vermora::Game
{

// An inert floor mark; it only carries values for its view and is never seen by
// exposed-only queries.
class Stain : public Object
{
public:
    // coloured: true for "stain", false for "white-stain".
    Stain(const ObjectParams& params, IObjectService* owner, int32_t variation, bool coloured);

    bool Tick(zloat dt) override;
    void WriteState(Corvane::StreamWriter& writer) const override;

    // The level reader stores the entry's brightness.
    void SetBrightness(zloat value) { brightness = value; }
    zloat GetBrightness() const { return brightness; }
    bool IsColoured() const { return coloured; }
    int32_t GetVariation() const { return variation; }

private:
    zloat brightness = 0.3_z;
    bool coloured;
    int32_t variation;
};

} // namespace Vermora::Game
