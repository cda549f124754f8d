#pragma once

#include "game/objects/props/BerryWobble.h"
#include "game/objects/base/Food.h"

#include <cstdint>

namespace Vermora::Game
{

class ObjectFactory;

// A berry: swells to its size in 2.5 s and then throbs until something eats it.
class Berry : public Food
{
public:
    // The kind is BERRY and the heading 0 whatever the record says; the size starts at
    // its minimum and grows to the record's.
    Berry(const ObjectParams& params, IObjectService* owner);

    bool Tick(zloat dt) override;
    void WriteState(Corvane::StreamWriter& writer) const override;
    void Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways) override;

    // Builds berries for IObjectService::CreateObject and gives them their splash colour.
    static void Register(ObjectFactory& factory);

    // 1 for a black berry, 0 for a red one.
    void SetType(int32_t value) { type = value; }
    int32_t GetType() const { return type; }
    zloat GetGrowProgress() const { return growProgress; }
    zloat GetTargetSize() const { return targetSize; }
    // A scale factor near 1 for the view.
    zloat GetShownWobble() const { return shownWobble; }

private:
    zloat growProgress;
    zloat targetSize;
    BerryWobble wobble;
    zloat shownWobble = zloat::FromBits(0x3F800000);
    int32_t type = 0;
};

} // namespace Vermora::Game
