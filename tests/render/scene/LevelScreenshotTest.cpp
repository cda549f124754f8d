/*
 * Plays a level under an idle pilot on the Mesa scene, draws it to pixels and judges the result by
 * comparing pairs of frames. Two frames of a pair are drawn with no tick between them and differ
 * in one thing, such as object drawing, the back layer or the ramp, so a changed pixel can be put
 * down to that one thing. A test starts the level and plays at least one tick before it places the
 * camera and draws. The last test reads no pixels; it calls the views directly and watches two
 * batcher parameters. Object drawing is switched through a global, which the fixture turns back on
 * when it is destroyed.
 */
#include "DrawEngine/Drawing.h"
#include "DrawEngine/SpriteBatcher.h"
#include "game/Box.h"
#include "game/level/Ramp.h"
#include "game/Viewport.h"
#include "game/editor/BoxEditor.h"
#include "render/scene/ObjectView.h"
#include "render/PresentationSwitches.h"
#include "render/scene/TerrainView.h"
#include "render/WorldFloat.h"
#include "tests/render/scene/support/MesaScene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace Vermora::Render
{
namespace
{
// The kinds whose drawing must show at their place: worms, creatures and devices.
const std::set<Game::ObjectKind> CheckedKinds = {
    Game::BLACKWORMHEAD, Game::GREENWORMHEAD, Game::REDWORMHEAD, Game::WORMSEGMENT, Game::GREENAPHID,
    Game::REDAPHID,      Game::WHITEAPHID,    Game::FLEA,        Game::FLY,         Game::GREENBUG,
    Game::REDBUG,        Game::FIREBUG,       Game::BERRY,       Game::REDBUGFEEDER, Game::GREENBUGFEEDER,
    Game::GREENAPHIDFEEDER, Game::REDAPHIDFEEDER, Game::WHITEAPHIDFEEDER, Game::FLEAFEEDER, Game::LAMP,
    Game::TREE,          Game::BLOB,          Game::REDEGG,      Game::GREENEGG,    Game::WHITEEGG};

// Each level of the data set drawn on Mesa at its start and after ten seconds of play.
class LevelScreenshotTest : public ::testing::TestWithParam<std::string>, protected Testing::MesaScene
{
protected:
    // Frame leaves the global switch as its last call set it, and the ramp test ends with objects
    // off. Without this reset, later tests in the same process would draw no objects.
    ~LevelScreenshotTest() override { Switches.objectDrawing = true; }

    // Returns the picture as rows of Width pixels with four bytes a pixel, so pixel (x, y) starts
    // at byte (y * Width + x) * 4. The switch keeps the value given here after the call returns.
    std::vector<uint8_t> Frame(bool objects, bool backLayer = true)
    {
        Switches.objectDrawing = objects;
        {
            // As the game's frames draw it: the canvases are filled before the scene is begun.
            scene->PrepareLayers(backLayer, true);
            // The inner block ends the scene drawing before ReadScene runs, so the pixels are read
            // from a finished frame.
            Graphics::SceneDrawing frame(*mesa.engine);
            // The back layer has to go first: the front layer is painted over it and leaves it
            // visible only through its holes.
            if (backLayer)
                scene->DrawBackLayer(true);
            scene->DrawFrontLayer(false);
        }
        return ReadScene();
    }

    // Draws the level and checks that every checked object on screen changes pixels near its place.
    void CheckFrame(const std::string& name)
    {
        // The camera is centred once and no tick is played between the two frames, so camera and
        // objects stand still and only the drawing of the objects can change a pixel.
        Game::GameEngine& world = player->Engine();
        world.GetViewport().CenterOnPlayer(0);
        const std::vector<uint8_t> empty = Frame(false);
        const std::vector<uint8_t> shown = Frame(true);
        WritePng("scene-" + name, shown);
        // The terrain fills the view (the camera never leaves the level): hardly a black pixel without objects.
        int32_t dark = 0;
        // A pixel counts as dark when its three colour bytes add up to less than 24: 7 + 8 + 8 =
        // 23 counts, 8 + 8 + 8 = 24 does not. The fourth byte is left out.
        for (size_t at = 0; at < empty.size(); at += 4)
            dark += empty[at] + empty[at + 1] + empty[at + 2] < 24 ? 1 : 0;
        // Up to a twentieth of the view, five percent, may be dark before the terrain is held to
        // be missing.
        EXPECT_LT(dark, Width * Height / 20) << name << ": the terrain does not cover the view";
        const SceneViewContext& context = scene->GetContext();
        int32_t checked = 0;
        for (Game::Object* object : world.GetBox()->front.objects)
        {
            if (!CheckedKinds.count(object->GetKind()))
                continue;
            // World positions go through the same context the scene draws with, so x and y are
            // output pixels that can index the two frames directly.
            const float x = context.ScreenX(ToFloat(object->GetX())), y = context.ScreenY(ToFloat(object->GetY()));
            // Half the displayed side in pixels, and at least 4 so that tiny objects still get an
            // area to search. A base size of 64 at size 0.5 and zoom 1 gives 16; a base size of 10
            // gives 2.5, which is raised to 4.
            const float reach =
                std::max(4.0f, 0.5f * context.zoom * ToFloat(object->GetDisplayBaseSize()) * ToFloat(object->GetSize()));
            // An object whose square crosses the view's edge is left out. This also keeps the
            // pixel loops below inside the frame buffers, as they do no bounds check of their own.
            if (x - reach < 0 || y - reach < 0 || x + reach >= Width || y + reach >= Height)
                continue;
            // One differing pixel is enough, and both loops stop at it. All four bytes are
            // compared here, so a change in alpha alone counts too.
            bool differs = false;
            for (int32_t py = int32_t(y - reach); py <= int32_t(y + reach) && !differs; ++py)
                for (int32_t px = int32_t(x - reach); px <= int32_t(x + reach) && !differs; ++px)
                    differs = std::memcmp(&empty[size_t((py * Width + px) * 4)], &shown[size_t((py * Width + px) * 4)], 4) != 0;
            EXPECT_TRUE(differs) << name << ": nothing drawn near " << Game::ObjectKindName(object->GetKind()) << " "
                                 << object->GetName() << " at (" << x << ", " << y << ")";
            ++checked;
        }
        const Game::Box& box = *world.GetBox();
        // The view is centred on the player, so with a player present at least one checked object
        // must lie fully on screen. A level without a player object may show none, and then the
        // count is only printed.
        if (box.player1 && box.player1->object)
        {
            EXPECT_GT(checked, 0) << name << ": no worm, creature or device on screen";
        }
        std::printf("%s: %d objects checked on screen, player %s\n", name.c_str(), checked,
                    box.player1 && box.player1->object ? "present" : "absent");
    }
};

TEST_P(LevelScreenshotTest, ShowsTheWorldAtTheStartAndAfterTenSeconds)
{
    // With the single tick before the first check, the 499 further ticks make 500, which is ten
    // seconds at 50 ticks a second.
    Start(GetParam());
    // The first tick files the level's objects in the grids.
    player->Play(Game::Testing::IdlePilot(), 1);
    CheckFrame(GetParam() + "-start");
    player->Play(Game::Testing::IdlePilot(), 499);
    CheckFrame(GetParam() + "-10s");
}

// The back layer goes first and shows only inside the window of the front terrain's see-through cells; the
// camera is the front one again afterwards.
TEST_P(LevelScreenshotTest, BackLayerShowsOnlyThroughTheFrontTerrainsHoles)
{
    Start(GetParam());
    player->Play(Game::Testing::IdlePilot(), 1);
    Game::Viewport& viewport = player->Engine().GetViewport();
    viewport.CenterOnPlayer(0);
    // The camera is noted before any drawing. It is compared exactly further down, since drawing
    // the back layer has to put back the very same values, not close ones.
    const float left = viewport.GetLeft(), top = viewport.GetTop(), zoom = viewport.GetZoom();
    const std::vector<uint8_t> front = Frame(true, false);
    const std::vector<uint8_t> both = Frame(true, true);
    {
        // Draws the back layer alone, for the picture written below. No front layer follows it, so
        // the camera checks after this block show that DrawBackLayer itself restores the camera.
        Graphics::SceneDrawing frame(*mesa.engine);
        scene->DrawBackLayer(false);
    }
    WritePng("scene-" + GetParam() + "-back", ReadScene());
    EXPECT_EQ(viewport.GetLeft(), left);
    EXPECT_EQ(viewport.GetTop(), top);
    EXPECT_EQ(viewport.GetZoom(), zoom);
    EXPECT_EQ(viewport.GetWidth(), float(Width));
    EXPECT_EQ(viewport.GetHeight(), float(Height));

    // A separate terrain view over the same box and viewport, used only to ask for the bounds of
    // the see-through cells; it draws nothing here.
    TerrainView terrain(*tiles, *mesa.engine, viewport);
    terrain.SetBox(player->Engine().GetBox());
    Graphics::Rect window;
    const bool holes = terrain.GetTransparentBounds(window);
    // Turns the window from world units into output pixels and widens it by 2 pixels a side for
    // rounding at the edges. With left 100, zoom 2 and a window starting at 150, x0 is (150 - 100)
    // * 2 - 2 = 98. Without holes the window values are not used and all four bounds are 0.
    const float x0 = holes ? (window.left - left) * zoom - 2 : 0, x1 = holes ? (window.right - left) * zoom + 2 : 0;
    const float y0 = holes ? (window.top - top) * zoom - 2 : 0, y1 = holes ? (window.bottom - top) * zoom + 2 : 0;
    int32_t outside = 0, inside = 0;
    for (int32_t y = 0; y < Height; ++y)
        for (int32_t x = 0; x < Width; ++x)
        {
            const size_t at = size_t((y * Width + x) * 4);
            // Only the three colour bytes are compared; a difference in alpha alone is not a
            // visible back layer.
            if (std::memcmp(&front[at], &both[at], 3) == 0)
                continue;
            const bool inWindow = float(x) >= x0 && float(x) <= x1 && float(y) >= y0 && float(y) <= y1;
            ++(inWindow ? inside : outside);
        }
    EXPECT_EQ(outside, 0) << GetParam() << ": the back layer shows outside the front terrain's holes";
    // With all bounds at 0 the pixel (0, 0) still counts as inside, so the check on outside alone
    // would miss a change there.
    if (!holes)
    {
        EXPECT_EQ(inside, 0) << GetParam();
    }
    std::printf("%s: see-through window %s, %d pixels of the back layer shown\n", GetParam().c_str(),
                holes ? "present" : "absent", inside);
}

// At the level's top-left corner the raised ramp frames the level: its rails run unbroken from the corner to
// the view's right and bottom edges, and the view's middle shows the terrain as without the ramp.
TEST_P(LevelScreenshotTest, RampFramesTheLevelAtItsCorner)
{
    Start(GetParam());
    player->Play(Game::Testing::IdlePilot(), 1);
    Game::Viewport& viewport = player->Engine().GetViewport();
    // Puts the level's corner into the view's corner, so that both rails can be followed from near
    // pixel 0 to the far edge.
    viewport.PlaceAt(0, 0, 0.85f);
    viewport.Update(0);
    // Objects and back layer stay off so that they cannot hide the ramp or add differences. The
    // framed picture must be taken first, because clearing the ramp below cannot be undone within
    // this test.
    const std::vector<uint8_t> framed = Frame(false, false);
    WritePng("scene-" + GetParam() + "-corner", framed);
    Game::Ramp& ramp = *player->Engine().GetBoxEditor().GetRamp();
    ramp.Clear();
    const std::vector<uint8_t> bare = Frame(false, false);
    auto differs = [&](int32_t x, int32_t y) {
        return std::memcmp(&framed[size_t((y * Width + x) * 4)], &bare[size_t((y * Width + x) * 4)], 3) != 0;
    };
    // Along the top half's columns and the left half's rows: where the ramp shows, from its first to its last.
    struct Run
    {
        // A first of -1 means that nothing was found; gaps counts the breaks between stretches,
        // not the positions missing in them.
        int32_t first = -1, last = -1, gaps = 0;
    };
    // Walks along one side and calls a position covered when any pixel across the given depth
    // shows the ramp. Covered positions 3, 4, 7 and 8 give first 3, last 8 and one gap, although
    // two positions are missing.
    auto run = [](int32_t length, int32_t depth, const std::function<bool(int32_t, int32_t)>& shown) {
        Run found;
        for (int32_t along = 0; along < length; ++along)
        {
            bool any = false;
            for (int32_t across = 0; across < depth && !any; ++across)
                any = shown(along, across);
            if (!any)
                continue;
            if (found.first < 0)
                found.first = along;
            else if (along != found.last + 1)
                ++found.gaps;
            found.last = along;
        }
        return found;
    };
    const Run top = run(Width, Height / 2, [&](int32_t x, int32_t y) { return differs(x, y); });
    // The left rail runs down the view, so here the position along the side is y and the one
    // across it is x; the lambda swaps them back for differs.
    const Run left = run(Height, Width / 2, [&](int32_t y, int32_t x) { return differs(x, y); });
    for (const auto& [side, found, length] : {std::tuple{"top", top, Width}, std::tuple{"left", left, Height}})
    {
        // The lower bound is needed because the -1 of an empty run would pass the upper one.
        EXPECT_TRUE(found.first >= 0 && found.first < length / 2) << GetParam() << ": the " << side << " rail starts at "
                                                                  << found.first;
        EXPECT_EQ(found.last, length - 1) << GetParam() << ": the " << side << " rail stops short of the view's edge";
        EXPECT_EQ(found.gaps, 0) << GetParam() << ": the " << side << " rail is broken";
    }
    // Counts changed pixels in the 80 x 80 square at the view's centre; each true adds 1, and none
    // of the 6400 may change.
    int32_t middle = 0;
    for (int32_t y = Height / 2 - 40; y < Height / 2 + 40; ++y)
        for (int32_t x = Width / 2 - 40; x < Width / 2 + 40; ++x)
            middle += differs(x, y);
    EXPECT_EQ(middle, 0) << GetParam() << ": the ramp reaches into the middle of the view";
}

TEST_P(LevelScreenshotTest, EveryViewDrawsEveryLayerAndRestoresParametersBAndC)
{
    Start(GetParam());
    Game::GameEngine& world = player->Engine();
    player->Play(Game::Testing::IdlePilot(), 250);
    Graphics::SpriteBatcher& batcher = mesa.engine->GetBatcher();
    // The scene stays open over all the loops, so every view draws into the same batch.
    Graphics::SceneDrawing frame(*mesa.engine);
    std::set<Game::ObjectKind> kinds;
    for (const Game::Layer* layer : {&world.GetBox()->front, &world.GetBox()->back})
        for (Game::Object* object : layer->objects)
        {
            auto* view = static_cast<ObjectView*>(object->view);
            // Not every object needs a view, and those without one are passed over.
            if (!view)
                continue;
            kinds.insert(object->GetKind());
            view->Update();
            for (int32_t index = 0; index < LayersView::LayerCount; ++index)
            {
                // Both parameters are set afresh before each draw, so a value left changed is
                // reported for the view and layer that left it and does not spill into the next
                // check.
                batcher.parameterB = 1;
                batcher.parameterC = 0;
                view->Draw(index);
                EXPECT_EQ(batcher.parameterB, 1.0f) << Game::ObjectKindName(object->GetKind()) << " layer " << index;
                EXPECT_EQ(batcher.parameterC, 0.0f) << Game::ObjectKindName(object->GetKind()) << " layer " << index;
            }
        }
    std::printf("%s: %zu kinds drawn\n", GetParam().c_str(), kinds.size());
}

// The names serve both as the level to start and as part of the picture files' names, so a new
// entry needs to be usable as both.
INSTANTIATE_TEST_SUITE_P(DataSet, LevelScreenshotTest, ::testing::Values("demo", "level1", "level2", "level3"));
} // namespace
} // namespace Vermora::Render
