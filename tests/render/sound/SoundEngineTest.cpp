/*
 * Drives the sound engine and reads its mixed output frame by frame, so loops, restarts, speed,
 * volume and pan are judged by what is heard. Most tests play a ramp whose output values give back
 * the frame numbers, so a trace shows exactly which stretches of the file were played and in what
 * order. StartEngine has to run before the first load, because the tests then work through the
 * engine pointer. The remaining tests cover broken files, the reuse of ids and a device that fails
 * to start.
 */
#include "tests/render/sound/EngineFixture.h"

#include <atomic>
#include <thread>

using namespace BassTestSupport;
using namespace SoundTestSupport;

namespace
{
// Range ends are exclusive, so Range(n, StreamFrames) means playing from frame n to the end of the
// ramp.
constexpr int StreamFrames = 1000;

class SoundEngineTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Write("Sounds/ramp.wav", RampWav(StreamFrames));
        Write("Sounds/short.wav", RampWav(100));
    }
    // A stream of the ramp with the loop description.
    int LoadRamp(const std::string& loops)
    {
        // Each call overwrites the same description file, so a load reads the loops given with it.
        Write("Sounds/ramp.xml", loops);
        return engine->LoadStream("Sounds/ramp.wav", "Sounds/ramp.xml");
    }
};

std::string Loop(int beginFrame, int endFrame, int repeat)
{
    // Positions in the file count four to a frame: frame 100 is written as 400, and a literal 1200
    // in a case below is frame 300.
    return "<loop begin=\"" + std::to_string(beginFrame * 4) + "\" end=\"" + std::to_string(endFrame * 4) + "\" repeat=\"" + std::to_string(repeat) + "\"/>";
}

// The repeat number counts jumps back, not passes: repeat 2 on 100 to 250 plays 0-249, 100-249,
// then 100-999. Zeros at the end of a trace are the silence after the stream has finished. The
// begin of 5000 lies beyond the 1000 frames of the ramp on purpose.
TEST_F(SoundEngineTest, LoopsRepeatTheirSectionsAsTheDescriptionSays)
{
    struct Case
    {
        const char* what;
        std::string loops;
        std::vector<int> trace;
    } cases[] = {
        {"repeat 2 plays the section three times, then on to the end", "<loops>" + Loop(100, 250, 2) + "</loops>",
            Joined({Range(0, 250), Range(100, 250), Range(100, StreamFrames), std::vector<int>(50, 0)})},
        {"repeat-all then restarts at 0 without the loops", "<loops repeat-all=\"true\">" + Loop(100, 250, 1) + "</loops>",
            Joined({Range(0, 250), Range(100, StreamFrames), Range(0, StreamFrames), Range(0, 10)})},
        {"repeat-all counts only as exactly true", "<loops repeat-all=\"True\"></loops>", Joined({Range(0, StreamFrames), std::vector<int>(10, 0)})},
        {"repeat 0 loops until stopped", "<loops>" + Loop(900, 950, 0) + "</loops>",
            Joined({Range(0, 950), Range(900, 950), Range(900, 950), Range(900, 950), Range(900, 950)})},
        {"a begin that cannot be set jumps to 0", "<loops>" + Loop(5000, 100, 1) + "</loops>", Joined({Range(0, 100), Range(0, StreamFrames)})},
        {"two loops in turn, any later sibling counts", "<loops><x/>" + Loop(100, 250, 1) + "<next begin=\"1200\" end=\"1600\" repeat=\"1\"/></loops>",
            Joined({Range(0, 250), Range(100, 400), Range(300, StreamFrames)})},
        {"no loops plays once", "<loops/>", Joined({Range(0, StreamFrames), std::vector<int>(10, 0)})},
    };
    StartEngine();
    for (const Case& c : cases)
    {
        int id = LoadRamp(c.loops);
        engine->PlayStream(id);
        // The expected trace sets how many frames are mixed, so the endless loop is followed only
        // as far as it is listed.
        EXPECT_EQ(FrameTrace(uint32_t(c.trace.size())), c.trace) << c.what;
        // Without this the endless case would go on sounding into the trace of the next one.
        engine->FreeStream(id);
    }
}

