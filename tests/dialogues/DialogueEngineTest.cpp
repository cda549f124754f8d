/*
 * Runs small dialogues, written as XML by each test, through the dialogue engine and checks the
 * events, speakers, balloons and hints that result. The fixture prepares two languages before it
 * makes the engine, and supplies a renderer that logs and a queue of random numbers. A test loads
 * its dialogues, starts one by name, then moves time with Update or presses a key with Advance.
 * The events are drained between these steps, so each comparison covers just what happened since
 * the last one. Expected values follow from the fade times, so the frame lengths are part of the
 * checks.
 */
#include "dialogues/DialogueEngine.h"

#include "account/UserSettings.h"
#include "common/GameFiles.h"
#include "common/TaskQueue.h"
#include "core/Languages.h"
#include "dialogues/IDialogueRenderer.h"
#include "tests/game/support/DataFolder.h"
#include "tests/game/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

namespace Vermora::Dialogues
{
namespace
{
using Events = std::vector<std::pair<int32_t, int32_t>>;
using Log = std::vector<std::string>;

// Writes to a log it does not own and shares with the wriggle hint, so a test can check the order
// of calls across both hints.
class FakeTutorial : public ITutorialHint
{
public:
    explicit FakeTutorial(Log& log) : log(log) {}
    void Show(int32_t variant) override { log.push_back("tutorial " + std::to_string(variant)); }
    void SetShown(bool shown) override { log.push_back(shown ? "tutorial shown" : "tutorial hidden"); }
    void SetDeviceSelection(bool selecting) override { log.push_back(selecting ? "select on" : "select off"); }

private:
    Log& log;
};

class FakeWriggle : public IWriggleHint
{
public:
    explicit FakeWriggle(Log& log) : log(log) {}
    void Show() override { log.push_back("wriggle"); }
    void StartRating() override { log.push_back("wriggle rating"); }
    void SetShown(bool shown) override { log.push_back(shown ? "wriggle shown" : "wriggle hidden"); }

private:
    Log& log;
};

class FakeRenderer : public IDialogueRenderer
{
public:
    ITutorialHint& GetTutorialView() override { return tutorial; }
    IWriggleHint& GetWriggleHelper() override { return wriggle; }

    // Declared before the two hints, which keep references to it from their construction.
    Log log;
    FakeTutorial tutorial{log};
    FakeWriggle wriggle{log};
};

// Two languages; the test's dialogues are the level set of both, or of each.
class DialogueEngineTest : public ::testing::Test
{
protected:
    // Runs after the member initialisers, so the languages are loaded and the engine exists. The
    // settings are passed by reference, and a test may still change the login afterwards.
    DialogueEngineTest()
    {
        settings.login = "Worm";
        engine.Init(renderer, settings);
    }
    // The current language outlives the fixture, so a test that switched to the second one must
    // not pass it on.
    ~DialogueEngineTest() override { SetCurrentLanguage(0); }

    // Both language files are written before the load, and the base path "Levels/t" stands for
    // "Levels/t_rus.xml" and "Levels/t_eng.xml". The root element is added here, so tests pass
    // only the dialogues.
    void Load(const std::string& rus, const std::string& eng)
    {
        folder.Write("Levels/t_rus.xml", "<dialogues>" + rus + "</dialogues>");
        folder.Write("Levels/t_eng.xml", "<dialogues>" + eng + "</dialogues>");
        engine.LoadLevelDialogues("Levels/t");
    }
    void Load(const std::string& dialogues) { Load(dialogues, dialogues); }

    Events PopAll()
    {
        Events events;
        // An event of kind 0 marks the empty queue. Popping removes the events, so a test also
        // calls this just to discard the ones it does not check.
        for (DialogueEvent event = engine.PopEvent(); event.kind != 0; event = engine.PopEvent())
            events.emplace_back(event.kind, event.value);
        return events;
    }
    const DialogueSpeaker& Speaker(int32_t speaker) const { return engine.GetSpeakers()[size_t(speaker)]; }
    const std::vector<DialogueBalloon>& Balloons() const { return engine.GetBalloons(); }

