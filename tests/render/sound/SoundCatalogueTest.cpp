/*
 * Checks which files the catalogue loader asks for, in what order, and which slot each returned id
 * lands in. The fixture queues three batches of tasks, runs the queue until nothing is left, and
 * lets a recording engine answer with rising ids. Since the slots are static and outlive a test,
 * they are set to -1 both before and after each one.
 */
#include "common/Exception.h"
#include "render/sound/SoundCatalogue.h"
#include "render/sound/SoundCatalogueLoader.h"
#include "tests/render/sound/EngineFixture.h"
#include "tests/render/sound/RecordingEngine.h"
#include "tools/soundgen/SoundRecipes.h"

#include <set>

using namespace SoundTestSupport;
using Vermora::Render::SoundCatalogue;
using Vermora::Render::SoundCatalogueLoader;

namespace
{
// Every slot of the catalogue, arrays element by element.
std::vector<int*> AllSlots()
{
    using C = SoundCatalogue;
    // This list is kept by hand: a slot that is missing here is neither reset between tests nor
    // checked by the disabled-engine test.
    std::vector<int*> slots = {&C::Win, &C::Defeat, &C::Pop, &C::MenuIn, &C::Crack, &C::JekaReplic, &C::ShpilkaReplic, &C::ProfReplic, &C::ShowChar,
        &C::HideChar, &C::ReplicsShift, &C::WriggleLeft, &C::WriggleRight, &C::WormBirth, &C::WormJumpPrepare, &C::WormJumpCancel, &C::WormDrop,
        &C::WormEggStart, &C::WormEggPush, &C::WormEggDrop, &C::WormAdrenalineReady, &C::WormAdrenalineUse, &C::FleaJump, &C::FleaDrop,
        &C::LarvaSqueeze, &C::LarvaQuickSqueeze, &C::FlyTakeoff, &C::Spray, &C::DisplayTriggered, &C::DisplayReleased, &C::FeederOn, &C::FeederOff,
        &C::FeederLightOn, &C::FeederLightOff, &C::FeederCreature, &C::StaticNoise};
    // Generic because the arrays differ in length, and so in type: ReplicShow has three takes,
    // WormBite five.
    auto add = [&](auto& takes) {
        for (int& slot : takes)
            slots.push_back(&slot);
    };
    add(C::ReplicShow);
    add(C::WormBite);
    add(C::WormEat);
    add(C::WormHiss);
    add(C::WormJump);
    add(C::WormDie);
    add(C::AphidSqueal);
    add(C::AphidBleat);
    add(C::AphidEat);
    add(C::BugSqueal);
    add(C::BugHiss);
    add(C::BerryEat);
    add(C::FleaBleat);
    add(C::FlyEat);
    add(C::BlobRise);
    add(C::BlobDrop);
    add(C::BlobMove);
    return slots;
}

class Catalogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int* slot : AllSlots())
            *slot = -1;
    }
    void TearDown() override { SetUp(); }

    // Queues the three batches and runs the whole list.
    int RunAll(Vermora::ISoundEngine& engine)
    {
        Vermora::GameFiles files("", "Vermora.dat");
        SoundCatalogueLoader loader(files, engine, list);
        loader.QueueCreatureSounds();
        loader.QueueDeviceSounds();
        loader.QueueInterfaceSounds();
        // Taken before the loop, so it counts the queued tasks whatever the engine answers.
        int tasks = int(list.GetSize());
        while (list.RunFront())
        {
        }
        return tasks;
    }
    Common::TaskQueue list;
};

TEST_F(Catalogue, QueuesTheSoundsInOrderAndFillsTheSlotsByTake)
{
    RecordingEngine engine;
    EXPECT_EQ(RunAll(engine), 105);
    ASSERT_EQ(engine.calls.size(), 105u);
    EXPECT_EQ(engine.calls[0], "LoadSample 1 Sounds/aphid_squeal1.wav");
    // The checked indexes are the two ends and the neighbours 76/77 and 84/85, so a sound added or
    // dropped among the earlier ones shifts them.
    EXPECT_EQ(engine.calls[76], "LoadSample 1 Sounds/blob_move5.wav");
    EXPECT_EQ(engine.calls[77], "LoadSample 1 Sounds/display_triggered.wav");
    EXPECT_EQ(engine.calls[84], "LoadStream Sounds/static.mp3 Sounds/static.xml");
    EXPECT_EQ(engine.calls[85], "LoadSample 1 Sounds/test1.wav");
    EXPECT_EQ(engine.calls[104], "LoadSample 1 Sounds/spray.wav");
    // Ids in call order: take n of a sound sits in element n - 1.
    EXPECT_EQ(SoundCatalogue::AphidSqueal, (std::array<int, 5>{0, 1, 2, 3, 4}));
    EXPECT_EQ(SoundCatalogue::WormBite, (std::array<int, 5>{25, 26, 27, 28, 29}));
    EXPECT_EQ(SoundCatalogue::WormBirth, 30);
    // The stream's id equals its call index, 84, because the recording engine numbers streams and
    // samples together.
    EXPECT_EQ(SoundCatalogue::StaticNoise, 84);
    EXPECT_EQ(SoundCatalogue::Crack, 88);
    EXPECT_EQ(SoundCatalogue::ReplicShow, (std::array<int, 3>{96, 97, 98}));
    EXPECT_EQ(SoundCatalogue::Click, -1) << "the loading screen's own";
    // Every sample the tasks ask for is one the generator makes.
    std::set<std::string> made(Vermora::SoundGen::SampleNames().begin(), Vermora::SoundGen::SampleNames().end());
    for (const std::string& call : engine.calls)
    {
        if (call.starts_with("LoadSample"))
        {
            // "LoadSample 1 Sounds/" is 20 characters and ".wav" another 4, so "LoadSample 1
            // Sounds/spray.wav" leaves "spray". This holds only while the playback count has one
            // digit.
            EXPECT_TRUE(made.count(call.substr(20, call.size() - 24))) << call;
        }
    }
}

TEST_F(Catalogue, ADisabledEngineLeavesEverySlotUnloaded)
{
    RecordingEngine engine;
    engine.disabled = true;
    // The tasks still run in full; each load just answers -1.
    EXPECT_EQ(RunAll(engine), 105);
    for (int* slot : AllSlots())
        EXPECT_EQ(*slot, -1);
}

TEST_F(Catalogue, AMissingFileStopsTheLoading)
{
    RecordingEngine engine;
    engine.onLoad = [](const std::string& path) {
        if (path == "Sounds/test2.wav")
            throw Common::Exception("Failed to load file " + path);
    };
    // The hook's exception passes through the loader's task and the queue unchanged, which ends
    // the loop in RunAll.
    EXPECT_EQ(ErrorOf([&] { RunAll(engine); }), "Failed to load file Sounds/test2.wav");
    EXPECT_EQ(engine.calls.back(), "LoadSample 1 Sounds/test2.wav");
}
} // namespace