TEST_F(SoundEngineTest, RestartingAPlayingStreamRearmsItsLoopFromTheStart)
{
    StartEngine();
    int id = LoadRamp("<loops>" + Loop(100, 250, 1) + "</loops>");
    engine->PlayStream(id);
    // 250 frames up to the loop's end and 150 more from frame 100 make 400, so the one jump is
    // used up and frame 250 comes next.
    FrameTrace(400); // into the part after the loop
    engine->PlayStream(id);
    // The jump happens again after the restart: 250 frames, then 250 more from frame 100.
    EXPECT_EQ(FrameTrace(500), Joined({Range(0, 250), Range(100, 350)}));
}

TEST_F(SoundEngineTest, RestartsRacingTheMixingThreadLeaveOneLoopArmed)
{
    StartEngine();
    // The first loop's last jump makes the mixing thread re-arm the sync, while the game thread
    // restarts the stream over and over.
    int id = LoadRamp("<loops>" + Loop(10, 60, 1) + Loop(70, 90, 3) + "</loops>");
    std::atomic<bool> running = true;
    std::thread mixer([&] {
        // Two floats a frame. A block of 64 frames from the start already crosses the first loop's
        // end at 60, so a restart followed by a single block is enough to cause the jump.
        std::vector<float> out(2 * 64);
        while (running)
            BassTesting_Mix(out.data(), 64);
    });
    for (int i = 0; i < 20000; ++i)
        engine->PlayStream(id);
    running = false;
    // The mixing thread has to be gone before the final restart, or it would take frames out of
    // the trace.
    mixer.join();
    engine->PlayStream(id);
    // A sync left over from the race would count the second loop twice per pass.
    std::vector<int> expected = Joined({Range(0, 60), Range(10, 90), Range(70, 90), Range(70, 90), Range(70, StreamFrames)});
    // One jump to 10 and three to 70 give 60 + 80 + 20 + 20 + 930 = 1110 frames.
    EXPECT_EQ(FrameTrace(uint32_t(expected.size())), expected);
}

TEST_F(SoundEngineTest, LoopFileFaultsAreRefusedAndTheLoadKeepsNothing)
{
    StartEngine();
    struct Case
    {
        const char* loops;
        const char* what;
    } cases[] = {
        {"<loop begin=\"0\" end=\"4\" repeat=\"1\"/>", "root is not loops"},
        {"<loops><loop begin=\"0\" end=\"4\"/></loops>", "a loop without repeat"},
        {"<loops><loop", "not well-formed"},
    };
    // The three faults share one message, so the label tells which case failed.
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { LoadRamp(c.loops); }), "Неправильный формат файла-описателя лупов 'Sounds/ramp.xml'") << c.what;
    EXPECT_EQ(ErrorOf([&] { engine->LoadStream("Sounds/ramp.wav", "Sounds/missing.xml"); }), "Failed to load file Sounds/missing.xml");
    Write("Sounds/junk.mp3", std::string(500, 'x'));
    EXPECT_EQ(ErrorOf([&] { engine->LoadStream("Sounds/junk.mp3", ""); }),
        "Ошибка загрузки потока 'Sounds/junk.mp3'. Код ошибки BASS: " + std::to_string(BASS_ERROR_FORMAT));
    // Nothing of the failed loads took a record.
    EXPECT_EQ(engine->LoadStream("Sounds/ramp.wav", ""), 0);
}

// A freed id is given out again before a new one: with 0 to 2 taken and 1 freed, the next loads
// get 1 and then 3.
TEST_F(SoundEngineTest, FreedIdsAreReused)
{
    StartEngine();
    EXPECT_EQ(engine->LoadSample(1, "Sounds/short.wav"), 0);
    EXPECT_EQ(engine->LoadSample(1, "Sounds/short.wav"), 1);
    EXPECT_EQ(engine->LoadSample(1, "Sounds/short.wav"), 2);
    engine->FreeSample(1);
    EXPECT_EQ(engine->LoadSample(1, "Sounds/short.wav"), 1);
    EXPECT_EQ(engine->LoadSample(1, "Sounds/short.wav"), 3);
    // Streams are numbered apart from samples, so the first is 0 although four samples are loaded.
    EXPECT_EQ(engine->LoadStream("Sounds/ramp.wav", ""), 0);
    EXPECT_EQ(engine->LoadStream("Sounds/ramp.wav", ""), 1);
    engine->FreeStream(0);
    EXPECT_EQ(engine->LoadStream("Sounds/ramp.wav", ""), 0);
    Write("Sounds/junk.wav", std::string(100, 'x'));
    EXPECT_EQ(ErrorOf([&] { engine->LoadSample(1, "Sounds/junk.wav"); }),
        "Ошибка загрузки сэмпла 'Sounds/junk.wav'. Код ошибки BASS: " + std::to_string(BASS_ERROR_FORMAT));
}

