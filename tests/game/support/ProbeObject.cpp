/*
 * Stands in for a game object in engine tests. The per-tick and removal calls are noted in the
 * caller's log, which several probes can share and which may be null to turn logging off. Tick
 * counts itself and moves the object before its behaviour runs.
 */
#include "tests/game/support/ProbeObject.h"

#include "engine/base/StreamWriter.h"

namespace Vermora::Game::Testing {

namespace {

constexpr zloat MinSize = zloat::FromBits(0x38D1B717); // 0.0001
constexpr zloat MaxSize = zloat::FromBits(0x42C80000); // 100

} // namespace

ProbeObject::ProbeObject(const ObjectParams& params, IObjectService* owner, std::vector<std::string>* log,
    zloat baseSize)
    : Object(params, owner, baseSize, baseSize, MinSize, MaxSize), log(log)
{
}

void ProbeObject::BeginTick()
{
    if (log)
        log->push_back(name + " BeginTick");
}

bool ProbeObject::Tick(zloat dt)
{
    if (log)
        log->push_back(name + " Tick");
    ++ticks;
    x += velocityX * dt;
    y += velocityY * dt;
    return behaviour ? behaviour(*this) : true;
}

void ProbeObject::OnRemove()
{
    if (log)
        log->push_back(name + " OnRemove");
}

void ProbeObject::WriteState(Corvane::StreamWriter& writer) const
{
    Object::WriteState(writer);
    // The lowest byte goes first whatever the host's byte order: 258 ticks are written as 2, 1, 0,
    // 0.
    uint32_t count = uint32_t(ticks);
    uint8_t bytes[4] = {uint8_t(count), uint8_t(count >> 8), uint8_t(count >> 16), uint8_t(count >> 24)};
    writer.Write(bytes, 4);
}

} // namespace Vermora::Game::Testing
