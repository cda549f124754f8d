#include "tests/app/support/AudioCapture.h"
#include "tests/app/support/GameFolder.h"
#include "tests/app/support/GamePlay.h"
#include "tests/app/support/GameSession.h"
#include "tests/support/display/PrivateDisplay.h"
#include "tools/soundgen/SoundRecipes.h"
#include "tools/soundgen/WavFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

// The running game's sound: the built program's mix, captured by SDL's disk audio driver, through the
// launch page, the loading screen, the welcome, the main menu and level 1. Each mode's music is found in
// the capture as its own track; what the menus and the level add on top is what is left once the
// track is taken out.
namespace
{
using namespace Vermora::Testing;
using namespace std::chrono_literals;

const std::string ShotFolder = VERMORA_BINARY_DIR "/whole-game";
const std::filesystem::path SoundFolder = VERMORA_BINARY_DIR "/generated/sound";
constexpr int64_t Second = CaptureRate;
// A stretch of one mode with no input: its music alone.
constexpr int64_t QuietFrames = Second * 3 / 2;
// The launch page's volume item plays the music for 3 s of the game's time: up to full within half a
// second, down again over the last one. A stretch of it, and the silence that follows.
constexpr int64_t PreviewStretchFrom = Second * 4 / 5;
constexpr int64_t PreviewStretchFrames = Second * 4 / 5;
constexpr int64_t SilenceAfterFrames = Second * 2 / 5;
// The volume item's steps, from the default master volume of one half up one step.
constexpr double RaisedMasterVolume = 7.0 / 12.0;

struct Mode
{
    std::string track;
    int64_t trackLogged = 0; // the capture's length when the log named the track
    int64_t quietFrom = 0;
};

// Level 1 with flies a short crawl ahead of the worm's head, one after another beside its way: once the
// worm moves they take fright and fly off, each in turn.
bool PlaceFliesAhead(const GameFolder& folder)
{
    std::ifstream shipped(VERMORA_SOURCE_DIR "/data/Levels/level1.xml", std::ios::binary);
    std::string level{std::istreambuf_iterator<char>(shipped), {}};
    const size_t firstAphid = level.find("<object kind=\"aphid\"");
    if (firstAphid == std::string::npos)
        return false;
    for (const char* place : {"x=\"1260\" y=\"900\"", "x=\"1380\" y=\"1010\"", "x=\"1500\" y=\"910\""})
        level.insert(firstAphid,
                     std::string("<object kind=\"fly\" ") + place + " direction=\"1.6\" size=\"0.300\"/>\n");
    std::filesystem::create_directories(folder.GetRoot() / "Levels");
    return bool(std::ofstream(folder.GetRoot() / "Levels" / "level1.xml", std::ios::binary) << level);
}

// A data set sample's frames.
std::vector<int16_t> ReadSound(const std::string& name)
{
    std::vector<uint8_t> wav = Vermora::SoundGen::ReadFile(SoundFolder / "Sounds" / (name + ".wav"));
    std::vector<int16_t> samples((wav.size() - 44) / 2);
    std::memcpy(samples.data(), wav.data() + 44, samples.size() * 2);
    return samples;
}

std::vector<float> Stretch(const std::vector<float>& mix, int64_t from, int64_t to)
{
    return {mix.begin() + 2 * from, mix.begin() + 2 * to};
}

std::string FileOf(const Mode& mode)
{
    return "'Music/" + mode.track + ".mp3'";
}

// Waits until the log names the track more than `before` times and notes how far the capture had got.
bool MarkTrack(GameSession& game, const AudioCapture& capture, Mode& mode, size_t before)
{
    const std::string file = FileOf(mode);
    for (int wait = 0; wait < 4500 && game.Process().IsRunning(); ++wait)
    {
        if (CountInLog(game, file) > before)
        {
            mode.trackLogged = capture.FramesSoFar();
            return true;
        }
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

// Waits until the capture, more than a second past `from`, ends in silence.
bool WaitForSilence(GameSession& game, const AudioCapture& capture, int64_t from)
{
    for (int wait = 0; wait < 600 && game.Process().IsRunning(); ++wait)
    {
        std::vector<float> mix = capture.Read();
        int64_t frames = int64_t(mix.size() / 2);
        if (frames - from > Second && LongestSilence(mix, frames - SilenceAfterFrames, frames) >= SilenceAfterFrames)
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// Lets the mode play on its own for a while, once what it opened with has sounded, and notes where.
void PlayQuietly(const AudioCapture& capture, Mode& mode, std::chrono::milliseconds opening = 1000ms)
{
    Settle(opening);
    mode.quietFrom = capture.FramesSoFar();
    Settle(std::chrono::milliseconds(QuietFrames * 1000 / Second + 300));
}

class WholeGameSound : public testing::Test
{
protected:
    TestSupport::PrivateDisplay display;
    GameFolder folder{VERMORA_BINARY_DIR};
    // Kept beside the screenshots, for people to listen to (raw stereo float at 44100 Hz).
    AudioCapture capture{ShotFolder + "/sound-capture.raw"};
};

TEST_F(WholeGameSound, EachModeHasItsMusicMenuMovesTheWormAndACreatureSoundNothingClips)
{
    ASSERT_TRUE(PlaceFliesAhead(folder));
    Mode launch{"berserk_mode"}, loading{"loading"}, welcome{"eggmans"}, menu{"menu"}, level{"level_calm"};
    int64_t launchMovesFrom = 0, launchMovesTo = 0, previewFrom = 0, previewTo = 0;
    int64_t movesFrom = 0, movesTo = 0, steerFrom = 0, steerTo = 0;
    {
        GameSession game(folder, ShotFolder, "sound", capture.GetEnvironment());
        ASSERT_TRUE(game.HasWindow());
        ASSERT_TRUE(MarkTrack(game, capture, launch, 0));
        Screenshot shot;
        ASSERT_TRUE(game.WaitForScreen(LaunchPageShown, StateWait, shot));

        // The launch page's music plays at volume 0 until the volume item, its fourth, is changed.
        Settle(500ms);
        launchMovesFrom = capture.FramesSoFar();
        for (int move = 0; move < 3; ++move)
        {
            game.Window().TapKey("Down");
            Settle(400ms);
        }
        Settle(500ms);
        launchMovesTo = previewFrom = capture.FramesSoFar();
        game.Window().TapKey("Right");
        ASSERT_TRUE(WaitForSilence(game, capture, previewFrom)) << "the launch page's music goes on after the preview";
        previewTo = capture.FramesSoFar();

        // Go! is the launch page's fifth item; the loading screen plays while the data loads.
        size_t welcomes = CountInLog(game, FileOf(welcome));
        ChooseItem(game, 4);
        ASSERT_TRUE(MarkTrack(game, capture, loading, 0));
        loading.quietFrom = loading.trackLogged + Second;
        ASSERT_TRUE(MarkTrack(game, capture, welcome, welcomes));
        ASSERT_TRUE(game.WaitForLog("First run, entering player name typing mode...", StateWait));
        // The welcome's first lines sound for most of a second; a loaded machine draws them out.
        PlayQuietly(capture, welcome, 2000ms);
        game.Window().Click(512, 325);
        Settle(1500ms);
        game.Window().TapKey("space");
        Settle(1500ms);
        game.Window().Type("tester");
        size_t menus = CountInLog(game, FileOf(menu));
        game.Window().TapKey("Return");
        ASSERT_TRUE(MarkTrack(game, capture, menu, menus));
        ASSERT_TRUE(WaitForPicture(game, "main-menu"));
        PlayQuietly(capture, menu);

        // Menu moves sound over the music.
        movesFrom = capture.FramesSoFar();
        for (int move = 0; move < 3; ++move)
        {
            game.Window().TapKey("Down");
            Settle(400ms);
        }
        Settle(600ms);
        movesTo = capture.FramesSoFar();

        ASSERT_TRUE(StartLevelOne(game));
        level.trackLogged = capture.FramesSoFar();
        // Once the starting dialogue's first line has sounded, straight on past the flies before they
        // wander off; then, the worm stopped, the level's music alone; then round and a jump: held to
        // charge, then let go.
        Settle(1000ms);
        game.Window().PressKey("w");
        Settle(700ms);
        game.ShootAs("flies");
        Settle(800ms);
        game.Window().ReleaseKey("w");
        PlayQuietly(capture, level);
        steerFrom = capture.FramesSoFar();
        Steer(game);
        game.Window().PressKey("s");
        Settle(900ms);
        game.Window().ReleaseKey("s");
        Settle(800ms);
        Steer(game);
        steerTo = capture.FramesSoFar();
        ASSERT_TRUE(game.Quit(StateWait));
    }
    std::vector<float> mix = capture.Read();
    ASSERT_GE(int64_t(mix.size() / 2), steerTo);

    float peak = 0;
    for (float s : mix)
    {
        ASSERT_TRUE(std::isfinite(s));
        peak = std::max(peak, std::fabs(s));
    }
    EXPECT_LE(peak, 1.0f) << "the mix clips";

    // Each mode's quiet stretch is its own track, playing without a gap: the track found near the moment
    // the log named it explains nearly all of what is heard (the loading screen's lamps, the dialogues
    // and the demo level behind the menu add a little of their own; another track would explain next to
    // nothing). The track starts once it is decoded, which a loaded machine may take a second or more
    // for. The launch page's stretch is the volume item's preview: the track found there started when
    // the log named it, so it was playing, unheard, all along.
    launch.quietFrom = previewFrom + PreviewStretchFrom;
    const std::pair<Mode*, int64_t> stretches[] = {{&launch, PreviewStretchFrames},
                                                   {&loading, QuietFrames},
                                                   {&welcome, QuietFrames},
                                                   {&menu, QuietFrames},
                                                   {&level, QuietFrames}};
    std::map<std::string, std::pair<Track, TrackFit>> fits;
    for (const auto& [mode, frames] : stretches)
    {
        SCOPED_TRACE(mode->track);
        Track track = LoadTrack(SoundFolder, mode->track);
        TrackFit fit =
            FitTrack(mix, track, mode->trackLogged - 2 * Second, mode->trackLogged + 2 * Second, mode->quietFrom, 2048);
        std::vector<float> quiet = Stretch(mix, mode->quietFrom, mode->quietFrom + frames);
        std::vector<float> rest = Residual(mix, track, fit, mode->quietFrom, frames);
        double unexplained = std::pow(10.0, (LevelDb(rest, 0, frames) - LevelDb(quiet, 0, frames)) / 10.0);
        EXPECT_GT(fit.gain, 0.1) << "the music is heard";
        EXPECT_LT(unexplained, 0.25) << "it is the mode's own track";
        EXPECT_LE(LongestSilence(mix, mode->quietFrom, mode->quietFrom + frames), DeviceBufferFrames);
        fits.emplace(mode->track, std::pair{std::move(track), fit});
    }
    // Until the first move on the launch page its music is held at volume 0: nothing is heard (nor once
    // the preview is over, which the run waited for); at the preview's height the music plays at the
    // volume set.
    const auto& [launchTrack, launchFit] = fits.at("berserk_mode");
    EXPECT_GT(launchMovesFrom - launchFit.start, Second / 2);
    EXPECT_LT(LevelDb(mix, 0, launchMovesFrom), -100.0) << "the launch page's music is heard before the volume changes";
    double previewGain = 0;
    for (int64_t block = previewFrom; block + 2048 <= previewTo; block += 2048)
        previewGain =
            std::max(previewGain, FitTrack(mix, launchTrack, launchFit.start, launchFit.start, block, 2048).gain);
    EXPECT_NEAR(previewGain, RaisedMasterVolume, 0.03);

    // Each menu move sounds the selection's pop: on the launch page alone, in the main menu over the
    // music; while the worm moves, eats and jumps, its sounds and the flies' play over the level's music.
    std::vector<int16_t> pop = ReadSound("pop");
    EXPECT_EQ(FindSound(Stretch(mix, launchMovesFrom, launchMovesTo), pop, 0.8).size(), 3u)
        << "no pop on the launch page's moves";
    const auto& [menuTrack, menuFit] = fits.at("menu");
    std::vector<float> moves = Residual(mix, menuTrack, menuFit, movesFrom, movesTo - movesFrom);
    // A pop that sounds over one of the menu's own sounds matches less well: two of the three will do.
    size_t pops = FindSound(moves, pop, 0.8).size();
    EXPECT_GE(pops, 2u) << "no pop on the menu moves";
    EXPECT_LE(pops, 3u);
    const auto& [levelTrack, levelFit] = fits.at("level_calm");
    std::vector<float> play = Residual(mix, levelTrack, levelFit, level.trackLogged, steerTo - level.trackLogged);
    EXPECT_GT(LoudestMomentDb(play), -45.0) << "no world sound while the worm moves";
    std::map<std::string, std::vector<int16_t>> sounds;
    for (const std::string& name : Vermora::SoundGen::SampleNames())
        sounds[name] = ReadSound(name);
    // A sound is named by a close match only: chance likenesses between the set's sounds stay below 0.8.
    std::vector<std::string> heard = NameSounds(play, sounds, 0.85);
    std::string names;
    for (const std::string& name : heard)
        names += name + " ";
    auto heardOne = [&](const char* prefix)
    {
        return std::any_of(heard.begin(), heard.end(),
                           [&](const std::string& name) { return name.rfind(prefix, 0) == 0; });
    };
    EXPECT_TRUE(heardOne("worm_")) << "no worm sound while the worm steers and jumps; heard " << names;
    EXPECT_TRUE(heardOne("fly_")) << "no fly sound as the worm crawls at them; heard " << names;
    EXPECT_LE(LongestSilence(mix, steerFrom, steerTo), DeviceBufferFrames);
}
} // namespace
