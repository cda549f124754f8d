/*
 * Checks the engine as the service its objects use: spatial queries, random draws, spawning,
 * creation through the factory, counting and the size of the world. Geometry tests place probes so
 * that a distance falls on or next to a limit. Random tests rely on the generator starting from
 * its default seed, so exact results and the number of draws can be compared with a second
 * std::mt19937. Creation tests register small factory functions that return ProbeObject and record
 * what they were given.
 */
#include "game/GameEngine.h"

#include "common/Exception.h"
#include "tests/game/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

namespace Vermora::Game::Testing {
namespace {

// Keeps the order and any repeats of the result, so comparing names also checks that an object is
// reported once and in the expected place.
std::vector<std::string> Names(const QueryResult& result)
{
    std::vector<std::string> names;
    for (Object* object : result)
        names.push_back(object->GetName());
    return names;
}

using Names_ = std::vector<std::string>;

// Five probes on a world 2400 wide, each for one special case. "lamp" has a reach of 100 for
// raised queries, "hidden" is not exposed, and "edge" at 2395 with radius 20 sticks out to 2415,
// past the border.
class QueryWorld : public EngineFixture {
public:
    QueryWorld()
    {
        Add("floor", Z(200), Z(200), Z(10));
        Add("lamp", Z(300), Z(200), Z(10)).SetReach(Z(100));
        Add("big", Z(120), Z(120), Z(30));
        Add("hidden", Z(400), Z(200), Z(10)).SetExposed(false);
        Add("edge", Z(2395), Z(200), Z(20));
    }
};

// The last argument is the filter: true leaves out unexposed objects, false returns them too.
TEST(ObjectService, Queries)
{
    QueryWorld world;
    GameEngine& e = world.engine;
    // The point is 10 from the centre of "floor", exactly its radius.
    EXPECT_EQ(Names(e.QueryPoint(Z(210), Z(200), true)), Names_{"floor"}) << "a point on the radius is inside";
    EXPECT_EQ(Names(e.QueryPoint(Z(400), Z(200), true)), Names_{}) << "filtered skips unexposed";
    EXPECT_EQ(Names(e.QueryPoint(Z(400), Z(200), false)), Names_{"hidden"});
    // 2405 is outside the world but only 10 from the centre of "edge", so the search must still
    // look in the last column.
    EXPECT_EQ(Names(e.QueryPoint(Z(2405), Z(200), false)), Names_{"edge"}) << "beyond the edge: last column";
    // The distance is 20, the sum of both radii of 10, so circles that only touch count as a hit.
    EXPECT_EQ(Names(e.QueryCircle(Z(220), Z(200), Z(0), Z(10), true)), Names_{"floor"}) << "touching circles";
    // "floor" stays out by a little: its centre is about 113.1 away, more than 100 + 10.
    EXPECT_EQ(Names(e.QueryCircle(Z(120), Z(120), Z(0), Z(100), false)), Names_{"big"}) << "four cells, once";
    // Both "floor" and "lamp" are 50 away in the plane. At elevation 30 only the lamp, with its
    // reach of 100, is still met; the next check asks at elevation 0 and gets both.
    EXPECT_EQ(Names(e.QueryCircle(Z(250), Z(200), Z(30), Z(60), true)), Names_{"lamp"}) << "elevation and reach";
    EXPECT_EQ(Names(e.QueryCircle(Z(250), Z(200), Z(0), Z(60), true)), (Names_{"floor", "lamp"}));
    EXPECT_EQ(Names(e.QueryCircle(Z(3000), Z(200), Z(0), Z(50), false)), Names_{}) << "wholly beyond the edge";
    EXPECT_EQ(Names(e.QueryRect(Z(2500), Z(0), Z(2600), Z(300), false)), Names_{});
    EXPECT_EQ(Names(e.QueryRect(Z(190), Z(190), Z(310), Z(210), false)), (Names_{"floor", "lamp"}));
    // The rectangle contains neither centre, but "floor" extends to 210, past the left side at
    // 209, and "lamp" begins at 290, before the right side at 291.
    EXPECT_EQ(Names(e.QueryRect(Z(209), Z(195), Z(291), Z(205), false)), (Names_{"floor", "lamp"}))
        << "grown by the radius";
}

// A result must stay intact while later queries run and while their results are still alive. If
// queries shared one buffer, the inner calls would overwrite the list this loop is walking.
TEST(ObjectService, NestedQueriesKeepTheirOwnResults)
{
    QueryWorld world;
    QueryResult outer = world.engine.QueryCircle(Z(250), Z(200), Z(0), Z(60), false);
    std::vector<std::string> seen;
    for (Object* object : outer) {
        // An event reaching the script may query again while the caller walks its result.
        QueryResult inner = world.engine.QueryPoint(Z(400), Z(200), false);
        EXPECT_EQ(Names(inner), Names_{"hidden"});
        // Covers the whole world and returns all five objects, more than the outer result holds,
        // so it would also expose storage that is reused or has to grow.
        QueryResult another = world.engine.QueryRect(Z(0), Z(0), Z(2400), Z(1920), false);
        EXPECT_EQ(another.size(), 5u);
        seen.push_back(object->GetName());
    }
    EXPECT_EQ(seen, (Names_{"floor", "lamp"}));
}

// Reinterprets the bits as a native float, so expected values can be worked out with ordinary
// float arithmetic instead of the type under test.
float Float(zloat z)
{
    return std::bit_cast<float>(z.Bits());
}

TEST(ObjectService, RandomDrawsFromTheSeededGenerator)
{
    // The first outputs of the generator with seed 5489: 3499211612, 581869302, 3890346734,
    // 3586334585, 545404204, 4161255391.
    EngineFixture world;
    GameEngine& e = world.engine;
    // The top bit of an output is dropped before the remainder is taken: 3499211612 becomes
    // 1351727964, which ends in 4. Without that step the answer would be 2.
    EXPECT_EQ(e.Random(10), 4);
    // 581869302 modulo 6282 is 5334, so angles come in thousandths from 0 to 6.281.
    EXPECT_EQ(Float(e.RandomAngle()), 5334.0f / 1000.0f);
    // The third output without its top bit is 1742863086; modulo 2000 that is 1086, and less 1000
    // it is 86. The offset can thus be negative as well, which gives the range from 1 to 2.999
    // tested further down.
    EXPECT_EQ(Float(e.Jitter(Z(2), Bits(0x3F000000))), 2.0f + ((2.0f * 0.5f) * 86.0f) / 1000.0f);
    EXPECT_EQ(Float(e.RandomFraction()), 937.0f / 1000.0f);
    zloat x, y;
    // x is drawn first, modulo the width 2400, then y, modulo the height 1920. Swapping the two
    // draws would change both numbers.
    e.RandomPoint(x, y);
    EXPECT_EQ(x, Z(1804));
    EXPECT_EQ(y, Z(863));
    std::mt19937 oracle;
    oracle.discard(6);
    EXPECT_TRUE(e.GetRandom() == oracle) << "one draw per call, two for a point";
}

// Samples the limits that the single draws above cannot show: the jitter may equal its lower limit
// of 1, while the fraction stays below 1.
TEST(ObjectService, RandomRanges)
{
    EngineFixture world;
    for (int i = 0; i < 2000; ++i) {
        zloat angle = world.engine.RandomAngle();
        EXPECT_LE(angle, Bits(0x40C8FDF4)); // 6.281
        zloat jitter = world.engine.Jitter(Z(2), Bits(0x3F000000));
        EXPECT_LE(Z(1), jitter);
        EXPECT_LE(jitter, Bits(0x403FEF9E)); // 2.999
        EXPECT_LT(world.engine.RandomFraction(), Z(1));
    }
    // No number lies below zero choices, and a remainder by zero is undefined in C++, so the call
    // has to throw.
    EXPECT_THROW(world.engine.Random(0), Common::Exception);
}

// Puddles as probes of kind PUDDLE; their constructors draw nothing.
struct PuddleLog {
    // The lists run in parallel, with one entry per puddle in the order of creation.
    std::vector<uint32_t> sizes;
    std::vector<bool> splashes;
    std::vector<int32_t> colours;
};

// The factory function keeps a reference to the log, so the log has to exist for as long as
// puddles may be spawned.
void RegisterPuddles(EngineFixture& world, PuddleLog& puddles)
{
    world.engine.GetFactory().RegisterPuddle(
        [&puddles](const ObjectParams& params, IObjectService& owner, int32_t colour, Object*, Object*, bool splash) {
            puddles.sizes.push_back(params.size.Bits());
            puddles.splashes.push_back(splash);
            puddles.colours.push_back(colour);
            return new ProbeObject(params, &owner, nullptr, Z(100));
        });
}

// Pre-draws until the next draws answer the wanted parity and closing draws.
int PreDrawFor(const std::mt19937& start, bool even, int rounds)
{
    // Tries each offset from 0 and returns the first that fits, or -1 when none of the 10000 does;
    // the caller asserts on that.
    for (int k = 0; k < 10000; ++k) {
        // Works on a copy, so the caller's generator does not move and can be advanced by the
        // returned count afterwards.
        std::mt19937 g = start;
        g.discard(k);
        // One draw for the parity and five for each of up to three rounds, 16 in all.
        std::vector<uint32_t> m(1 + 5 * 3);
        for (uint32_t& v : m)
            v = g();
        if (((m[0] & 1) == 0) != even)
            continue;
        if (!even)
            return k;
        bool fits = true;
        // The fifth draw of a round closes it, and a multiple of 3 asks for another round. For two
        // rounds m[5] must be a multiple of 3 and m[10] must not.
        for (int r = 0; r < rounds && fits; ++r)
            fits = ((m[5 + 5 * r] & 0x7FFFFFFF) % 3 == 0) == (r + 1 < rounds);
        if (fits)
            return k;
    }
    return -1;
}

// The first draw picks the form of the spill: an odd one leaves a single puddle of full size, an
// even one starts rounds of smaller puddles. The generator is moved to a fitting place first, so
// each case is reached on purpose.
TEST(ObjectService, SpawnPuddleScatter)
{
    struct Case {
        bool even;
        int rounds;
        std::vector<uint32_t> sizes;
        int draws;
    };
    // For a spill of size 2 the sizes are 2 alone, then 1 and 1, then 1, 1 and 0.5. The draws are
    // 1 plus 5 for each round: 1, 6 and 11.
    const Case cases[] = {
        {false, 0, {0x40000000}, 1},
        {true, 1, {0x3F800000, 0x3F800000}, 6},
        {true, 2, {0x3F800000, 0x3F800000, 0x3F000000}, 11},
    };
    for (const Case& c : cases) {
        EngineFixture world;
        PuddleLog puddles;
        RegisterPuddles(world, puddles);
        int k = PreDrawFor(world.engine.GetRandom(), c.even, c.rounds);
        ASSERT_GE(k, 0);
        world.engine.GetRandom().discard(k);
        // A copy from just before the spill; moved on by the expected draws, it must match the
        // engine's generator.
        std::mt19937 before = world.engine.GetRandom();
        world.engine.SpawnPuddle(Z(1200), Z(900), Z(2), 5, true, nullptr, nullptr);
        EXPECT_EQ(puddles.sizes, c.sizes) << c.rounds;
        EXPECT_EQ(puddles.splashes.front(), true);
        before.discard(c.draws);
        EXPECT_TRUE(world.engine.GetRandom() == before) << c.rounds;
        EXPECT_EQ(world.engine.GetBox()->front.objects.size(), c.sizes.size());
    }
}

// Follows creation from the service to the registered function and back: the linked object is
// passed through, the new object goes to the end of the current layer's list and it receives a
// view.
TEST(ObjectService, CreateObjectThroughTheFactory)
{
    EngineFixture world;
    Object* linkedSeen = nullptr;
    world.engine.GetFactory().RegisterObject(
        BERRY, [&](const ObjectParams& params, IObjectService& owner, Object* linked) {
            linkedSeen = linked;
            return new ProbeObject(params, &owner, nullptr);
        });
    world.engine.GetFactory().RegisterBodyPart(
        LIGHT, [](const ObjectParams& params, IObjectService& owner, Object*) {
            return new ProbeObject(params, &owner, nullptr);
        });
    ProbeObject& root = world.Add("root", Z(50), Z(60));
    // A direction other than zero, so that the check on the light below can show that a body part
    // takes the position of its parent but not its direction.
    root.SetDirection(Z(2));
    Object* berry = world.engine.CreateObject(ObjectParams(BERRY, Z(10), Z(20), Z(1), Z(0), Z(0)), &root);
    EXPECT_EQ(linkedSeen, &root);
    EXPECT_EQ(world.engine.GetBox()->front.objects.back(), berry);
    EXPECT_NE(berry->view, nullptr);
    Object* light = world.engine.CreateBodyPart(LIGHT, root);
    EXPECT_EQ(light->GetX(), Z(50));
    EXPECT_EQ(light->GetDirection(), Z(0));
    try {
        world.engine.CreateObject(ObjectParams(TERRAINTILE, Z(0), Z(0), Z(1), Z(0), Z(0)), nullptr);
        ADD_FAILURE();
    } catch (const Common::Exception& e) {
        EXPECT_EQ(std::string(e.what()), "CreateObject: unsupported object kind TERRAINTILE");
    }
    // A registered kind outside the service's list is refused as well.
    world.engine.GetFactory().RegisterObject(
        FIREBUG, [](const ObjectParams& params, IObjectService& owner, Object*) {
            return new ProbeObject(params, &owner, nullptr);
        });
    // Taken before the refused call, so the last check can show that a refusal leaves no half-made
    // object in the layer.
    size_t count = world.engine.GetBox()->front.objects.size();
    try {
        world.engine.CreateObject(ObjectParams(FIREBUG, Z(0), Z(0), Z(1), Z(0), Z(0)), nullptr);
        ADD_FAILURE() << "made a fire bug";
    } catch (const Common::Exception& e) {
        EXPECT_EQ(std::string(e.what()), "CreateObject: unsupported object kind FIREBUG");
    }
    EXPECT_EQ(world.engine.GetBox()->front.objects.size(), count);
}

// With no test registered, objects are counted by kind alone. Once a kind has a test, that test
// alone decides, filter included: "b" is then left out, and the filter "Green" matches no red egg.
TEST(ObjectService, GetCountOfUsesTheFamiliesTests)
{
    EngineFixture world;
    world.Add("a", Z(10), Z(10), Z(5), REDEGG);
    world.Add("b", Z(10), Z(10), Z(5), REDEGG);
    world.Add("c", Z(10), Z(10), Z(5), GREENEGG);
    EXPECT_EQ(world.engine.GetCountOf(REDEGG, ""), 2);
    world.engine.GetFactory().RegisterCountTest(
        REDEGG, [](const Object& o, const std::string& filter) { return filter == "Red" && o.GetName() != "b"; });
    EXPECT_EQ(world.engine.GetCountOf(REDEGG, "Red"), 1);
    EXPECT_EQ(world.engine.GetCountOf(REDEGG, "Green"), 0);
}

TEST(ObjectService, WorldShape)
{
    EngineFixture world;
    // 0x80000001 is the negative number closest to zero, so even the smallest step below zero is
    // outside, while zero itself is inside.
    EXPECT_TRUE(world.engine.IsOutside(Bits(0x80000001), Z(0)));
    EXPECT_FALSE(world.engine.IsOutside(Z(0), Z(0)));
    EXPECT_TRUE(world.engine.IsOutside(Z(2400), Z(0)));
    // These are the largest binary32 values below 2400 and 1920. The upper border is excluded, as
    // the check on 2400 shows.
    EXPECT_FALSE(world.engine.IsOutside(Bits(0x4515FFFF), Bits(0x44EFFFFF)));
    // Width and height follow the current layer; the back layer is larger than the front by 480
    // each way.
    world.engine.SetCurrentLayer(&world.engine.GetBox()->back);
    EXPECT_EQ(world.engine.GetWidth(), Z(2880));
    EXPECT_EQ(world.engine.GetHeight(), Z(2400));
}

} // namespace
} // namespace Vermora::Game::Testing
