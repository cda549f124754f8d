#pragma once

#include "engine/base/Timer.h"
#include "game/objects/base/Anchor.h"
#include "game/objects/base/Facing.h"
#include "game/objects/base/OwnedPart.h"

#include <cstdint>

namespace Vermora::Game
{

class ObjectFactory;

// A large floor humidifier facing one of four ways, with an anchor placed by its facing.
class FloorHumidifier : public Object
{
public:
    // Makes the anchor and faces the direction, then draws the third timer's period and the
    // first timer's, in that order.
    FloorHumidifier(const ObjectParams& params, IObjectService* owner);

    static void Register(ObjectFactory& factory);

    bool Tick(zloat dt) override;
    // Snaps to a facing and places the anchor; a size change alone leaves the anchor.
    void SetDirection(zloat d) override;
    // Removes the anchor.
    void OnRemove() override;
    void WriteState(Corvane::StreamWriter& writer) const override;

    int32_t GetOrientation() const { return facing.orientation; }

private:
    Corvane::Timer firstTimer;
    Corvane::Timer secondTimer;
    Corvane::Timer thirdTimer;
    OwnedPart<Anchor<FloorHumidifier>> anchor;
    Facing facing{};
};

} // namespace Vermora::Game
