/*
 * Checks which stream calls a music player makes and what volume it sets in BASS. RecordingEngine
 * notes the calls as text and numbers the streams from 0, so a test can compare whole call lists.
 * The volume lives in the library's global configuration, shared by the process, and is therefore
 * set before each test and put back after it.
 */
#include "common/Exception.h"
#include "account/Preferences.h"
#include "render/sound/GlobalVolume.h"
#include "render/sound/MusicPlayer.h"
#include "tests/render/sound/RecordingEngine.h"

#include <bass.h>
#include <gtest/gtest.h>

using namespace SoundTestSupport;
using Vermora::AudioPreferences;
using Vermora::Render::MusicPlayer;
using Calls = std::vector<std::string>;

namespace
{
class Music : public ::testing::Test
{
protected:
    // 1234 is none of the volumes expected below, so a Play that writes nothing can't pass for one
    // that does.
    void SetUp() override { BASS_SetConfig(BASS_CONFIG_GVOL_STREAM, 1234); }
    void TearDown() override { BASS_SetConfig(BASS_CONFIG_GVOL_STREAM, 10000); }
    RecordingEngine engine;
    // 0.8 x 0.5 = 0.4, which is 4000 on the library's scale of 0 to 10000.
    AudioPreferences preferences{.musicVol = 0.8f, .masterVol = 0.5f};
    MusicPlayer player{engine, preferences};
};

TEST_F(Music, ATrackChangeStopsAndFreesTheOldOneBeforeLoadingTheNew)
{
    player.Play("menu");
    player.Play("");
    player.Play("eggmans");
    player.Play("eggmans");
    // The empty name loads nothing, while a repeated name starts over with a new stream.
    EXPECT_EQ(engine.calls, (Calls{"LoadStream Music/menu.mp3 Music/menu.xml", "PlayStream 0", "StopStream 0", "FreeStream 0",
                                "LoadStream Music/eggmans.mp3 Music/eggmans.xml", "PlayStream 1", "StopStream 1", "FreeStream 1",
                                "LoadStream Music/eggmans.mp3 Music/eggmans.xml", "PlayStream 2"}));
    EXPECT_EQ(BASS_GetConfig(BASS_CONFIG_GVOL_STREAM), 4000u);
}

TEST_F(Music, TheStreamVolumeFollowsTheSettings)
{
    preferences.haveMusic = false;
    player.Play("menu");
    EXPECT_EQ(BASS_GetConfig(BASS_CONFIG_GVOL_STREAM), 0u) << "loaded and started, unheard";
    EXPECT_EQ(engine.calls.back(), "PlayStream 0");
    // Music is turned back on, so an enabled engine would get 4000; the 0 left by the first Play
    // shows that nothing was written.
    engine.disabled = true;
    preferences.haveMusic = true;
    player.Play("menu");
    EXPECT_EQ(BASS_GetConfig(BASS_CONFIG_GVOL_STREAM), 0u) << "a disabled engine leaves the library alone";
}

TEST_F(Music, ASilencedEngineIsLeftAlone)
{
    engine.silenced = true;
    player.Play("menu");
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_EQ(player.GetCurrentStream(), -1);
}

TEST_F(Music, ATrackThatCannotLoadStopsTheMusicAndTheGameGoesOn)
{
    player.Play("menu");
    // The load is recorded although the hook throws, and it uses up no stream number: the next
    // track gets 1.
    engine.onLoad = [](const std::string& path) { throw Common::Exception("Failed to load file " + path); };
    EXPECT_NO_THROW(player.Play("missing"));
    EXPECT_EQ(player.GetCurrentStream(), -1);
    engine.onLoad = nullptr;
    player.Play("menu");
    // The freed track is not stopped or freed a second time.
    EXPECT_EQ(engine.calls, (Calls{"LoadStream Music/menu.mp3 Music/menu.xml", "PlayStream 0", "StopStream 0", "FreeStream 0",
                                "LoadStream Music/missing.mp3 Music/missing.xml", "LoadStream Music/menu.mp3 Music/menu.xml", "PlayStream 1"}));
}
} // namespace
