#pragma once

#include "game/Object.h"

namespace Vermora::Game
{

// An invisible point that a behaviour wanders to. It has no size, no owner service and is
// never added to a layer.
class Bait : public Object
{
public:
    Bait();

    bool Tick(zloat dt) override;
    // The object record, then the flag.
    void WriteState(Corvane::StreamWriter& writer) const override;

    bool GetFlag() const { return flag; }

private:
    bool flag = false; // never changed
};

} // namespace Vermora::Game
