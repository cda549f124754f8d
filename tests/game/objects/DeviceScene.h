#pragma once

#include "tests/game/support/EngineFixture.h"

#include <cstdint>
#include <vector>

namespace Vermora::Game::Testing
{

inline constexpr zloat TickStep = zloat::FromBits(0x3C888889); // 1/60 s

// An engine on an empty box that needs no player, for device scenes.
class DeviceScene : public EngineFixture
{
public:
    DeviceScene();

    void Run(int ticks, zloat dt = TickStep);
    // Objects of the kind in the front layer, in list order.
    std::vector<Object*> Front(ObjectKind kind) const;
    size_t UnfiledCount() const;
    // Log lines that start with the text.
    int CountLog(const std::string& start) const;
};

// The object's state record, and the object base's part of it alone.
std::vector<uint8_t> RecordOf(const Object& object);
std::vector<uint8_t> BaseRecordOf(const Object& object);

float AsFloat(zloat value);

} // namespace Vermora::Game::Testing
