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
#include <map>
#include <thread>

// The running game's sound: the built program's mix, captured by SDL's disk audio driver, through the
// launch page, the loading screen, the welcome, the main menu and level 1. Each mode's music is found in
// the capture as its own track; what the menu and the level add on top is what is left once the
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

struct Mode
{
    std::string track;
    int64_t trackLogged = 0; // the capture's length when the log named the track
    int64_t quietFrom = 0;
};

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

// Lets the mode play on its own for a while and notes where.
void PlayQuietly(const AudioCapture& capture, Mode& mode)
{
    Settle(1000ms);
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

TEST_F(WholeGameSound, EachModeHasItsMusicMenuMovesAndTheWormSoundNothingClips)
{
    Mode launch{"berserk_mode"}, loading{"loading"}, welcome{"eggmans"}, menu{"menu"}, level{"level_calm"};
    int64_t movesFrom = 0, movesTo = 0, steerFrom = 0, steerTo = 0;
    {
        GameSession game(folder, ShotFolder, "sound", capture.GetEnvironment());
        ASSERT_TRUE(game.HasWindow());
        ASSERT_TRUE(MarkTrack(game, capture, launch, 0));
        Screenshot shot;
        ASSERT_TRUE(game.WaitForScreen(LaunchPageShown, StateWait, shot));

        // Go! is the launch page's fifth item; the loading screen plays while the data loads.
        size_t welcomes = CountInLog(game, FileOf(welcome));
        ChooseItem(game, 4);
        ASSERT_TRUE(MarkTrack(game, capture, loading, 0));
        loading.quietFrom = loading.trackLogged + Second;
        ASSERT_TRUE(MarkTrack(game, capture, welcome, welcomes));
        ASSERT_TRUE(game.WaitForLog("First run, entering player name typing mode...", StateWait));
        PlayQuietly(capture, welcome);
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
        PlayQuietly(capture, level);
        steerFrom = capture.FramesSoFar();
        Steer(game);
        // A jump: held to charge, then let go.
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
    // nothing). The launch page holds the music at volume 0 while the player sets the volume.
    std::map<std::string, std::pair<Track, TrackFit>> fits;
    for (Mode* mode : {&loading, &welcome, &menu, &level})
    {
        SCOPED_TRACE(mode->track);
        Track track = LoadTrack(SoundFolder, mode->track);
        TrackFit fit =
            FitTrack(mix, track, mode->trackLogged - 2 * Second, mode->trackLogged + Second / 2, mode->quietFrom, 2048);
        std::vector<float> quiet(mix.begin() + 2 * mode->quietFrom, mix.begin() + 2 * (mode->quietFrom + QuietFrames));
        std::vector<float> rest = Residual(mix, track, fit, mode->quietFrom, QuietFrames);
        double unexplained = std::pow(10.0, (LevelDb(rest, 0, QuietFrames) - LevelDb(quiet, 0, QuietFrames)) / 10.0);
        EXPECT_GT(fit.gain, 0.1) << "the music is heard";
        EXPECT_LT(unexplained, 0.25) << "it is the mode's own track";
        EXPECT_LE(LongestSilence(mix, mode->quietFrom, mode->quietFrom + QuietFrames), DeviceBufferFrames);
        fits.emplace(mode->track, std::pair{std::move(track), fit});
    }

    // Each menu move sounds the selection's pop over the music; while the worm moves and jumps, its
    // sounds play over the level's music.
    const auto& [menuTrack, menuFit] = fits.at("menu");
    std::vector<float> moves = Residual(mix, menuTrack, menuFit, movesFrom, movesTo - movesFrom);
    std::vector<uint8_t> pop = Vermora::SoundGen::ReadFile(SoundFolder / "Sounds" / "pop.wav");
    std::vector<int16_t> popSamples((pop.size() - 44) / 2);
    std::memcpy(popSamples.data(), pop.data() + 44, popSamples.size() * 2);
    // A pop that sounds over one of the menu's own sounds matches less well: two of the three will do.
    size_t pops = FindSound(moves, popSamples, 0.8).size();
    EXPECT_GE(pops, 2u) << "no pop on the menu moves";
    EXPECT_LE(pops, 3u);
    const auto& [levelTrack, levelFit] = fits.at("level_calm");
    std::vector<float> play = Residual(mix, levelTrack, levelFit, steerFrom, steerTo - steerFrom);
    EXPECT_GT(LoudestMomentDb(play), -45.0) << "no world sound while the worm moves";
    std::map<std::string, std::vector<int16_t>> sounds;
    for (const std::string& name : Vermora::SoundGen::SampleNames())
    {
        std::vector<uint8_t> wav = Vermora::SoundGen::ReadFile(SoundFolder / "Sounds" / (name + ".wav"));
        std::vector<int16_t> samples((wav.size() - 44) / 2);
        std::memcpy(samples.data(), wav.data() + 44, samples.size() * 2);
        sounds[name] = samples;
    }
    std::vector<std::string> heard = NameSounds(play, sounds, 0.7);
    std::string names;
    for (const std::string& name : heard)
        names += name + " ";
    EXPECT_TRUE(
        std::any_of(heard.begin(), heard.end(), [](const std::string& name) { return name.rfind("worm_", 0) == 0; }))
        << "no worm sound while the worm steers and jumps; heard " << names;
    EXPECT_LE(LongestSilence(mix, steerFrom, steerTo), DeviceBufferFrames);
}
} // namespace
