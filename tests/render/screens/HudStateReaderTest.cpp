/*
 * Checks that the HUD's snapshot agrees with the running game it is read from. A real level is
 * played first, then Read collects the world, mode, dialogue, fade and input sources into a
 * HudState, and the tests compare it with the same values asked from the world directly. The level
 * is not ticked between reading and comparing, so exact equality is fair.
 */
#include "render/screens/HudStateReader.h"

#include "DrawEngine/DrawEngine.h"
#include "core/CoreMode.h"
#include "core/ICore4Renderer.h"
#include "core/LevelSet.h"
#include "dialogues/DialogueEngine.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormStomach.h"
#include "input/InputDeviceIndicator.h"
#include "render/FadeView.h"
#include "render/WorldFloat.h"
#include "tests/game/support/LevelPlayer.h"
#include "tests/render/support/ViewFixture.h"

#include <gtest/gtest.h>

namespace Vermora::Render::Testing
{
namespace
{
// Stands in for the core with a mode the test can set. Handlers are dropped, so a change of mode
// reaches the HUD state through GetMode alone.
class ModeOnly : public ICore4Renderer
{
public:
    int GetMode() override { return mode; }
    void AddModeSwitchHandler(std::function<void(Virevoru::ModeSwitch)>) override {}
    float GetLoadingProgress() override { return 100; }

    int mode = Virevoru::ModeGame;
};

// Level 1 of the data set played for a while, its worm chasing the aphids, and read as the HUD shows it.
class HudStateReaderTest : public ViewFixture
{
protected:
    // The worm hunts during these 1500 ticks, so that its stomach and the progress lines have
    // something to show.
    HudStateReaderTest() { level.Play(Game::Testing::ChaseNearest({Game::GREENAPHID}), 1500); }

    HudState Read()
    {
        // A new reader each time, so a mode changed by the test counts from the next call.
        return HudStateReader({level.Engine(), core, levels, dialogues, fader, indicator, engine->GetBatcher(), fps})
            .Read();
    }

    Game::Testing::LevelPlayer level{"Levels/level1"};
    ModeOnly core;
    LevelSet levels;
    Dialogues::DialogueEngine dialogues{files};
    FadeView fader{*engine->drawer, *engine->metrics, screen, nullptr};
    InputDeviceIndicator indicator;
    int32_t fps = 57;
};

TEST_F(HudStateReaderTest, ReadsThePlayersWormAndTheLevel)
{
    HudState state = Read();
    // The cast to a reference throws if the player's creature is not a worm head, which ends the
    // test there.
    const auto& head = dynamic_cast<const Game::WormHead&>(*level.Engine().GetPlayerCreature());
    EXPECT_TRUE(state.hasCreature);
    EXPECT_TRUE(state.inGame);
    EXPECT_EQ(state.progress, level.Script().GetProgressLines());
    EXPECT_FALSE(state.progress[0].empty());
    EXPECT_EQ(state.adrenalineEnabled, level.Engine().IsAdrenalineEnabled());
    EXPECT_EQ(state.eggLayingEnabled, level.Engine().IsEggLayingEnabled());
    EXPECT_EQ(state.framesPerSecond, 57);
    EXPECT_GT(state.objects, 0);
    EXPECT_FALSE(state.boss.present) << "level 1 tracks no boss";

    const HudWorm& worm = state.worm;
    EXPECT_TRUE(worm.isWormHead);
    EXPECT_TRUE(worm.playerDriven);
    EXPECT_EQ(worm.size, ToFloat(head.GetSize()));
    EXPECT_EQ(worm.headSegments, head.GetSegmentCount());
    EXPECT_GT(worm.baseSpeed, 0);
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(worm.stomach.size(), head.GetStomach().GetEntryCount());
    for (size_t i = 0; i < worm.stomach.size(); ++i)
    {
        const Game::WormStomach::Entry& entry = head.GetStomach().GetEntries()[i];
        EXPECT_EQ(worm.stomach[i].live, entry.link && entry.link->object) << i;
        EXPECT_EQ(worm.stomach[i].size, ToFloat(entry.mass)) << i;
    }
}

TEST_F(HudStateReaderTest, IsInGameOnlyInTheGameMode)
{
    core.mode = Virevoru::ModeGameMenu;
    EXPECT_FALSE(Read().inGame);
    EXPECT_TRUE(Read().hasCreature);
}

} // namespace
} // namespace Vermora::Render::Testing
