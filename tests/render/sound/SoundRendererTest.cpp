/*
 * Checks how events of objects and of static noise become engine calls: which sample is chosen,
 * how loud and on which side it plays, and what is stopped before it. The fixture gives the
 * catalogue's slots recognisable ids, fixes the random and voice sources, and puts the listener in
 * the middle of a 1280 x 720 view. Tests send events through the watcher of a sound source and
 * compare the lines of a recording engine. The slots and the BASS stream volume are global, so
 * both are put back after each test.
 */
#include "account/Preferences.h"
#include "render/sound/GlobalVolume.h"
#include "render/sound/SoundCatalogue.h"
#include "render/sound/SoundRenderer.h"
#include "game/GameEngine.h"
#include "game/Viewport.h"
#include "tests/render/sound/RecordingEngine.h"
#include "tests/render/sound/SoundSource.h"

#include <bass.h>
#include <gtest/gtest.h>

using namespace SoundTestSupport;
using namespace Vermora::Game;
using Vermora::Render::SoundCatalogue;
using Calls = std::vector<std::string>;

namespace
{
// Each slot gets a distinct id: 100 x the slot's number + the take.
void NumberTheSlots(int value)
{
    using C = SoundCatalogue;
    int next = 1;
    // Only the sign of the value counts: a negative one clears the slot to -1, any other numbers
    // it.
    auto one = [&](int& slot) { slot = value < 0 ? -1 : 100 * next++; };
    auto takes = [&](auto& array) {
        // The 24 single slots take 100 to 2400, so WormBite starts at 2500 and its third take is
        // 2502.
        int base = 100 * next++;
        for (size_t i = 0; i < array.size(); ++i)
            array[i] = value < 0 ? -1 : base + int(i);
    };
    // Slots that are not listed here or below keep their value, so a test that expects another
    // sound has to add its slot first.
    for (int* slot : {&C::Crack, &C::WormBirth, &C::WormJumpPrepare, &C::WormJumpCancel, &C::WormDrop, &C::WormEggStart, &C::WormEggPush,
             &C::WormEggDrop, &C::WormAdrenalineReady, &C::WormAdrenalineUse, &C::FleaJump, &C::FleaDrop, &C::LarvaSqueeze, &C::LarvaQuickSqueeze,
             &C::FlyTakeoff, &C::Spray, &C::DisplayTriggered, &C::DisplayReleased, &C::FeederOn, &C::FeederOff, &C::FeederLightOn, &C::FeederLightOff,
             &C::FeederCreature, &C::StaticNoise})
        one(*slot);
    takes(C::WormBite);
    takes(C::WormEat);
    takes(C::WormHiss);
    takes(C::WormJump);
    takes(C::WormDie);
    takes(C::AphidSqueal);
    takes(C::AphidBleat);
    takes(C::AphidEat);
    takes(C::BugSqueal);
    takes(C::BugHiss);
    takes(C::BerryEat);
    takes(C::FleaBleat);
    takes(C::FlyEat);
    takes(C::BlobRise);
    takes(C::BlobDrop);
    takes(C::BlobMove);
}

class SoundRendererTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NumberTheSlots(0);
        gameEngine.GetViewport().Resize(1280, 720);
        // With 7 as the random number an array of five takes gives index 2 and an array of two
        // gives index 1.
        renderer.SetRandomSource([] { return 7; });
        // Voice 3 differs from the random pick of 2 among five takes, so a result shows which
        // source chose it.
        renderer.SetVoiceSource([](const Object&) { return 3; });
        // The hearing range and the listener's place follow the viewport only through Update, so
        // this comes after the resize.
        renderer.Update();
    }
    void TearDown() override
    {
        NumberTheSlots(-1);
        // ApplyMusicFade writes this setting for the whole process; 10000 is full level.
        BASS_SetConfig(BASS_CONFIG_GVOL_STREAM, 10000);
    }
    // The id played for the event of an object at the listener.
    int Played(ObjectKind kind, uint32_t flags, const std::string& event)
    {
        // At the listener's own place, so distance cannot silence the sound.
        SoundSource source(kind, flags, 640, 360);
        engine.calls.clear();
        renderer.OnObjectEvent(source.watcher, event);
        // Passes over the StopSample lines that some events write first. "PlaySample " is 11
        // characters, and stoi ends at the space after the id, so "PlaySample 2502 1 0" gives
        // 2502.
        for (const std::string& call : engine.calls)
            if (call.starts_with("PlaySample "))
                return std::stoi(call.substr(11));
        return -1;
    }

    RecordingEngine engine;
    // Below full level, so that a volume shows whether this preference was applied.
    Vermora::AudioPreferences preferences{.effectsVol = 0.5f};
    GameEngine gameEngine;
    // Declared last because members are built in order of declaration and this one is given the
    // three above it.
    Vermora::Render::SoundRenderer renderer{engine, preferences, gameEngine.GetViewport(), gameEngine};
};

