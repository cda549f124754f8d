#pragma once

#include "game/objects/base/Stand.h"

namespace Vermora::Game
{

class Sprayer;

// The foot of a sprayer; touching it touches the sprayer.
class SprayerBase : public Stand
{
public:
    // Takes the sprayer's bounds and display base sizes and size range.
    SprayerBase(const ObjectParams& params, IObjectService* owner, Sprayer& sprayer);

    bool Tick(zloat dt) override;
    // Its own object record, then the sprayer's whole record.
    void WriteState(Corvane::StreamWriter& writer) const override;
    void Touch(Object& toucher, zloat strength) override;

    Sprayer& GetSprayer() const { return sprayer; }

private:
    Sprayer& sprayer;
};

} // namespace Vermora::Game
