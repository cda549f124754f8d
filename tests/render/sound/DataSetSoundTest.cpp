#include "account/Preferences.h"
#include "render/sound/GlobalVolume.h"
#include "render/sound/MusicPlayer.h"
#include "render/sound/SoundCatalogue.h"
#include "render/sound/SoundCatalogueLoader.h"
#include "tests/render/sound/EngineFixture.h"
#include "tools/soundgen/SoundRecipes.h"

using namespace BassTestSupport;
using namespace SoundTestSupport;

namespace
{
// The built archive's sounds, loaded by the game's own code over the layer without a device.
class DataSetSounds : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BassTesting_SetNoDevice(true);
        engine = std::make_unique<Vermora::SoundEngine>(nullptr, files);
    }
    void TearDown() override
    {
        engine.reset();
        BassTesting_SetNoDevice(false);
    }
    Vermora::GameFiles files{"", VERMORA_BINARY_DIR "/Vermora.dat"};
    std::unique_ptr<Vermora::SoundEngine> engine;
};

TEST_F(DataSetSounds, EveryCatalogueSoundLoads)
{
    Common::TaskQueue list;
    Vermora::Render::SoundCatalogueLoader loader(files, *engine, list);
    loader.QueueCreatureSounds();
    loader.QueueDeviceSounds();
    loader.QueueInterfaceSounds();
    while (list.RunFront())
    {
    }
    using C = Vermora::Render::SoundCatalogue;
    EXPECT_GE(C::StaticNoise, 0);
    EXPECT_EQ(C::WormBite, (std::array<int, 5>{25, 26, 27, 28, 29}));
    for (const char* screenSound : {"click", "lamp_hitch", "lamp_hitch_off", "lamp_hitch_on"})
        EXPECT_GE(engine->LoadSample(1, std::string("Sounds/") + screenSound + ".wav"), 0);
    // The static noise loops: past its loop end it is still sounding.
    engine->PlayStream(C::StaticNoise);
    Mix(44100 * 4);
    float level = 0;
    for (float s : Mix(4410))
        level = std::max(level, std::fabs(s));
    EXPECT_GT(level, 0.05f);
}

// Every sample of the data set at once over the menu music, all at full volume: the mix stays finite
// and within full scale.
TEST_F(DataSetSounds, EverySampleAtOnceOverTheMusicStaysWithinFullScale)
{
    Vermora::AudioPreferences preferences;
    preferences.masterVol = 1.0f;
    Vermora::Render::MusicPlayer player(*engine, preferences);
    player.Play("menu");
    Mix(44100 * 5); // past the intro
    for (const std::string& name : Vermora::SoundGen::SampleNames())
        engine->PlaySample(engine->LoadSample(1, "Sounds/" + name + ".wav"), 1.0f, 0.0f);
    float peak = 0;
    for (float s : Mix(44100))
    {
        ASSERT_TRUE(std::isfinite(s));
        peak = std::max(peak, std::fabs(s));
    }
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.5f) << "limited, not silenced";
}

TEST_F(DataSetSounds, EveryTrackLoads)
{
    Vermora::AudioPreferences preferences;
    Vermora::Render::MusicPlayer player(*engine, preferences);
    for (const char* track : {"berserk_mode", "loading", "eggmans", "menu", "eda", "credits", "level_calm", "level_tense"})
    {
        Common::OpenLog((fs::temp_directory_path() / "vermora-music-test.log").string());
        player.Play(track);
        EXPECT_GE(player.GetCurrentStream(), 0) << track << ": " << Common::LastLogMessage();
        Common::CloseLog();
    }
}
} // namespace