// Array indexes in the table are the random 7 modulo the number of takes, except for the aphids'
// bleating and squeal, which use voice 3. The rows with -1 are events that play nothing: a jump of
// a head no player drives, a feeder kind without the feeder flag, a kind with no sound for the
// event, and "Eaten", since the case of letters counts.
TEST_F(SoundRendererTest, EachKindAndEventChoosesItsSample)
{
    using C = SoundCatalogue;
    constexpr uint32_t Player = FlagPlayerDriven;
    struct Case
    {
        ObjectKind kind;
        uint32_t flags;
        const char* event;
        int expected;
    } cases[] = {
        {GREENWORMHEAD, Player, "jump_preparing", C::WormJumpPrepare},
        {REDWORMHEAD, Player, "adrenaline_ready", C::WormAdrenalineReady},
        {BLACKWORMHEAD, Player, "adrenaline_use", C::WormAdrenalineUse},
        {BLACKWORMHEAD, Player, "jumping", C::WormJump[7 % 2]},
        {BLACKWORMHEAD, Player, "jump_canceling", C::WormJumpCancel},
        {BLACKWORMHEAD, Player, "dropping", C::WormDrop},
        {BLACKWORMHEAD, Player, "drop_egg", C::WormEggDrop},
        {BLACKWORMHEAD, 0, "jump_preparing", -1},
        {BLACKWORMHEAD, 0, "death", C::WormDie[7 % 2]},
        {BLACKWORMHEAD, 0, "bite", C::WormBite[7 % 5]},
        {GREENWORMHEAD, 0, "eaten", C::WormEat[7 % 5]},
        {WORMSEGMENT, 0, "eaten", C::WormEat[2]},
        {LARVASEGMENT, 0, "eaten", C::WormEat[2]},
        {LARVAHEAD, 0, "squeeze", C::LarvaSqueeze},
        {LARVAHEAD, 0, "squeeze_quick", C::LarvaQuickSqueeze},
        {BERRY, 0, "eaten", C::BerryEat[2]},
        {GREENAPHID, 0, "bleating", C::AphidBleat[3]},
        {WHITEAPHID, 0, "squeal", C::AphidSqueal[3]},
        {REDAPHID, 0, "eaten", C::AphidEat[2]},
        {FLEA, 0, "eaten", C::AphidEat[2]},
        {FLEA, 0, "jumping", C::FleaJump},
        {FLEA, 0, "squeal", C::FleaBleat[2]},
        {FLEA, 0, "dropping", C::FleaDrop},
        {FLY, 0, "eaten", C::FlyEat[1]},
        {FLY, 0, "takeoff", C::FlyTakeoff},
        {REDEGG, 0, "crack", C::Crack},
        {WHITEEGG, 0, "birth", C::WormBirth},
        {GREENBUG, 0, "squeal", C::BugSqueal[2]},
        {REDBUGBODY, 0, "hiss", C::BugHiss[2]},
        {GREENBUGHEAD, 0, "eaten", C::WormEat[2]},
        {DISPLAY, 0, "triggered_indication", C::DisplayTriggered},
        {DISPLAY, 0, "released_indication", C::DisplayReleased},
        {BLOB, 0, "rise", C::BlobRise[1]},
        {BLOB, 0, "drop", C::BlobDrop[1]},
        {BLOB, 0, "move", C::BlobMove[2]},
        {SPRAYER, 0, "spray_on", C::Spray},
        {GREENAPHIDFEEDER, FlagFeeder, "power_on", C::FeederOn},
        {FLEAFEEDER, FlagFeeder, "light_off", C::FeederLightOff},
        {REDBUGFEEDER, FlagFeeder, "creature_maked", C::FeederCreature},
        {REDBUGFEEDER, 0, "power_on", -1},
        {FIREBUG, 0, "squeal", -1},
        {BERRY, 0, "Eaten", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Played(c.kind, c.flags, c.event), c.expected) << c.kind << " " << c.event;
}

// The level is the unused share of the hearing range to the fourth power: at 640 of 1280 it is
// 0.5^4 = 0.0625. Pan is the sideways offset over the range, here 640 / 1280 = 0.5.
TEST_F(SoundRendererTest, VolumeFallsWithTheDistanceAndPanFollowsTheSide)
{
    // Hearing range 1280 at zoom 1 on 1280 x 720, listener in the middle, no inner radius.
    ASSERT_FLOAT_EQ(renderer.GetHearingRange(), 1280.0f);
    // An assert, because the distances in the table mean nothing with another listener or range.
    ASSERT_FLOAT_EQ(renderer.GetListenerX(), 640.0f);
    struct Case
    {
        // The size is the full width, so distance is measured to a rim half of it nearer: 2000 -
        // 1000 = 1000.
        float x, y, size;
        const char* expected;
    } cases[] = {
        {640, 360, 0, " 1 0"},               // at the listener: full level whatever effects-vol
        {640 + 640, 360, 0, " 0.03125 0.5"}, // halfway: 0.0625 x effects-vol
        {640, 360 - 1281, 0, ""},            // beyond the hearing range
        // The rim 1000 away, the middle 2000 to the left: 0.21875^4 x effects-vol, pan clamped.
        {640 - 2000, 360, 2000, " 0.00114489 -1"},
    };
    for (const Case& c : cases)
    {
        SoundSource source(SPRAYER, 0, c.x, c.y, c.size);
        engine.calls.clear();
        renderer.OnObjectEvent(source.watcher, "spray_on");
        std::string played = "PlaySample " + std::to_string(SoundCatalogue::Spray) + c.expected;
        // An empty expectation stands for no call at all, not for a call at volume 0.
        EXPECT_EQ(engine.calls, c.expected[0] ? Calls{played} : Calls{}) << c.x << " " << c.y;
    }
}

TEST_F(SoundRendererTest, AnOutputOfNoSizeHearsOnlyTheListenersOwnPlace)
{
    gameEngine.GetViewport().Resize(0, 0);
    // The range becomes 0 here, so distance over range would be 0 / 0 for a source at the
    // listener's place; the expected line is still full level in the middle.
    renderer.Update();
    EXPECT_EQ(renderer.GetHearingRange(), 0.0f);
    SoundSource source(SPRAYER, 0, renderer.GetListenerX(), renderer.GetListenerY());
    renderer.OnObjectEvent(source.watcher, "spray_on");
    EXPECT_EQ(engine.calls, Calls{"PlaySample " + std::to_string(SoundCatalogue::Spray) + " 1 0"});
}

TEST_F(SoundRendererTest, ThePlayersJumpAndEggSoundsStopAndStartInTurn)
{
    using C = SoundCatalogue;
    SoundSource head(BLACKWORMHEAD, FlagPlayerDriven, 640, 360);
    for (const char* event : {"jump_preparing", "jumping", "push_egg", "drop_egg"})
        renderer.OnObjectEvent(head.watcher, event);
    auto play = [](int id, const char* rest) { return "PlaySample " + std::to_string(id) + rest; };
    // Starting a jump stops the preparing sound before the jump plays. Pushing an egg plays two
    // samples, of which dropping it stops only the push.
    EXPECT_EQ(engine.calls, (Calls{play(C::WormJumpPrepare, " 1 0"), "StopSample " + std::to_string(C::WormJumpPrepare), play(C::WormJump[1], " 1 0"),
                                play(C::WormEggPush, " 1 0"), play(C::WormEggStart, " 1 0"), "StopSample " + std::to_string(C::WormEggPush),
                                play(C::WormEggDrop, " 1 0")}));
    // Effects off: neither plays nor stops; a slot still unloaded is never stopped.
    engine.calls.clear();
    // The preparing and push events come first in this list too, so the later ones would have
    // something to stop.
    preferences.haveEffects = false;
    for (const char* event : {"jump_preparing", "jumping", "push_egg", "drop_egg", "death"})
        renderer.OnObjectEvent(head.watcher, event);
    EXPECT_TRUE(engine.calls.empty());
    preferences.haveEffects = true;
    // With the slot at -1 the list must hold the play alone, with no "StopSample -1".
    C::WormEggPush = -1;
    renderer.OnObjectEvent(head.watcher, "eaten");
    EXPECT_EQ(engine.calls, Calls{play(C::WormEat[2], " 1 0")});
}

TEST_F(SoundRendererTest, StaticNoiseEffectsAndMusicFade)
{
    int noise = SoundCatalogue::StaticNoise;
    // The static noise still comes through with effects off, while PlayEffect is dropped.
    preferences.haveEffects = false;
    renderer.OnStaticEvent("static_start", 0);
    renderer.OnStaticEvent("static_volume_changed", 0.3f);
    renderer.OnStaticEvent("static_stop", 0);
    renderer.OnStaticEvent("static_other", 0);
    renderer.PlayEffect(5, 0.5f);
    preferences.haveEffects = true;
    // The second argument is the pan; the volume 0.5 in the expected line comes from effectsVol.
    renderer.PlayEffect(5, -0.25f);
    // An unloaded sample's id, -1, never reaches the engine.
    renderer.PlayEffect(-1, 0);
    std::string id = std::to_string(noise);
    EXPECT_EQ(engine.calls, (Calls{"PlayStream " + id, "SetStreamVolume " + id + " 0.3", "StopStream " + id, "PlaySample 5 0.5 -0.25"}));

    preferences.masterVol = 0.5f;
    preferences.musicVol = 0.7f;
    renderer.ApplyMusicFade(0.3f);
    // 10000 x 0.5 master x 0.7 music x 0.3 fade = 1050.
    EXPECT_EQ(BASS_GetConfig(BASS_CONFIG_GVOL_STREAM), 1050u);
    preferences.haveMusic = false;
    // Had this fade been applied, the setting would read 3500.
    renderer.ApplyMusicFade(1.0f);
    EXPECT_EQ(BASS_GetConfig(BASS_CONFIG_GVOL_STREAM), 1050u) << "music off writes nothing";
}
} // namespace
