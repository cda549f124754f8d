/*
 * Calls the engine's debug click, ActOnObjectsAt, at the positions of different objects in one
 * small level and checks what each click does. The clicks build on each other: a worm must already
 * be the player to be fed, and the aphid has to take over before the mark checks can show that the
 * player stays put. Keep the order when adding steps.
 */
#include "game/Box.h"
#include "game/objects/creatures/Bug.h"
#include "game/objects/creatures/BugHead.h"
#include "game/objects/worm/WormBody.h"
#include "game/objects/worm/WormGrowth.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormSegment.h"
#include "tests/game/LevelFixture.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

using GameEngineDebugClickTest = LevelFixture;

TEST_F(GameEngineDebugClickTest, TakesOverFeedsEatsAndMarks)
{
    // At 240 units a cell, 8 by 6 cells give 1920 by 1440, so the farthest object at (1500, 900)
    // lies inside.
    Box& box = Load(MapXml("8", "6",
                           Objects("<object kind=\"green-worm\" x=\"300\" y=\"300\" length=\"10\"><path>"
                                   "<point x=\"300\" y=\"300\"/><point x=\"1200\" y=\"300\"/></path></object>"
                                   "<object kind=\"aphid\" x=\"300\" y=\"900\"/>"
                                   "<object kind=\"white-aphid\" x=\"900\" y=\"900\"/>"
                                   "<object kind=\"green-bug\" x=\"1500\" y=\"900\"/>"
                                   "<object kind=\"tree\" type=\"dry1\" x=\"1500\" y=\"300\"/>")));
    auto* worm = static_cast<WormHead*>(OfKind(box.front, GREENWORMHEAD).at(0));

    engine.ActOnObjectsAt(ZloatFromInt(1500), ZloatFromInt(300));
    EXPECT_EQ(engine.GetPlayerCreature(), nullptr) << "a tree is not acted on";

    engine.ActOnObjectsAt(worm->GetX(), worm->GetY());
    EXPECT_EQ(engine.GetPlayerCreature(), worm);
    EXPECT_TRUE(worm->HasFlag(FlagPlayerDriven));
    // Read after the takeover, so that the difference of 20 comes from the second click alone.
    const zloat store = worm->GetGrowth().GetStore();
    engine.ActOnObjectsAt(worm->GetX(), worm->GetY());
    EXPECT_EQ(worm->GetGrowth().GetStore(), store + ZloatFromInt(20)) << "the player's worm is fed instead";
    EXPECT_EQ(engine.GetPlayerCreature(), worm);

    WormSegment* tail = worm->GetBody().GetTailSegment();
    ASSERT_NE(tail, nullptr);
    const size_t segments = OfKind(box.front, WORMSEGMENT).size();
    engine.ActOnObjectsAt(tail->GetX(), tail->GetY());
    // No tick runs in this test, so the removals are processed by hand before the segments are
    // counted again.
    engine.ProcessLayerRemovals();
    EXPECT_EQ(OfKind(box.front, WORMSEGMENT).size(), segments - 1) << "a segment is eaten";

    Object* aphid = OfKind(box.front, GREENAPHID).at(0);
    engine.ActOnObjectsAt(ZloatFromInt(300), ZloatFromInt(900));
    EXPECT_EQ(engine.GetPlayerCreature(), aphid);

    Object* white = OfKind(box.front, WHITEAPHID).at(0);
    engine.ActOnObjectsAt(ZloatFromInt(900), ZloatFromInt(900));
    EXPECT_EQ(engine.GetDebugMark(), white);
    // The same point clicked twice sets the mark and then clears it; the player is still the
    // aphid.
    engine.ActOnObjectsAt(ZloatFromInt(900), ZloatFromInt(900));
    EXPECT_EQ(engine.GetDebugMark(), nullptr);
    EXPECT_EQ(engine.GetPlayerCreature(), aphid);

    auto* bug = static_cast<Bug*>(OfKind(box.front, GREENBUG).at(0));
    ASSERT_NE(bug->GetHead(), nullptr);
    engine.ActOnObjectsAt(bug->GetHead()->GetX(), bug->GetHead()->GetY());
    EXPECT_EQ(engine.GetPlayerCreature(), bug) << "a bug's part hands over the bug";
}

} // namespace Vermora::Game::Testing
