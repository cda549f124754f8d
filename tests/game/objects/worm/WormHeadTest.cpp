/*
 * Checks the worm's head as the owner of its parts: the segments it starts with, the modes its
 * kind gives, its size and mass, its death, and the controller that steers it. Most tests change
 * something between ticks and run one tick, because controllers are swapped and sizes move there,
 * while events from eating arrive at once. Sizes are compared by their bits, so the expected
 * values must be computed with the same operations. The last test pins a whole steered scene by
 * its hash.
 */
#include "game/objects/worm/WormHead.h"

#include "common/Exception.h"
#include "engine/base/MemoryStream.h"
#include "engine/base/StreamWriter.h"
#include "game/objects/worm/WormBody.h"
#include "game/objects/worm/WormControllerAI.h"
#include "game/objects/worm/WormControllerPlayer.h"
#include "game/objects/worm/WormGrowth.h"
#include "game/objects/worm/WormSegment.h"
#include "tests/game/objects/WormWorld.h"
#include "tests/game/support/StateHash.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

namespace Vermora::Game::Testing
{

namespace
{

constexpr zloat Zero;
constexpr zloat Middle = ZloatFromInt(2000);

// Checked while compiling, so a changed constant stops the build before a test can run.
static_assert(WormConst::HeadMaxSize.Bits() == 0x3EE712C2);

// Does not limit the count: a test that asks for 75 segments must pass the 60 that the head keeps.
// For a new worm it gives the minimum size plus three steps.
zloat WantedSizeFor(int32_t segments)
{
    return WormConst::HeadMinSize + ZloatFromInt(segments) * WormConst::SizeStepPerSegment;
}

// Eats the food with no eater, so a test can remove a single segment or head without placing a
// biter. The event log then names the eaten object twice, as in "eaten living living".
void Swallow(Food& food)
{
    food.Eaten(nullptr, Zero, zloat::FromBits(0x3E99999A), Zero, Zero);
}

} // namespace

TEST(WormHead, NewWormHasThreeSegmentsBeforeItInTheLayer)
{
    WormWorld world;
    WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, false);
    EXPECT_EQ(head.GetSegmentCount(), 3);
    EXPECT_EQ(head.GetBody().GetSegmentCount(), 3);
    EXPECT_EQ(head.GetWantedSize().Bits(), WantedSizeFor(3).Bits());
    EXPECT_EQ(head.GetSize().Bits(), WantedSizeFor(3).Bits());
    const std::vector<Object*>& objects = world.engine.GetBox()->front.objects;
    ASSERT_EQ(objects.size(), 4u);
    // The head comes last, after its three segments, so its index equals the number of segments.
    EXPECT_EQ(objects[3], &head);
    std::vector<int32_t> indices;
    for (WormSegment* segment : head.GetBody().GetSegments())
        indices.push_back(segment->GetIndex());
    // Segment indices count from 1 at the neck, not from 0 as the vector does.
    EXPECT_EQ(indices, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(head.GetBody().GetTailSegment()->IsTailTip());
    EXPECT_TRUE(head.GetFirstSegment()->IsFirst());
}

TEST(WormHead, KindGivesColourAndModes)
{
    struct Case
    {
        ObjectKind kind;
        int32_t colour, targeting, eating;
    };
    const Case cases[] = {{BLACKWORMHEAD, 0, 1, 1}, {GREENWORMHEAD, 1, 0, 0}, {REDWORMHEAD, 2, 2, 1}};
    for (const Case& c : cases)
    {
        // A fresh world for each kind keeps the worms from meeting or biting each other.
        WormWorld world;
        WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, false, c.kind);
        EXPECT_EQ(head.GetColour(), c.colour) << c.kind;
        EXPECT_EQ(head.GetTargetingMode(), c.targeting) << c.kind;
        EXPECT_EQ(head.GetEatingMode(), c.eating) << c.kind;
    }
    WormWorld world;
    // A kind that is no worm's head is refused with an exception instead of falling back to some
    // default colour.
    EXPECT_THROW(world.AddWorm("berry", Middle, Middle, Zero, false, BERRY), Common::Exception);
}

TEST(WormHead, SegmentCountStopsAtSixty)
{
    WormWorld world;
    WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, false);
    head.SetSegmentCount(75);
    EXPECT_EQ(head.GetSegmentCount(), 60);
    // The wanted size follows the limited count, not the 75 asked for.
    EXPECT_EQ(head.GetWantedSize().Bits(), WantedSizeFor(60).Bits());
}