TEST_F(SoundEngineTest, SamplesRestartStopAndFollowTheSpeed)
{
    StartEngine();
    int id = engine->LoadSample(1, "Sounds/short.wav");
    engine->StopSample(id); // not playing: nothing happens
    engine->PlaySample(id, 1.0f, 0.0f);
    EXPECT_EQ(FrameTrace(10), Range(0, 10));
    engine->PlaySample(id, 1.0f, 0.0f);
    EXPECT_EQ(FrameTrace(10), Range(0, 10)) << "a second play restarts the one channel";
    engine->StopSample(id);
    EXPECT_EQ(FrameTrace(3), std::vector<int>(3, 0));

    int stream = LoadRamp("<loops/>");
    engine->SetSpeed(2.0f);
    engine->PlaySample(id, 1.0f, -1.0f);
    // At speed 2 every second frame of the file is heard.
    EXPECT_EQ(FrameTrace(4), std::vector<int>({0, 2, 4, 6}));
    // Stopped so that its frames are not mixed over those of the stream.
    engine->StopSample(id);
    engine->PlayStream(stream);
    EXPECT_EQ(FrameTrace(3), std::vector<int>({0, 2, 4}));
    engine->SetSpeed(1.0f);
    // The stream stood at frame 6 after 0, 2, 4, so the new speed reaches a channel that is
    // already playing, without a restart.
    EXPECT_EQ(FrameTrace(3), std::vector<int>({6, 7, 8}));
    engine->StopStream(stream);
    engine->PlaySample(id, 1.0f, 0.0f);
    EXPECT_EQ(FrameTrace(3), Range(0, 3));
}

TEST_F(SoundEngineTest, PlayGivesTheChannelItsVolumeAndPan)
{
    StartEngine();
    Write("Sounds/half.wav", ConstantWav(100, 16384));
    int id = engine->LoadSample(1, "Sounds/half.wav");
    engine->PlaySample(id, 0.5f, 1.0f);
    std::vector<float> out = Mix(10);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    // 16384 of 32768 is 0.5, times the volume 0.5 gives 0.25, all of it on the right.
    EXPECT_FLOAT_EQ(out[1], 0.25f);
    int stream = LoadRamp("<loops/>");
    engine->SetStreamVolume(stream, 0.5f);
    engine->StopSample(id);
    engine->PlayStream(stream);
    FrameTrace(100);
    // The next frame is number 100, and half volume makes it 50; the factor turns the float back
    // into ramp units.
    EXPECT_FLOAT_EQ(Mix(1)[0] * 32768.0f, 50.0f);
}

TEST_F(SoundEngineTest, AnEngineThatCannotStartStaysSilentAndLoadsNothing)
{
    // Has to be set before the engine starts, since the failure is met while it opens the device.
    BassTesting_SetInitFailure(true);
    StartEngine();
    EXPECT_EQ(Common::LastLogMessage(), "Sound device initialization error. Sounds disabled.");
    EXPECT_TRUE(engine->IsSilenced());
    EXPECT_TRUE(engine->IsDisabled());
    // These files do not exist, yet nothing is thrown: the answer is -1, where a started engine
    // reports a missing file.
    EXPECT_EQ(engine->LoadSample(1, "Sounds/missing.wav"), -1);
    EXPECT_EQ(engine->LoadStream("Sounds/missing.mp3", "Sounds/missing.xml"), -1);
    engine->PlaySample(0, 1, 0);
    engine->StopSample(0);
    engine->FreeSample(0);
    engine->PlayStream(0);
    engine->StopStream(0);
    engine->FreeStream(0);
    engine->SetStreamVolume(0, 1);
    engine->SetSpeed(0.5f);
    // The same last message as before shows that none of the calls above logged anything after it.
    EXPECT_EQ(Common::LastLogMessage(), "Sound device initialization error. Sounds disabled.");
}
} // namespace
