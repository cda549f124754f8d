#include "game/Box.h"
#include "game/objects/worm/WormHead.h"
#include "tests/game/support/LevelPlayer.h"
#include "tests/game/support/StateHash.h"
#include "zloat/ZloatHelpers.h"

#include <gtest/gtest.h>

#include <map>

namespace Vermora::Game::Testing {

namespace {

constexpr int TicksPerSecond = 50;

struct LevelCase {
    const char* path;
    std::set<ObjectKind> goal; // what the pilot hunts first
    int seconds;               // the level's time limit
    int winTicks;
    uint32_t winHash;
    const char* winProgress;
    int lossTicks;
    uint32_t lossHash;
};

const LevelCase Levels[] = {
    {"Levels/level1", {GREENAPHID}, 300, 5151, 0x130055EE, "Green aphids left: 0", 15045, 0xFF3176D8},
    {"Levels/level2", {}, 300, 3876, 0x740686E2, "Length: 15 of 15", 15045, 0x7441542C},
    {"Levels/level3", {GREENWORMHEAD}, 180, 1377, 0x2DB5FAF7, "Green worms left: 0", 9027, 0x0E7513C2},
};

void PrintTo(const LevelCase& level, std::ostream* out)
{
    *out << level.path;
}

class DataSetLevelPlay : public ::testing::TestWithParam<LevelCase> {};

} // namespace

// A pilot hunting the level's goal wins it; its recorded inputs replayed on a fresh world win
// it again on the same tick with the same state.
TEST_P(DataSetLevelPlay, RecordedInputsWin)
{
    const LevelCase& level = GetParam();
    LevelPlayer piloted(level.path);
    PlayOutcome won = piloted.Play(ChaseNearest(level.goal), level.seconds * TicksPerSecond);
    ASSERT_EQ(won.end, "win") << level.path << " after " << won.ticks << " ticks: " << won.progress[0];
    EXPECT_EQ(won.progress[0], level.winProgress);

    LevelPlayer replayed(level.path);
    PlayOutcome again = replayed.Replay(won.inputs, level.seconds * TicksPerSecond);
    EXPECT_EQ(again.end, "win");
    EXPECT_EQ(again.ticks, won.ticks);
    EXPECT_EQ(again.hash, won.hash);
    EXPECT_EQ(again.inputs, won.inputs);

    EXPECT_EQ(won.ticks, level.winTicks);
    EXPECT_EQ(won.hash, level.winHash) << "actual state hash " << Hex(won.hash);
}

// A player who does nothing loses the level when its time runs out, or earlier when eaten.
TEST_P(DataSetLevelPlay, IdleLoses)
{
    const LevelCase& level = GetParam();
    LevelPlayer idle(level.path);
    PlayOutcome lost = idle.Play(IdlePilot(), (level.seconds + 2) * TicksPerSecond);
    ASSERT_EQ(lost.end, "fail") << level.path;
    EXPECT_TRUE(lost.inputs.empty());
    EXPECT_LE(lost.ticks, (level.seconds + 1) * TicksPerSecond);
    EXPECT_EQ(lost.ticks, level.lossTicks);
    EXPECT_EQ(lost.hash, level.lossHash) << "actual state hash " << Hex(lost.hash);
}

INSTANTIATE_TEST_SUITE_P(SingleLevels, DataSetLevelPlay, ::testing::ValuesIn(Levels),
    [](const auto& info) { return std::string(info.param.path).substr(7); });

// The level behind the menus plays ten minutes on its own: nothing fails, and every worm is
// alive and still moving in the last minute.
TEST(DataSetDemo, TenMinutesOfWormsAtPlay)
{
    LevelPlayer demo("Levels/demo");
    std::map<std::string, std::pair<zloat, zloat>> lastMinute;
    auto worms = [&] {
        std::vector<WormHead*> heads;
        for (Object* object : demo.Engine().GetBox()->front.objects)
            if (object->HasFlag(FlagWormHead))
                heads.push_back(static_cast<WormHead*>(object));
        return heads;
    };
    PlayOutcome nineMinutes = demo.Play(IdlePilot(), 9 * 60 * TicksPerSecond);
    EXPECT_EQ(nineMinutes.end, "");
    for (WormHead* head : worms())
        lastMinute[head->GetName()] = {head->GetX(), head->GetY()};
    EXPECT_EQ(lastMinute.size(), 3u);

    PlayOutcome tenMinutes = demo.Play(IdlePilot(), 60 * TicksPerSecond);
    EXPECT_EQ(tenMinutes.end, "");
    std::vector<WormHead*> heads = worms();
    EXPECT_EQ(heads.size(), 3u);
    for (WormHead* head : heads) {
        EXPECT_TRUE(head->IsNeckIntact()) << head->GetName();
        auto [x, y] = lastMinute[head->GetName()];
        EXPECT_LT(ZloatFromInt(100), Distance(x, y, head->GetX(), head->GetY())) << head->GetName() << " stands still";
    }
}

} // namespace Vermora::Game::Testing