TEST(WormHead, ShrinkingHeadHandsItsLostMassToTheGrowth)
{
    WormWorld world;
    WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, false);
    // Lowers the wanted size but leaves the actual size alone; the head then shrinks towards it
    // tick by tick.
    head.SetSegmentCount(0);
    zloat before = head.GetMass();
    world.Run(1);
    // One tick takes 0.003 a second times the step, about 0.00006 at 50 ticks a second.
    EXPECT_EQ(head.GetSize().Bits(), (WantedSizeFor(3) - zloat::FromBits(0x3B449BA6) * WormWorld::Step).Bits());
    // Mass is moved, not lost: what the head gives up in the tick must turn up in the store to the
    // last bit.
    EXPECT_EQ(head.GetGrowth().GetStore().Bits(), (before - head.GetMass()).Bits());
}

TEST(WormHead, BrokenNeckKillsTheWormWhichShrinksOnlyOnceItsBodyIsGone)
{
    WormWorld world;
    WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, false);
    head.GetBody().AddSegments(25);
    // A copy, because the worm lets go of its segments when it dies and the test still needs them
    // afterwards.
    std::vector<WormSegment*> segments = head.GetBody().GetSegments();
    // The second segment goes first, so the first one stays lying at the head and holds back the
    // shrinking until it is eaten too.
    Swallow(*segments[1]);
    world.Run(1);
    EXPECT_FALSE(head.IsNeckIntact());
    EXPECT_EQ(world.Count("viewer death worm worm"), 1);
    for (WormSegment* segment : segments)
        EXPECT_FALSE(segment->IsAttached());
    zloat sizeAtDeath = head.GetSize();
    world.Run(50);
    EXPECT_EQ(head.GetSize().Bits(), sizeAtDeath.Bits()) << "the first segment still lies there";
    Swallow(*segments[0]);
    world.Run(1);
    EXPECT_LT(head.GetSize(), sizeAtDeath);
    world.Run(3000);
    // Shrinking stops at 0.65 of the size at death; 3000 ticks, a full minute, are enough to reach
    // it.
    EXPECT_EQ(head.GetSize().Bits(), (sizeAtDeath * zloat::FromBits(0x3F266667)).Bits());
    EXPECT_EQ(world.Count("viewer death worm worm"), 1);
}

TEST(WormHead, EatingALivingHeadReportsEatenThenDeathAndADeadOneOnlyEaten)
{
    WormWorld world;
    WormHead& living = world.AddWorm("living", Middle, Middle, Zero, false);
    WormHead& dead = world.AddWorm("dead", Middle, ZloatFromInt(1000), Zero, false);
    Swallow(*dead.GetBody().GetSegments()[1]);
    world.Run(1);
    // Drops the events of the second worm's death, so the list below holds just what the two calls
    // cause.
    world.log.clear();
    Swallow(living);
    Swallow(dead);
    std::vector<std::string> events;
    // rfind with position 0 matches at the start of the line only, so this keeps eaten and death
    // events and skips other log lines.
    for (const std::string& line : world.log)
        if (line.rfind("viewer eaten", 0) == 0 || line.rfind("viewer death", 0) == 0)
            events.push_back(line);
    EXPECT_EQ(events, (std::vector<std::string>{"viewer eaten living living", "viewer death living living",
                                                "viewer eaten dead dead"}));
    EXPECT_FALSE(living.IsNeckIntact());
}

TEST(WormHead, SegmentsOutliveARemovedHeadAsLooseFood)
{
    WormWorld world;
    WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, false);
    std::vector<WormSegment*> segments = head.GetBody().GetSegments();
    world.engine.RemoveObject(&head);
    world.Run(2);
    ASSERT_TRUE(world.ObjectsOf(BLACKWORMHEAD).empty());
    Corvane::ptr<Corvane::MemoryStream> stream(new Corvane::MemoryStream);
    Corvane::StreamWriter writer(stream);
    for (WormSegment* segment : segments)
    {
        EXPECT_FALSE(segment->IsAttached());
        EXPECT_EQ(segment->GetHead(), nullptr);
        // Writing the state must work with no head to refer to, since a loose segment can still be
        // saved.
        segment->WriteState(writer);
    }
    EXPECT_GT(writer.GetWrittenCount(), 0u);
}

