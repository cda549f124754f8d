#pragma once

#include "game/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace Vermora::Game::Testing {

// A fake object kind for engine tests: logs "<name> BeginTick" and "<name> Tick", moves by
// its velocity each tick and answers what its behaviour says (true when none is set).
class ProbeObject : public Object {
public:
    ProbeObject(const ObjectParams& params, IObjectService* owner, std::vector<std::string>* log,
        zloat baseSize = zloat::FromBits(0x41200000));

    void BeginTick() override;
    bool Tick(zloat dt) override;
    void OnRemove() override;
    void WriteState(Corvane::StreamWriter& writer) const override;

    void Place(zloat newX, zloat newY) { MoveTo(newX, newY); }
    void SetExposed(bool value) { exposed = value; }
    void SetElevation(zloat value) { elevation = value; }
    void SetReach(zloat value) { reach = value; }
    void AddFlags(uint32_t value) { flags |= value; }

    std::vector<std::string>* log;
    zloat velocityX;
    zloat velocityY;
    int ticks = 0;
    std::function<bool(ProbeObject& self)> behaviour;
};

} // namespace Vermora::Game::Testing
