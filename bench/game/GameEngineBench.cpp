/*
 * Measures how the cost of an engine tick grows with the number of objects. Each run fills a
 * square box with moving objects, ticks it in the timed loop and stores the average time under its
 * object count. The shared table prints the ratios of neighbouring sizes when it is destroyed at
 * exit; as the sizes double, a ratio near 2 means linear growth and one near 4 quadratic.
 */
#include "game/GameEngine.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <iterator>
#include <map>

namespace {

using namespace Vermora::Game;

constexpr zloat Step = zloat::FromBits(0x3C888889); // 1 / 60 s

// A plain object moving in a straight line and bouncing off the layer's sides.
class Mover : public Object {
public:
    Mover(const ObjectParams& params, IObjectService* owner, zloat vx, zloat vy)
        : Object(params, owner, ZloatFromInt(20), ZloatFromInt(20), zloat::FromBits(0x38D1B717), ZloatFromInt(100)),
          vx(vx), vy(vy)
    {
    }

    // Both velocity parts are reversed, whichever side was crossed, so the object goes back along
    // its own line.
    bool Tick(zloat dt) override
    {
        x += vx * dt;
        y += vy * dt;
        if (owner->IsOutside(x, y)) {
            vx = -vx;
            vy = -vy;
        }
        return true;
    }

private:
    zloat vx;
    zloat vy;
};

// Cost per tick by object count; the ratios between sizes are printed at exit.
struct Costs {
    ~Costs()
    {
        // An empty table, as when a filter leaves these benchmarks out, has no first entry to step
        // past.
        if (perTick.empty())
            return;
        // The map is sorted by count and the loop stops before the last entry, so each size is
        // paired with the next larger one.
        for (auto it = perTick.begin(); std::next(it) != perTick.end(); ++it) {
            auto next = std::next(it);
            std::printf("%d objects: %.1f us per tick; %d objects: %.1f us; ratio %.2f\n", it->first,
                it->second * 1e6, next->first, next->second * 1e6, next->second / it->second);
        }
    }
    std::map<int32_t, double> perTick;
};

Costs costs;

// Object density stays fixed: the level grows with the object count.
void TickBox(benchmark::State& state)
{
    int32_t count = int32_t(state.range(0));
    GameEngine engine;
    int32_t side = 120 * 4;
    // Gives every object at least one cell of 120 by 120 units. For 1000 objects the side grows to
    // 3840, which is 32 * 32 = 1024 cells; for 4000 it is 7680.
    while (side * side < count * 120 * 120)
        side += 120;
    engine.CreateBox(ZloatFromInt(side), ZloatFromInt(side), nullptr);
    engine.SetPaused(false);
    for (int32_t i = 0; i < count; ++i) {
        ObjectParams params(NOTHING, ZloatFromInt(engine.Random(side)), ZloatFromInt(engine.Random(side)),
            ZloatFromInt(1), zloat(), zloat());
        engine.AdoptObject(new Mover(params, &engine, ZloatFromInt(engine.Random(200) - 100),
            ZloatFromInt(engine.Random(200) - 100)));
    }
    engine.GetFactory().RegisterAliveTest(NOTHING, [](const Object&) { return true; });
    engine.AttachPlayer(engine.GetBox()->front.objects.front());
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        engine.Tick(Step);
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // The library may call this function several times while it looks for an iteration count; the
    // last call's figure replaces the earlier ones.
    costs.perTick[count] = elapsed.count() / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(TickBox)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);

} // namespace
