/*
 * Checks the basics of game objects using probes built mostly without an engine: ids and live
 * count, size limits, the watcher, kind names, event order and the saved state. Floats are mostly
 * compared as bit patterns or bytes, so results must match exactly. The id counter and the live
 * count are shared by the whole process, so those tests set the counter or compare against a count
 * taken beforehand.
 */
#include "game/Object.h"

#include "common/Exception.h"
#include "engine/base/StreamWriter.h"
#include "game/IObjectView.h"
#include "tests/game/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace Vermora::Game::Testing {
namespace {

ObjectParams Params(const std::string& name, zloat size = Z(1))
{
    ObjectParams params(NOTHING, Z(0), Z(0), size, Z(0), Z(0));
    params.name = name;
    return params;
}

TEST(ObjectTag, IdsWrapBeforeTheLargestInt32)
{
    // The first probe takes 2147483646. The counter would then reach the largest int32, which is
    // never handed out, so the next two get 0 and 1.
    ObjectTag::SetNextId(std::numeric_limits<int32_t>::max() - 1);
    ProbeObject last(Params("a"), nullptr, nullptr);
    ProbeObject wrapped(Params("b"), nullptr, nullptr);
    ProbeObject next(Params("c"), nullptr, nullptr);
    EXPECT_EQ(last.GetId(), std::numeric_limits<int32_t>::max() - 1);
    EXPECT_EQ(wrapped.GetId(), 0);
    EXPECT_EQ(next.GetId(), 1);
}

TEST(ObjectTag, CountsLiveObjectsAndStartsUnfiled)
{
    int32_t before = ObjectTag::GetLiveCount();
    {
        ProbeObject probe(Params("a"), nullptr, nullptr);
        EXPECT_EQ(ObjectTag::GetLiveCount(), before + 1);
        EXPECT_TRUE(probe.needsFiling);
        // 0xBF800000 is -1, the value both filed fields hold before the object has been filed.
        EXPECT_EQ(probe.filedX.Bits(), 0xBF800000u);
        EXPECT_EQ(probe.filedSize.Bits(), 0xBF800000u);
    }
    EXPECT_EQ(ObjectTag::GetLiveCount(), before);
}

// Narrows the size limits of a probe. The base constructor has already stored a size by the time
// the new limits are set, so SetSize is called again to apply them.
class RangedProbe : public ProbeObject {
public:
    RangedProbe(zloat size, zloat minSize, zloat maxSize) : ProbeObject(Params("r", size), nullptr, nullptr)
    {
        this->minSize = minSize;
        this->maxSize = maxSize;
        SetSize(size);
    }
};

TEST(Object, SizeIsClampedAndNormalised)
{
    struct Case {
        uint32_t wanted, stored, normalised;
        const char* what;
    };
    // The normalised size is (size - min) / (max - min). With limits 0.175 and 1, a wanted 0.0001
    // is stored as 0.175 and gives 0, and a wanted 10 is stored as 1 and gives 1.
    const Case cases[] = {
        {0x38D1B717, 0x3E333333, 0x00000000, "0.0001 rises to the minimum 0.175"},
        {0x41200000, 0x3F800000, 0x3F800000, "10 falls to the maximum 1"},
        {0x3F800000, 0x3F800000, 0x3F800000, "the maximum itself"},
    };
    for (const Case& c : cases) {
        RangedProbe probe(Bits(c.wanted), Bits(0x3E333333), Bits(0x3F800000));
        EXPECT_EQ(probe.GetSize().Bits(), c.stored) << c.what;
        EXPECT_EQ(probe.GetNormalisedSize().Bits(), c.normalised) << c.what;
    }
}

TEST(Object, WatcherIsClearedWhenTheObjectDies)
{
    auto probe = std::make_unique<ProbeObject>(Params("a"), nullptr, nullptr);
    // The shared watcher outlives its object. Repeated calls return the same one, and its pointer
    // becomes null on destruction, so holders can tell that the object is gone.
    std::shared_ptr<Object::Watcher> held = probe->GetWatcher();
    EXPECT_EQ(held->object, probe.get());
    EXPECT_EQ(probe->GetWatcher(), held);
    probe.reset();
    EXPECT_EQ(held->object, nullptr);
}

TEST(Object, KindNames)
{
    struct Case {
        int32_t kind;
        const char* name;
    };
    const Case cases[] = {{0, "NOTHING"}, {2, "BLACKWORMHEAD"}, {15, "PUDDLE"}, {41, "ANCHOR"}, {48, "VAPOR"},
        {57, "BLOBDROP"}};
    for (const Case& c : cases)
        EXPECT_EQ(ObjectKindName(ObjectKind(c.kind)), c.name);
    // Valid kinds run from 0 to 57, so these are the nearest values outside on either side.
    for (int32_t bad : {-1, 58}) {
        try {
            ObjectKindName(ObjectKind(bad));
            ADD_FAILURE() << bad;
        } catch (const Common::Exception& e) {
            EXPECT_EQ(std::string(e.what()), "Unknown ObjectKind: " + std::to_string(bad));
        }
    }
}

TEST(Object, SendEventReachesTheServiceThenTheView)
{
    EngineFixture world;
    ProbeObject& source = world.Add("source", Z(100), Z(100));
    // Starts from an empty log so that only the entries of the event are compared, in order.
    world.log.clear();
    source.SendEvent("hiss", nullptr);
    EXPECT_EQ(world.log, (std::vector<std::string>{"viewer hiss source -", "view hiss -"}));
}

// Collects the written bytes in memory so that a record can be compared byte by byte.
class ByteStream : public Corvane::OutputStream {
public:
    void Write(const void* data, uint32_t size) override
    {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + size);
    }
    std::vector<uint8_t> bytes;
};

TEST(Object, StateRecordOfTheBase)
{
    ObjectParams params(BERRY, Z(2), Z(-1), Z(1), Z(0), Z(0));
    params.name = "ab";
    ProbeObject probe(params, nullptr, nullptr, Z(4));
    Corvane::ptr<ByteStream> stream(new ByteStream);
    Corvane::StreamWriter writer(stream);
    // The qualified call runs the base class version even where the probe's class overrides it.
    probe.Object::WriteState(writer);
    // The name is stored as its length, 2, and its characters. Floats are little endian, so 2,
    // with bits 0x40000000, appears as 00 00 00 40.
    const std::vector<uint8_t> expected = {0x00, 0x09, 0x02, 'a', 'b', 0x01, 0x01,
        0x00, 0x00, 0x00, 0x40, // x 2
        0x00, 0x00, 0x80, 0xBF, // y -1
        0x00, 0x00, 0x00, 0x00, // elevation
        0x00, 0x00, 0x00, 0x00, // reach
        0x00, 0x00, 0x80, 0x40, // bounds base 4
        0x00, 0x00, 0x80, 0x40, // display base 4
        0x00, 0x00, 0x00, 0x00, // direction
        0x00, 0x00, 0x80, 0x3F, // size 1
        0xE3, 0xD2, 0x23, 0x3C, // normalised (1 - 0.0001) / (100 - 0.0001)
        0x17, 0xB7, 0xD1, 0x38, // min 0.0001
        0x00, 0x00, 0xC8, 0x42, // max 100
        0x00};
    EXPECT_EQ(stream->bytes, expected);
}

} // namespace
} // namespace Vermora::Game::Testing