TEST(WormHead, ControllerFollowsThePlayerAtTheNextTick)
{
    WormWorld world;
    WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, false);
    EXPECT_NE(head.GetComputerController(), nullptr);
    EXPECT_EQ(head.GetPlayerController(), nullptr);
    world.engine.AttachPlayer(&head);
    // The flag changes at once, but the controller is swapped at the next tick.
    EXPECT_TRUE(head.HasFlag(FlagPlayerDriven));
    // Until the next tick neither kind answers: the computer's controller is on its way out.
    EXPECT_EQ(head.GetComputerController(), nullptr);
    EXPECT_EQ(head.GetPlayerController(), nullptr);
    world.Run(1);
    WormControllerPlayer* first = head.GetPlayerController();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(head.GetComputerController(), nullptr);
    // Detaching and attaching again between two ticks must not bring the old controller back, even
    // though the same worm ends up with the player.
    world.engine.AttachPlayer(nullptr);
    world.engine.AttachPlayer(&head);
    world.Run(1);
    ASSERT_NE(head.GetPlayerController(), nullptr);
    EXPECT_NE(head.GetPlayerController(), first) << "each attach gives a new controller";
    world.engine.AttachPlayer(nullptr);
    EXPECT_FALSE(head.HasFlag(FlagPlayerDriven));
    // The player's controller stops answering at once, while the computer's returns only with the
    // next tick.
    EXPECT_EQ(head.GetPlayerController(), nullptr);
    world.Run(1);
    EXPECT_NE(head.GetComputerController(), nullptr);
}

// A level script that moves the player to another worm while the first worm's controller
// is still sending its "sharp_turn".
TEST(WormHead, PlayerMovedAwayDuringAControllerCallKeepsThatControllerAlive)
{
    WormWorld world;
    WormHead& first = world.AddWorm("first", Middle, Middle, Zero, true);
    WormHead& second = world.AddWorm("second", Middle, ZloatFromInt(1000), Zero, false);
    // Runs inside the controller's own call, so the engine changes the player while that
    // controller is still on the stack.
    world.script->onWatchEvent = [&](const std::string& event)
    {
        if (event == "sharp_turn")
            world.engine.AttachPlayer(&second);
    };
    first.SetPendingInput(2, true);
    world.Run(1);
    first.SetPendingInput(1, true);
    world.Run(1);
    EXPECT_EQ(world.Count("viewer sharp_turn first first"), 1);
    // The input set by the old controller stays on the head after the swap.
    EXPECT_TRUE(first.GetInput1());
    EXPECT_FALSE(first.IsFreeTurnMode());
    EXPECT_FALSE(first.HasFlag(FlagPlayerDriven));
    EXPECT_NE(first.GetComputerController(), nullptr);
    EXPECT_NE(second.GetPlayerController(), nullptr);
    EXPECT_EQ(world.engine.GetPlayerCreature(), &second);
}

TEST(WormHead, SceneStateIsPinned)
{
    for (int run = 0; run < 2; ++run)
    {
        WormWorld world;
        WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, true);
        head.SetPendingInput(3, true);
        world.Run(40);
        float afterRight = std::bit_cast<float>(head.GetDirection().Bits());
        head.SetPendingInput(3, false);
        head.SetPendingInput(2, true);
        world.Run(40);
        float afterLeft = std::bit_cast<float>(head.GetDirection().Bits());
        EXPECT_NE(afterRight, 0.0f) << "the right turn turned the head";
        // Works whichever sign a right turn has: going from 0.5 back to 0.1 gives -0.4 * 0.5 =
        // -0.2, which is below zero.
        EXPECT_LT((afterLeft - afterRight) * afterRight, 0.0f) << "the left turn turns it back the other way";
        EXPECT_GT(std::hypot(std::bit_cast<float>(head.GetX().Bits()) - 2000.0f,
                             std::bit_cast<float>(head.GetY().Bits()) - 2000.0f), 10.0f)
            << "the head moved on";
        // The checks above say what went wrong in plain terms; the hash also catches small
        // differences they would let through, and both runs must match it.
        EXPECT_STATE_HASH(world.engine, 0x5236C71B);
    }
}

} // namespace Vermora::Game::Testing
