/*
 * Checks the debug overlays by comparing rendered frames of a level, and the circles around a
 * worm's head by recomputing them from the head's own values. The frame tests take a picture
 * without the overlay and one with it and count the pixels that changed. Fonts and Switches are
 * globals, so the fixture sets them up and puts them back for whatever test runs next.
 */
#include "DrawEngine/SpriteRegistry.h"
#include "game/GameEngine.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormJaws.h"
#include "render/FontSet.h"
#include "render/PresentationSwitches.h"
#include "render/WorldFloat.h"
#include "render/scene/WormHeadReach.h"
#include "tests/game/support/EngineFixture.h"
#include "tests/render/scene/support/MesaScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace Vermora::Render::Testing
{
namespace
{
class DebugViewTest : public ::testing::Test, protected MesaScene
{
protected:
    DebugViewTest()
    {
        Fonts.SmallFont =
            mesa.engine->registry->LoadFont(nullptr, "Fonts/eng/DejaVu_16.fnt", "Fonts/eng/DejaVu_16.png");
    }

    // Runs even when an assertion ended the test early, so no switch stays on and no font id
    // outlives the engine that loaded it.
    ~DebugViewTest() override
    {
        Fonts.SmallFont = -1;
        for (bool& on : Switches.debug)
            on = false;
    }

    // Counts pixels, not bytes: each step of four compares three colour bytes and leaves out the
    // fourth. Both frames must have the same size.
    static int32_t Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
    {
        int32_t count = 0;
        for (size_t i = 0; i < a.size(); i += 4)
            count += std::memcmp(&a[i], &b[i], 3) != 0 ? 1 : 0;
        return count;
    }
};

TEST_F(DebugViewTest, EachSwitchDrawsItsOverlayOverALevel)
{
    Load("level2");
    const std::vector<uint8_t> plain = Frame();
    for (int32_t flag = 3; flag <= 9; ++flag)
    {
        Switches.debug[flag] = true;
        const std::vector<uint8_t> shown = Frame();
        // Switched off before the check, so each overlay is compared with the plain frame on its
        // own.
        Switches.debug[flag] = false;
        EXPECT_GT(Differing(plain, shown), 50) << "switch " << flag;
    }
    for (bool& on : Switches.debug)
        on = true;
    WritePng("debug-views", Frame());
}

TEST_F(DebugViewTest, TheEditorShowsTheWormsRoutesWhateverTheSwitches)
{
    Load("level2");
    Game::GameEngine& world = player->Engine();
    world.SetEditing(true);
    // Taken with editing already on, so whatever else the editor changes is in both frames and the
    // difference comes from the route alone.
    const std::vector<uint8_t> without = Frame();
    auto& head = static_cast<Game::WormHead&>(*world.GetPlayerCreature());
    const Game::WorldPoint start{head.GetX(), head.GetY()};
    // Three points forming a right angle at the head: the head itself, 200 units along x and 150
    // units along y.
    head.GetRoute() = {start, {start.x + Game::Testing::Z(200), start.y}, {start.x, start.y + Game::Testing::Z(150)}};
    const std::vector<uint8_t> with = Frame();
    world.SetEditing(false);
    EXPECT_GT(Differing(without, with), 100) << "three route points and their lines";
}

TEST(WormHeadReach, CirclesAreTheJawsAndTheProbesAheadOfTheHead)
{
    using namespace Game::Testing;
    for (const Game::ObjectKind kind : {Game::BLACKWORMHEAD, Game::GREENWORMHEAD, Game::REDWORMHEAD})
    {
        EngineFixture fixture;
        Game::ObjectParams params(kind, Z(1000), Z(900), Bits(0x3E800000), Bits(0x3F860A92), Z(1)); // heading 1.047
        auto* head = new Game::WormHead(params, &fixture.engine, false, false);
        fixture.engine.AdoptObject(head);
        // Three ticks of 1/60 s move the head on. The reach and the expected values are both read
        // afterwards, so they describe the same moment.
        for (int tick = 0; tick < 3; ++tick)
            fixture.engine.Tick(Z(1) / Z(60));
        const WormHeadReach reach = MeasureWormHeadReach(*head);
        const Game::WormJaws& jaws = head->GetJaws();
        const float x = ToFloat(head->GetX()), y = ToFloat(head->GetY()), size = ToFloat(head->GetSize());
        const float heading = ToFloat(head->GetDirection());
        struct Expected
        {
            WormHeadReach::Circle circle;
            float ahead, radius;
            const char* what;
        };
        // Each centre lies on the line of the heading, 100 units ahead for the jaws' three circles
        // and 70 for the probe, times the head's size. At heading 1.047 the cosine is about 0.5
        // and the sine about 0.866, so 100 units become 50 in x and 86.6 in y before the size is
        // applied.
        for (const Expected& e : {Expected{reach.search, 100, ToFloat(jaws.GetReach()), "search"},
                                  Expected{reach.snap, 100, ToFloat(jaws.GetBiteReach()), "snap"},
                                  Expected{reach.bite, 100, ToFloat(jaws.GetBiteRadius()), "bite"},
                                  Expected{reach.probe, 70, ToFloat(head->GetProbeRadius()), "probe"}})
        {
            EXPECT_GT(e.radius, 0) << e.what << " of kind " << kind;
            EXPECT_FLOAT_EQ(e.circle.radius, e.radius) << e.what << " of kind " << kind;
            EXPECT_NEAR(e.circle.x, x + std::cos(heading) * e.ahead * size, 0.01f) << e.what << " of kind " << kind;
            EXPECT_NEAR(e.circle.y, y + std::sin(heading) * e.ahead * size, 0.01f) << e.what << " of kind " << kind;
        }
        // Half of the scaled base size, to be compared with a radius.
        const float bounds = ToFloat(head->GetBoundsBaseSize()) * size / 2;
        EXPECT_GT(reach.search.radius, bounds) << "the jaws look further than the head reaches, kind " << kind;
        EXPECT_LT(reach.snap.radius, reach.search.radius) << kind;
    }
}

} // namespace
} // namespace Vermora::Render::Testing
