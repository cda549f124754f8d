#pragma once

#include "game/Object.h"

namespace Vermora::Game {

// Base of the objects creatures bump into: trees, feeder and display stands, sprayers.
class Stand : public Object {
public:
    using Object::Object;

    // A creature or worm touched the stand with a strength of about 0..1.
    virtual void Touch(Object& toucher, zloat strength) = 0;
};

} // namespace Vermora::Game
