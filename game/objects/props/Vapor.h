#pragma once

#include "game/Object.h"

#include <cstdint>

namespace Vermora::Game
{

// A short-lived puff that drifts, swells and fades; it exists only to be drawn and dies
// once its alpha is no longer above 0.
class Vapor : public Object
{
public:
    // The drift step of every puff; answers true.
    bool Tick(zloat dt) override;
    // The vapour part, first in every puff's record.
    void WriteState(Corvane::StreamWriter& writer) const override = 0;

    zloat GetAlpha() const { return alpha; }
    uint8_t GetVariant() const { return variant; }

protected:
    // Kind VAPOR whatever the record says; draws the object's own direction.
    Vapor(const ObjectParams& params, IObjectService* owner, zloat minSize, zloat maxSize, uint8_t variant);

    // Unless speed already equals floor: speed - step, not below floor.
    void SlowDown(zloat step, zloat floor);
    // phase advances by rate x dt up to 1; the size eases from the minimum by amount.
    void Swell(zloat& phase, zloat rate, zloat amount, zloat dt);
    // After the swell: keeps growing slowly up to the maximum while alpha falls by
    // fadeRate per second; false once alpha is no longer above 0.
    bool LingerAndFade(zloat fadeRate, zloat dt);

    zloat alpha;
    uint8_t variant;
    zloat speed;   // world units per second
    zloat heading; // drift direction
};

} // namespace Vermora::Game