    // The language list comes before the engine.
    static bool LoadTwoLanguages(const Testing::DataFolder& folder, GameFiles& files)
    {
        // The order in the file gives the indices: rus is 0 and eng is 1, as SetCurrentLanguage
        // takes them.
        folder.Write("Texts/languages.xml", "<languages><language>rus</language><language>eng</language></languages>");
        LoadLanguages("Texts/languages.xml", files);
        SetCurrentLanguage(0);
        return true;
    }

    Testing::DataFolder folder;
    GameFiles files{"", "Vermora.dat"};
    // The value itself is not used. As a member initialiser the call runs after folder and files
    // are made and before the engine, which the constructor's body would be too late for.
    bool languages = LoadTwoLanguages(folder, files);
    UserSettings settings;
    FakeRenderer renderer;
    // Numbers are taken from the front, and 0 is given when none are left. Declared before the
    // engine, whose random source reads it and may be called as early as construction.
    std::deque<int> randoms;
    DialogueEngine engine{files, [this] {
                              if (randoms.empty())
                                  return 0;
                              int value = randoms.front();
                              randoms.pop_front();
                              return value;
                          }};
};
} // namespace

TEST_F(DialogueEngineTest, AReplicaFadesInThenTheNextStepsFollowInOneFrame)
{
    Load("<dialogue title='d'><prof>Hi, %username%</prof><pause delay='0.5'/><jeka action='show-center-right' "
         "emotion='angry'/><wait/></dialogue>");
    // Changed after the dialogue was loaded, so the text below shows that the name is filled in
    // when the replica starts and not when the file is read.
    settings.login = "Червяк";
    engine.Run("d", true, false);
    EXPECT_TRUE(engine.IsActive());
    EXPECT_FALSE(engine.IsBackground());
    ASSERT_EQ(Balloons().size(), 1u) << "shown from the first frame";
    EXPECT_EQ(Balloons()[0].text, "Hi, Червяк") << "the name at the replica's start";
    EXPECT_EQ(Balloons()[0].alpha, 0.0f);
    EXPECT_EQ(PopAll(), (Events{{1, 0}}));

    // The fade-in of a replica lasts 0.2 s, so 0.1 s gives an alpha of 0.5 and the next 0.1 s
    // completes it.
    engine.Update(0.1f);
    EXPECT_FLOAT_EQ(Balloons()[0].alpha, 0.5f);
    EXPECT_TRUE(Speaker(Prof).visible);
    engine.Update(0.1f);
    EXPECT_EQ(Balloons()[0].alpha, 1.0f);
    EXPECT_EQ(PopAll(), (Events{{2, 0}}));

    // 0.5 s of pause, and the 0.25 s overshoot runs the show step on.
    engine.Update(0.75f);
    EXPECT_EQ(PopAll(), (Events{{6, 1}}));
    EXPECT_TRUE(Speaker(Jeka).visible);
    EXPECT_EQ(Speaker(Jeka).place, 1);
    // A speaker takes 0.3 s to appear, and 0.25 s of them are left over from the pause.
    EXPECT_NEAR(Speaker(Jeka).appearance, 0.25f / 0.3f, 1e-5);
    engine.Update(1.0f);
    EXPECT_EQ(Speaker(Jeka).appearance, 1.0f);
    EXPECT_EQ(Speaker(Jeka).emotion, Angry);

    // A hundred seconds without a key: time alone must not pass a wait.
    for (int frame = 0; frame < 100; ++frame)
        engine.Update(1.0f);
    EXPECT_TRUE(engine.IsActive()) << "a wait holds for ever";
    EXPECT_TRUE(PopAll().empty());
}

TEST_F(DialogueEngineTest, AdvanceCompletesTheReplicaAndPassesThePausesAndWaitsBehindIt)
{
    Load("<dialogue title='d'><prof>One</prof><pause delay='5'/><wait/><prof>Two</prof><wait/></dialogue>");
    engine.Run("d", true, false);
    PopAll();
    // Pressed before any update, while the alpha is still 0, so the full alpha below comes from
    // the key and not from time.
    engine.Advance();
    EXPECT_EQ(Balloons().front().alpha, 1.0f);
    // Complete and key, key for the pause, then the wait: the next replica is prepared (it joins
    // the shown top balloon) and the key follows.
    EXPECT_EQ(PopAll(), (Events{{2, 0}, {8, 8}, {8, 8}, {5, 8}, {8, 8}}));
    EXPECT_EQ(Balloons().size(), 2u);
    EXPECT_EQ(Balloons().back().text, "Two");

    // Joining the balloons takes 0.2 s, seen here as two halves. Only then does the second replica
    // start, and its own fade takes another 0.2 s.
    engine.Update(0.1f);
    EXPECT_EQ(PopAll(), (Events{})) << "the joining phase";
    engine.Update(0.1f);
    EXPECT_EQ(PopAll(), (Events{{1, 0}}));
    engine.Update(0.2f);
    EXPECT_EQ(PopAll(), (Events{{2, 0}}));
}

TEST_F(DialogueEngineTest, AdvanceOfAPausedDialogueStopsAtItsPause)
{
    Load("<dialogue title='d'><pause delay='1'/><pause delay='1'/><wait/></dialogue>");
    engine.Run("d", true, false);
    engine.Pause();
    // While paused, the key is reported but passes no step. That is why three more key events
    // follow after Resume, for the two pauses and the wait.
    engine.Advance();
    EXPECT_EQ(PopAll(), (Events{{8, 8}}));
    EXPECT_TRUE(engine.IsActive());
    engine.Resume();
    engine.Advance();
    EXPECT_EQ(PopAll(), (Events{{8, 8}, {8, 8}, {8, 8}})) << "both pauses and the wait";
}

TEST_F(DialogueEngineTest, StepsOfNoOrNegativeDurationNeverHang)
{
    // The delays 0, -3 and the unreadable x take no time, so only the 0.5 s of the last pause
    // count: two updates of 0.25 s use them up exactly.
    Load("<dialogue title='d'><pause delay='0'/><pause delay='-3'/><pause delay='x'/><pause delay='0.5'/></dialogue>");
    engine.Run("d", true, false);
    engine.Update(0.25f);
    EXPECT_TRUE(engine.IsActive());
    engine.Update(0.25f);
    EXPECT_TRUE(engine.IsActive()) << "the last step ended: the close fade runs";
    // Closing takes 0.33 s, and the dialogue counts as active until that has passed.
    engine.Update(0.33f);
    EXPECT_FALSE(engine.IsActive());
}

TEST_F(DialogueEngineTest, TheEndClosesAndAPendingDialogueFollowsInItsCallersMode)
{
    // The second dialogue opens with a wait, so that no balloon of its own can be mistaken for one
    // left by the first.
    Load("<dialogue title='a'><jeka action='show-corner-left'>A</jeka><wait/></dialogue>"
         "<dialogue title='b'><wait/><prof>B</prof><wait/></dialogue>");
    engine.Run("a", false, false);
    engine.Update(1.0f);
    engine.Update(1.0f);
    PopAll();
    EXPECT_TRUE(engine.IsBackground());

    // Another dialogue is playing, so this one becomes pending and the first begins to close at
    // once, which the hide event shows before any update.
    engine.Run("b", true, false);
    EXPECT_EQ(PopAll(), (Events{{7, 8}}));
    EXPECT_TRUE(engine.IsActive());
    // Half of the 0.33 s closing fade, so the speaker and the balloon are both at 0.5.
    engine.Update(0.165f);
    EXPECT_NEAR(Speaker(Jeka).appearance, 0.5f, 1e-5);
    EXPECT_NEAR(Balloons()[0].alpha, 0.5f, 1e-5);
    // Brings the total to 0.365 s, past the end of the fade, so the pending dialogue starts within
    // this same update.
    engine.Update(0.2f);
    EXPECT_TRUE(engine.IsActive()) << "b runs at once after the fade";
    EXPECT_FALSE(engine.IsBackground()) << "in the foreground it was asked for";
    EXPECT_TRUE(Balloons().empty());
    EXPECT_FALSE(Speaker(Jeka).visible);
    EXPECT_TRUE(Speaker(User).visible);

    // A restart closes the dialogue like any other change, and the 0.5 s update is long enough to
    // carry it past the 0.33 s fade.
    engine.RestartCurrent();
    engine.Update(0.5f);
    EXPECT_TRUE(engine.IsActive());
    EXPECT_FALSE(engine.IsBackground()) << "a restart keeps the mode";
}

TEST_F(DialogueEngineTest, APendingDialogueThatBeginsWithAReplicaShowsItAtOnce)
{
    Load("<dialogue title='a'><wait/></dialogue><dialogue title='b'><prof>B</prof></dialogue>");
    engine.Run("a", true, false);
    engine.Run("b", true, false);
    // The closing fade uses 0.33 s, and the other 0.17 s are not spent on the new replica. Its
    // alpha is still 0, where 0.17 s of a 0.2 s fade would have given 0.85.
    engine.Update(0.5f);
    ASSERT_EQ(Balloons().size(), 1u);
    EXPECT_EQ(Balloons()[0].text, "B");
    EXPECT_EQ(Balloons()[0].alpha, 0.0f);
}

// A name no dialogue has is the caller's error at the call, also while another plays: it never becomes
// the pending one that the frame would start later.
TEST_F(DialogueEngineTest, AnUnknownNameIsRefusedAtTheCallWhileAnotherPlays)
{
    Load("<dialogue title='a'><prof action='show-center-left'>A</prof><wait/></dialogue>");
    engine.Run("a", true, false);
    engine.Update(1.0f);
    EXPECT_EQ(Testing::ErrorOf([&] { engine.Run("typo", false, false); }),
              "Attempt to run unexisting dialogue 'typo'.");
    // Ten frames make 1 s, longer than the 0.33 s closing fade, so a wrongly kept pending name
    // would be started, and throw, within the loop.
    for (int frame = 0; frame < 10; ++frame)
        ASSERT_NO_THROW(engine.Update(0.1f));
    EXPECT_TRUE(engine.IsActive()) << "the playing dialogue goes on";
    EXPECT_TRUE(Speaker(Prof).visible);
}

TEST_F(DialogueEngineTest, OverlapReplacesAtOnceAndNeedsAPlayingDialogue)
{
    Load("<dialogue title='a'><prof action='show-center-left'>A</prof><wait/></dialogue>"
         "<dialogue title='b'><pause delay='1'/></dialogue>");
    // The name exists here; the call fails only because nothing is playing that could be
    // overlapped.
    EXPECT_EQ(Testing::ErrorOf([&] { engine.Run("b", false, true); }),
              "Threre is no dialogue to overlap. Dialogue 'b' failed.");
    EXPECT_EQ(Testing::ErrorOf([&] { engine.Run("c", false, false); }), "Attempt to run unexisting dialogue 'c'.");
    engine.Run("a", true, false);
    engine.Update(1.0f);
    engine.Update(1.0f);
    // The overlap flag skips the closing fade, so the new dialogue plays at once and in the
    // background mode asked for, over the speakers and balloons of the old one.
    engine.Run("b", false, true);
    EXPECT_TRUE(engine.IsBackground());
    EXPECT_EQ(Balloons().size(), 1u) << "speakers and balloons stay";
    EXPECT_TRUE(Speaker(Prof).visible);
    // The 1 s pause is used up exactly here, and the closing fade of 0.33 s then needs its own
    // update.
    engine.Update(1.0f);
    engine.Update(0.33f);
    EXPECT_FALSE(engine.IsActive());
}

TEST_F(DialogueEngineTest, TheLevelSetOfTheCurrentLanguageBeatsTheCommonSet)
{
    folder.Write("Texts/Welcome/welcome_rus.xml", "<dialogues><dialogue title='w'><wait/></dialogue></dialogues>");
    folder.Write("Texts/Welcome/welcome_eng.xml", "<dialogues/>");
    // The files of the common set need to be there for the loading tasks, but their dialogues do
    // not matter here, so they are left empty.
    for (const char* file : {"Texts/Credits/credits_rus.xml", "Texts/Credits/credits_eng.xml", "Texts/Cards/service.xml",
                             "Texts/Cards/final.xml", "Texts/Cards/user.xml", "Texts/Cards/prof.xml",
                             "Texts/Cards/jeka.xml"})
        folder.Write(file, "<dialogues/>");
    folder.Write("Texts/Cards/shpilka.xml", "<dialogues><dialogue title='card'/></dialogues>");
    Common::TaskQueue tasks;
    engine.QueueLoadingTasks(tasks);
    // Two welcome files, two credits files and six card files, with one task for each.
    EXPECT_EQ(tasks.GetSize(), 10u);
    while (tasks.RunFront())
    {
    }
    // The level set holds two dialogues with one title in the first language, and none with that
    // title in the second.
    Load("<dialogue title='w'><prof>level 1</prof></dialogue><dialogue title='w'><prof>level 2</prof></dialogue>",
         "<dialogue title='e'><wait/></dialogue>");

    EXPECT_TRUE(engine.HasDialogue("w"));
    EXPECT_TRUE(engine.HasDialogue("card"));
    EXPECT_FALSE(engine.HasDialogue("e"));
    // With two namesakes a drawn 1 picks the second; the default 0 would pick the first.
    randoms = {1};
    engine.Run("w", true, false);
    EXPECT_EQ(Balloons().at(0).text, "level 2") << "the second namesake";

    // The common file of the second language is empty as well, so neither set has the name now.
    SetCurrentLanguage(1);
    EXPECT_FALSE(engine.HasDialogue("w"));
    EXPECT_FALSE(engine.HasDialogue("card")) << "cards belong to rus only";
    EXPECT_TRUE(engine.HasDialogue("e"));

    engine.ClearLevelDialogues();
    EXPECT_FALSE(engine.HasDialogue("e"));
    SetCurrentLanguage(0);
    EXPECT_TRUE(engine.HasDialogue("w")) << "the common one";
    EXPECT_EQ(Balloons().at(0).text, "level 2") << "the playing dialogue outlives its set";
    // Runs the dialogue on after the set it came from was cleared, so its steps must still be
    // alive.
    engine.Update(1.0f);
}

TEST_F(DialogueEngineTest, ModalStepsStopTheDialogueUntilAdvanced)
{
    // Run asks for the foreground, and the first step moves the dialogue to the background, so the
    // mode seen later comes from the step.
    Load("<dialogue title='d'><go-background/><go-modal/><pause delay='1'/></dialogue>");
    engine.Run("d", true, false);
    engine.Update(0.1f);
    EXPECT_TRUE(engine.IsBackground());
    EXPECT_TRUE(engine.IsModal());
    // Five times the length of the pause behind the modal step, so time would have ended the
    // dialogue if the step let it through.
    engine.Update(5.0f);
    EXPECT_TRUE(engine.IsModal());
    engine.Advance();
    EXPECT_FALSE(engine.IsModal());
    EXPECT_EQ(PopAll(), (Events{{8, 8}}));
    // Advance left the modal step but did not pass the pause, as the single key event shows, so
    // half of its 1 s has now run and the dialogue is still active.
    engine.Update(0.5f);
    EXPECT_TRUE(engine.IsActive());
}

TEST_F(DialogueEngineTest, HintStepsDriveTheRenderersHints)
{
    Load("<dialogue title='d'><controls-helper action='show-controls'/><controls-helper action='select-device'/>"
         "<controls-helper action='show-selected-device'/><controls-helper action='show-stopping'/>"
         "<controls-helper action='show-autowriggle'/><controls-helper action='hide'/>"
         "<wriggling-helper action='show'/><wriggling-helper action='show-rating'/><wriggling-helper action='hide'/>"
         "<wait/></dialogue>");
    engine.Run("d", true, false);
    // Hint steps take no time, so one short update runs all nine and stops at the wait. Choosing a
    // device and showing the chosen one differ only in the selection flag.
    engine.Update(0.1f);
    EXPECT_EQ(renderer.log, (Log{"tutorial 1", "select on", "select off", "tutorial 5", "tutorial 8", "tutorial hidden",
                                 "wriggle", "wriggle rating", "wriggle hidden"}));
}

TEST_F(DialogueEngineTest, HidingSpeakersAndAreas)
{
    // Both corners share one place for a balloon while the centre has its own, so three replicas
    // leave two balloons.
    Load("<dialogue title='d'><prof action='show-center-left'>Top</prof><jeka action='show-corner-left'>Corner</jeka>"
         "<shpilka action='show-corner-right'>Other</shpilka><wait/><jeka action='hide'/><hide area='all'/><wait/>"
         "</dialogue>");
    engine.Run("d", true, false);
    // Ten seconds are more than enough for the three replicas to appear, and the wait then holds
    // the dialogue at a known point.
    for (int frame = 0; frame < 10; ++frame)
        engine.Update(1.0f);
    ASSERT_EQ(Balloons().size(), 2u) << "the second corner replica replaced the first";
    EXPECT_EQ(Balloons()[1].text, "Other");
    PopAll();

    engine.Advance();
    EXPECT_EQ(PopAll(), (Events{{7, 2}, {8, 8}})) << "the hide step starts, then the key";
    // Hiding a speaker takes 0.3 s, like showing one, so 0.15 s is half of it.
    engine.Update(0.15f);
    EXPECT_NEAR(Speaker(Jeka).appearance, 0.5f, 1e-5);
    // Finishes hiding this speaker and starts the next step, which hides all areas and is finished
    // by the following update.
    engine.Update(1.0f);
    EXPECT_FALSE(Speaker(Jeka).visible);
    EXPECT_EQ(PopAll(), (Events{{7, 8}}));
    engine.Update(1.0f);
    EXPECT_TRUE(Balloons().empty());
    EXPECT_FALSE(Speaker(Prof).visible);
    EXPECT_FALSE(Speaker(Shpilka).visible);
    // Hiding every area does not hide the user, who is visible without any show step.
    EXPECT_TRUE(Speaker(User).visible);
}

TEST_F(DialogueEngineTest, BlinksAndMoodsComeFromTheRandomSource)
{
    Load("<dialogue title='d'><prof action='show-center-left'/><wait/></dialogue>");
    engine.Run("d", true, false);
    // Half of the first blink interval. The show step takes 0.3 s, so the speaker is fully visible
    // before the blink falls due.
    engine.Update(0.5f);
    // The first blink interval was (0 % 4) + 1 = 1 s from construction.
    randoms = {0};
    engine.Update(0.5f);
    EXPECT_EQ(Speaker(Prof).emotion, Blink);
    randoms = {2};
    // A blink is over within 0.1 s, after which the usual emotion returns.
    engine.Update(0.1f);
    EXPECT_EQ(Speaker(Prof).emotion, Usual);

    // The mood timer started again at 7 s with the last step, 0.6 s ago; on the way the next
    // blink picks the invisible jeka.
    randoms = {1, 0};
    engine.Update(6.375f);
    // Counted from the 0.6 s already gone, the mood is due in 6.4 s. The 6.375 s just passed stop
    // 0.025 s short of it, and the next 0.125 s go over it.
    EXPECT_EQ(Speaker(Prof).emotion, Usual);
    engine.Update(0.125f);
    EXPECT_EQ(Speaker(Prof).emotion, Smile);
    // Enough numbers for the draws of the next update, so that none of them falls back to the
    // default 0.
    randoms.assign(100, 3);
    engine.Update(2.0f);
    EXPECT_EQ(Speaker(Prof).emotion, Usual);
}
} // namespace Vermora::Dialogues
