/*
 * Builds the engine that game tests run on: the constructor connects the viewer, creates a box
 * around the fake script and unpauses, after which objects join through MakeObject or Add.
 */
#include "tests/game/support/EngineFixture.h"

#include <memory>

namespace Vermora::Game::Testing {

zloat Z(int32_t value)
{
    return ZloatFromInt(value);
}

zloat Bits(uint32_t bits)
{
    return zloat::FromBits(bits);
}

EngineFixture::EngineFixture(int32_t width, int32_t height)
{
    engine.SetViewer(&viewer);
    auto fake = std::make_unique<FakeLevelScript>(log);
    // Taken before the move below, which leaves fake empty.
    script = fake.get();
    engine.CreateBox(Z(width), Z(height), std::move(fake));
    engine.SetPaused(false);
}

Object* MakeObject(GameEngine& engine, const ObjectParams& params, Object* linked)
{
    Object* object = engine.GetFactory().GetObjectCreator(params.kind)(params, engine, linked);
    engine.AdoptObject(object);
    return object;
}

ProbeObject& EngineFixture::Add(const std::string& name, zloat x, zloat y, zloat radius, ObjectKind kind)
{
    ObjectParams params(kind, x, y, Z(1), Z(0), Z(0));
    params.name = name;
    // The probe takes a full size, so radius 5 is passed on as 10.
    auto* probe = new ProbeObject(params, &engine, &log, radius * Z(2));
    engine.AdoptObject(probe);
    return *probe;
}

} // namespace Vermora::Game::Testing
