#pragma once

#include "game/objects/base/Food.h"

namespace Vermora::Game
{

// A piece of slime torn off a blob; it pops in over 1/8 s.
class BlobDrop : public Food
{
public:
    BlobDrop(const ObjectParams& params, IObjectService* owner);

    bool Tick(zloat dt) override;
    // The food record, then the pop-in.
    void WriteState(Corvane::StreamWriter& writer) const override;
    void Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways) override;

    zloat GetPopIn() const { return popIn; }

private:
    zloat popIn; // 0 to 1
};

} // namespace Vermora::Game
