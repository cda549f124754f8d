/*
 * Tests the timing of the effects after a level ends, with no drawing: progress, greyness, the
 * changing noise and the sound events. The win and failure flags stand in for the game's state and
 * are read through callbacks, while a third callback records each sound event with its value. Run
 * moves only the view on; the world is ticked separately, where slow motion has to build up or
 * fade. Setting the box again resets the effects, which lets one test go through several endings.
 */
#include "render/scene/EffectsView.h"

#include "game/GameEngine.h"
#include "render/scene/SceneViewContext.h"
#include "render/WorldFloat.h"
#include "tests/game/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace Vermora::Render
{
namespace
{
using Game::Testing::Z;

// The effects of an ended level over a world without drawing, recording the static's sound events.
class EffectsViewTest : public ::testing::Test
{
protected:
    EffectsViewTest()
    {
        fixture.script->mapWithoutPlayer = true;
        view.SetPeers({[this] { return won; }, [this] { return failed; },
                       [this](const std::string& name, float value) { events.emplace_back(name, value); }});
        view.SetBox(fixture.engine.GetBox());
        // Events sent while the box was being set are dropped, so each test counts from an empty
        // list.
        events.clear();
    }

    // Forced slow motion until the world's amount reaches 1.
    void EnterSlowMotion()
    {
        // Thirty ticks of a tenth give the amount three seconds to rise to 1.
        fixture.engine.SetForcedSlowMotion(true);
        for (int tick = 0; tick < 30; ++tick)
            fixture.engine.Tick(Z(1) / Z(10));
        ASSERT_EQ(ToFloat(fixture.engine.GetSlowMotionAmount()), 1.0f);
    }

    void Run(int frames, float dt = 0.1f)
    {
        for (int frame = 0; frame < frames; ++frame)
            view.Update(dt);
    }

    // Declared before the view, which is built from the engine's address and the context, and so
    // destroyed after it.
    Game::Testing::EngineFixture fixture;
    SceneViewContext context{nullptr};
    EffectsView view{context, &fixture.engine};
    bool won = false;
    bool failed = false;
    std::vector<std::pair<std::string, float>> events;
};

TEST_F(EffectsViewTest, ProgressAndGreyAdvanceByTheEndAndSlowWithTheGame)
{
    struct Case
    {
        bool won, failed, slowMotion;
        float progress, grey;
        const char* what;
    };
    // Ten frames of 0.1 s make one second: a win gives 1 / 10, a failure 1 / 2.5, the grey 1 / 20,
    // and slow motion multiplies each by 0.15. The slowed cases come last because the forced slow
    // motion stays on until after the loop.
    const Case cases[] = {
        {false, false, false, 0, 0, "a running level has no effects"},
        {true, false, false, 0.1f, 0.05f, "a win runs over ten seconds"},
        {false, true, false, 0.4f, 0.05f, "a failure over two and a half"},
        {true, false, true, 0.015f, 0.0075f, "slow motion 1 leaves 0.15 of the time"},
        {false, true, true, 0.06f, 0.0075f, "slowed failure"},
    };
    for (const Case& c : cases)
    {
        view.SetBox(fixture.engine.GetBox());
        won = c.won;
        failed = c.failed;
        if (c.slowMotion)
            EnterSlowMotion();
        Run(10);
        EXPECT_NEAR(view.GetProgress(), c.progress, 1e-5) << c.what;
        EXPECT_NEAR(view.GetGrey(), c.grey, 1e-5) << c.what;
    }
    view.SetBox(fixture.engine.GetBox());
    fixture.engine.SetForcedSlowMotion(false);
    for (int tick = 0; tick < 30; ++tick)
        fixture.engine.Tick(Z(1) / Z(10));
    // Twenty seconds are twice what a win needs, so the progress must stop at 1, while the grey
    // gets there just at the end: 20 * 0.05.
    won = true;
    Run(200);
    EXPECT_EQ(view.GetProgress(), 1.0f) << "capped";
    EXPECT_NEAR(view.GetGrey(), 1.0f, 1e-5);
}

TEST_F(EffectsViewTest, StaticNoiseChangesEveryTenthOfASecondAndNeverRepeats)
{
    std::srand(7);
    failed = true;
    int32_t previous = view.GetNoiseIndex();
    int changes = 0;
    // If the rest of a period were carried over, 16 seconds would give about 160 changes; 133
    // shows that the timer starts afresh at each change.
    for (int frame = 0; frame < 400; ++frame)
    {
        view.Update(0.04f);
        // An index drawn twice in a row would look like no change here and lower the count, so the
        // exact total also rules out repeats.
        if (view.GetNoiseIndex() == previous)
            continue;
        ++changes;
        previous = view.GetNoiseIndex();
        EXPECT_GE(previous, 0);
        EXPECT_LT(previous, 3);
        EXPECT_GE(view.GetNoiseOffset(), 0.0f);
        EXPECT_LE(view.GetNoiseOffset(), 19.98f + 1e-4f);
    }
    // Every period a new index: at 40 ms a frame the 0.1 s period runs out every third frame.
    EXPECT_EQ(changes, 133);
}

TEST_F(EffectsViewTest, StaticSoundStartsAtTheEndFollowsTheGreyAndANewLevelStopsIt)
{
    won = true;
    Run(2);
    // The first frame sends the start and a volume, the second another volume, which equals the
    // grey at that point: 0.2 s * 0.05 = 0.01.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], (std::pair<std::string, float>{"static_start", 0}));
    EXPECT_EQ(events[1].first, "static_volume_changed");
    EXPECT_FLOAT_EQ(events[2].second, view.GetGrey());
    EXPECT_TRUE(view.IsStaticRunning());

    events.clear();
    view.SetBox(fixture.engine.GetBox());
    EXPECT_EQ(events, (std::vector<std::pair<std::string, float>>{{"static_stop", 0}}));
    EXPECT_FALSE(view.IsStaticRunning());
    EXPECT_EQ(view.GetProgress(), 0.0f);
    EXPECT_EQ(view.GetGrey(), 0.0f);

    events.clear();
    // Cleared before the next update, since the flag still says the level is won and would start
    // the static again.
    won = false;
    Run(5);
    EXPECT_TRUE(events.empty()) << "nothing while the new level runs";
    won = true;
    Run(1);
    EXPECT_EQ(events.front().first, "static_start") << "the next end starts it again";
}
} // namespace
} // namespace Vermora::Render
