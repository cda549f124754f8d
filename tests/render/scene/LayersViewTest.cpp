/*
 * Checks how the layers view sorts the world's objects into numbered drawing layers, without
 * drawing anything. Objects are made in the engine, a tick files them in the map's cells, and
 * Gather lists the views found in the visible cells; without the tick a new object would not be
 * found. LayersOf then reads back where an object was listed. The remaining tests cover the order
 * within a layer and the exceptions for an unknown view and a misplaced layer.
 */
#include "common/Exception.h"
#include "game/Box.h"
#include "game/objects/devices/Display.h"
#include "game/objects/devices/DisplayStand.h"
#include "game/objects/devices/Lamp.h"
#include "render/scene/LayersView.h"
#include "render/scene/ObjectView.h"
#include "render/scene/SceneRenderer.h"
#include "tests/game/support/EngineFixture.h"
#include "tests/render/scene/support/SceneViewer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace Vermora::Render
{
namespace
{
using Game::Testing::Z;

class LayersViewTest : public ::testing::Test, public Game::Testing::EngineFixture
{
protected:
    // The viewer is set before a test makes objects, so that they get their views from the scene's
    // factory.
    LayersViewTest() { engine.SetViewer(&sceneViewer); }

    Game::Object* Make(Game::ObjectKind kind, int32_t x, int32_t y)
    {
        return Game::Testing::MakeObject(engine, Game::ObjectParams(kind, Z(x), Z(y), Z(1), Z(0), Z(0)));
    }

    // Files the new objects in the grids.
    void File() { engine.Tick(Game::Testing::Bits(0x3C23D70A)); }

    LayersView& Gathered()
    {
        LayersView& layers = scene.GetLayersView();
        // Calling this again is expected to start the lists afresh: the anchored devices are
        // gathered twice and must still be listed once per layer.
        layers.SetCellRange(&engine.GetBox()->front, 0, 0, 19, 15);
        layers.Gather();
        return layers;
    }

    // The drawing layers listing the object, each as often as it is listed there.
    std::multiset<int32_t> LayersOf(const Game::Object& object)
    {
        // A multiset keeps repeats, so an object listed twice in layer 4 gives 4, 4, 6 and fails
        // against 4, 6.
        std::multiset<int32_t> found;
        LayersView& layers = scene.GetLayersView();
        for (int32_t index = 0; index < LayersView::LayerCount; ++index)
            for (ObjectView* view : layers.GetLayer(index).views)
                if (&view->GetObject() == &object)
                    found.insert(index);
        return found;
    }

    // No drawing engine is given, as gathering and sorting need only the world.
    SceneRenderer scene{nullptr, &engine};
    Testing::SceneViewer sceneViewer{scene.GetViewFactory()};
};

TEST_F(LayersViewTest, EachKindLandsInItsDrawingLayers)
{
    // The objects stand well apart and all within the cells that Gathered puts in view.
    Game::Object* aphid = Make(Game::GREENAPHID, 300, 300);
    Game::Object* berry = Make(Game::BERRY, 500, 300);
    Game::Object* fly = Make(Game::FLY, 700, 300);
    Game::Object* pane = Make(Game::VENTIPANE, 300, 700);
    Game::Object* feeder = Make(Game::REDAPHIDFEEDER, 700, 700);
    Game::Object* blob = Make(Game::BLOB, 1100, 700);
    File();
    Gathered();
    EXPECT_EQ(LayersOf(*aphid), (std::multiset<int32_t>{4, 6}));
    EXPECT_EQ(LayersOf(*berry), (std::multiset<int32_t>{6}));
    EXPECT_EQ(LayersOf(*fly), (std::multiset<int32_t>{4, 6}));
    EXPECT_EQ(LayersOf(*pane), (std::multiset<int32_t>{0}));
    EXPECT_EQ(LayersOf(*feeder), (std::multiset<int32_t>{3, 17}));
    EXPECT_EQ(LayersOf(*blob), (std::multiset<int32_t>{16}));
}

TEST_F(LayersViewTest, AnchoredDevicesAreListedOncePerLayerWhicheverPartIsMetFirst)
{
    auto* lamp = static_cast<Game::Lamp*>(Make(Game::LAMP, 400, 400));
    auto* display = static_cast<Game::Display*>(Make(Game::DISPLAY, 1200, 1000));
    File();
    for (bool reversed : {false, true})
    {
        // Turning round the list in each cell makes the parts of a device turn up in the opposite
        // order, so the result cannot hang on which one is met first.
        if (reversed)
            for (Game::MapCell& cell : engine.GetBox()->front.cells)
                std::reverse(cell.displayObjects.begin(), cell.displayObjects.end());
        Gathered();
        SCOPED_TRACE(reversed ? "cells reversed" : "cells in filing order");
        EXPECT_EQ(LayersOf(*lamp), (std::multiset<int32_t>{3, 18, 21}));
        ASSERT_NE(lamp->GetLight(), nullptr);
        EXPECT_EQ(LayersOf(*lamp->GetLight()), (std::multiset<int32_t>{20}));
        EXPECT_EQ(LayersOf(*display), (std::multiset<int32_t>{19}));
        for (Game::DisplayStand* stand : {display->GetStandA(), display->GetStandB()})
        {
            // A display may lack a stand, and a missing one is skipped.
            if (stand)
            {
                EXPECT_EQ(LayersOf(*stand), (std::multiset<int32_t>{3, 18, 21}));
            }
        }
    }
}

TEST_F(LayersViewTest, OnlyVisibleCellsAreGathered)
{
    Game::Object* near = Make(Game::GREENAPHID, 100, 100);
    Game::Object* far = Make(Game::GREENAPHID, 2000, 1600);
    File();
    LayersView& layers = scene.GetLayersView();
    // The range may end within a cell. It takes in the first aphid's place near the corner and
    // ends well before the second's.
    layers.SetCellRange(&engine.GetBox()->front, 0, 0, 3.5f, 3.5f);
    layers.Gather();
    EXPECT_EQ(LayersOf(*near), (std::multiset<int32_t>{4, 6}));
    EXPECT_TRUE(LayersOf(*far).empty());
}

TEST_F(LayersViewTest, SortRulesOrderTheLists)
{
    // Made in the reverse of the expected order, so that the order of creation cannot pass for
    // sorting.
    Game::Object* lower = Make(Game::GREENAPHID, 300, 900);
    Game::Object* upper = Make(Game::GREENAPHID, 500, 300);
    Game::Object* berry = Make(Game::BERRY, 400, 100);
    File();
    LayersView& layers = Gathered();
    layers.Sort();
    // Layer 6 is used because aphids and berries are both listed there, which lets one list show
    // both rules.
    const std::vector<ObjectView*>& six = layers.GetLayer(6).views;
    ASSERT_EQ(six.size(), 3u);
    EXPECT_EQ(&six[0]->GetObject(), berry) << "lower kinds first";
    EXPECT_EQ(&six[1]->GetObject(), upper) << "then lower y";
    EXPECT_EQ(&six[2]->GetObject(), lower);
}

// A view type of the test's own, which the layers view has no place for.
class SpyView : public ObjectView
{
public:
    using ObjectView::ObjectView;
    void Draw(int32_t) override {}
};

TEST_F(LayersViewTest, AViewOfAnUnexpectedKindEndsTheFrame)
{
    Game::Testing::ProbeObject& probe = Add("probe", Z(300), Z(300));
    // The probe gets its view before the tick, so it is already in place when the cells are
    // gathered.
    probe.view = new SpyView(probe, scene.GetContext());
    File();
    // Caught by hand instead of with EXPECT_THROW so that the message can be compared; FAIL ends
    // the test if nothing is thrown.
    try
    {
        Gathered();
        FAIL() << "no exception";
    }
    catch (const Common::Exception& error)
    {
        EXPECT_STREQ(error.what(), "Unknown object drawing");
    }
}

TEST_F(LayersViewTest, LayersMustBeAddedInIndexOrder)
{
    try
    {
        // The renderer has already made its layers, which go past 3, so this index is not the next
        // one and must be refused.
        scene.GetLayersView().AddLayer(3, nullptr, false);
        FAIL() << "no exception";
    }
    catch (const Common::Exception& error)
    {
        EXPECT_STREQ(error.what(), "Wrong drawing layer creation order");
    }
}
} // namespace
} // namespace Vermora::Render
