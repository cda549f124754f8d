#include "DrawEngine/SpriteRegistry.h"
#include "game/GameEngine.h"
#include "game/objects/worm/WormHead.h"
#include "render/FontSet.h"
#include "render/PresentationSwitches.h"
#include "tests/game/support/EngineFixture.h"
#include "tests/render/scene/support/MesaScene.h"

#include <gtest/gtest.h>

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

    ~DebugViewTest() override
    {
        Fonts.SmallFont = -1;
        for (bool& on : Switches.debug)
            on = false;
    }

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
    const std::vector<uint8_t> without = Frame();
    auto& head = static_cast<Game::WormHead&>(*world.GetPlayerCreature());
    const Game::WorldPoint start{head.GetX(), head.GetY()};
    head.GetRoute() = {start, {start.x + Game::Testing::Z(200), start.y}, {start.x, start.y + Game::Testing::Z(150)}};
    const std::vector<uint8_t> with = Frame();
    world.SetEditing(false);
    EXPECT_GT(Differing(without, with), 100) << "three route points and their lines";
}

} // namespace
} // namespace Vermora::Render::Testing
