/*
 * Checks that the factory gives an object the view class meant for its kind, or none, and tests
 * two small helpers of the views. In the first test the views come about indirectly: the fixture
 * registers a viewer with the game engine, and an object made there arrives with its view already
 * attached. The second test calls the factory itself. The helper tests need no engine and compare
 * plain return values.
 */
#include "render/scene/ObjectView.h"
#include "render/scene/SceneRenderer.h"
#include "render/scene/views/CreatureViews.h"
#include "render/scene/views/DecalViews.h"
#include "render/scene/views/DeviceViews.h"
#include "render/scene/views/WormViews.h"
#include "tests/game/support/EngineFixture.h"
#include "tests/render/scene/support/SceneViewer.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>

namespace Vermora::Render
{
namespace
{
using Game::Testing::Z;

class ObjectViewFactoryTest : public ::testing::Test, public Game::Testing::EngineFixture
{
protected:
    // The viewer must be in place before the first object is made, since the test expects the view
    // to be there as soon as the object is returned.
    ObjectViewFactoryTest() { engine.SetViewer(&sceneViewer); }

    // The order of these members matters: the viewer takes the scene's view factory, so the scene
    // has to be built first and destroyed last. The engine belongs to a base class and exists
    // before both.
    SceneRenderer scene{nullptr, &engine};
    Testing::SceneViewer sceneViewer{scene.GetViewFactory()};
};

TEST_F(ObjectViewFactoryTest, EveryMadeKindGetsItsViewClass)
{
    // type_index wraps type_info so that it can be stored in the table and compared. A new kind
    // with its view class needs only a row here.
    const std::vector<std::pair<Game::ObjectKind, std::type_index>> table = {
        {Game::BLACKWORMHEAD, typeid(WormHeadView)}, {Game::GREENWORMHEAD, typeid(WormHeadView)},
        {Game::REDWORMHEAD, typeid(WormHeadView)},   {Game::BERRY, typeid(BerryView)},
        {Game::GREENAPHID, typeid(AphidView)},       {Game::REDAPHID, typeid(AphidView)},
        {Game::WHITEAPHID, typeid(AphidView)},       {Game::FLEA, typeid(FleaView)},
        {Game::FLY, typeid(FlyView)},                {Game::REDEGG, typeid(EggView)},
        {Game::GREENEGG, typeid(EggView)},           {Game::WHITEEGG, typeid(EggView)},
        {Game::GREENBUG, typeid(BugView)},           {Game::REDBUG, typeid(BugView)},
        {Game::FIREBUG, typeid(BugView)},            {Game::VENTIPANE, typeid(VentipaneView)},
        {Game::VENTIDUCT, typeid(VentiductView)},    {Game::REDBUGFEEDER, typeid(FeederView)},
        {Game::FLEAFEEDER, typeid(FeederView)},      {Game::TRIGGERFEEDER, typeid(TriggerFeederView)},
        {Game::LAMP, typeid(LampView)},              {Game::DISPLAY, typeid(DisplayView)},
        {Game::TREE, typeid(TreeView)},              {Game::BLOB, typeid(BlobView)},
        {Game::SPRAYER, typeid(SprayerView)},        {Game::FLOORREEL, typeid(FloorReelView)},
        {Game::FLOORTUBE, typeid(FloorTubeView)},    {Game::FLOORHUMIDIFIER, typeid(FloorHumidifierView)},
        {Game::RAMPLAMP, typeid(RampLampView)},      {Game::HUMIDIFIER, typeid(HumidifierView)},
        {Game::LARVAHEAD, typeid(LarvaPartView)},
    };
    for (const auto& [kind, type] : table)
    {
        // Kinds made only by the level builder or by their owners are covered by the level tests.
        if (!engine.GetFactory().GetObjectCreator(kind))
            continue;
        // The assertion on the view comes before it is dereferenced; it ends the whole test, so
        // later kinds are then not tried.
        Game::Object* object =
            Game::Testing::MakeObject(engine, Game::ObjectParams(kind, Z(600), Z(600), Z(1), Z(0), Z(0)));
        ASSERT_NE(object->view, nullptr) << Game::ObjectKindName(kind);
        // typeid gives the class of the actual object only for a reference to a polymorphic type;
        // applied to the pointer it would give the pointer's own static type.
        const Game::IObjectView& view = *object->view;
        EXPECT_EQ(std::type_index(typeid(view)), type) << Game::ObjectKindName(kind);
    }
}

TEST_F(ObjectViewFactoryTest, KindsWithoutAViewGetNone)
{
    // No draw engine is needed, as nothing is drawn and the factory is only asked for a view.
    SceneViewContext context(nullptr);
    ObjectViewFactory factory(context);
    for (Game::ObjectKind kind : {Game::NOTHING, Game::TERRAINTILE, Game::BAIT, Game::FEEDERSTAND, Game::ANCHOR,
                                  Game::SPRAYERBASE})
    {
        Game::Testing::ProbeObject& probe = Add("probe", Z(100), Z(100), Z(5), kind);
        EXPECT_EQ(factory.CreateObjectView(probe), nullptr) << Game::ObjectKindName(kind);
    }
}

TEST(BloodColourTest, RedBloodChangesOnlyIndexZero)
{
    // The flag matters for index 0 alone. Indices 4 and 6 must give the same values under both
    // settings, and an index outside the palette, such as 99, falls back to index 0 and so follows
    // the flag again.
    const Graphics::Colour red = BloodColour(0, true), purple = BloodColour(0, false);
    EXPECT_FLOAT_EQ(red.r, 180.0f / 255.0f);
    EXPECT_FLOAT_EQ(purple.b, 181.0f / 255.0f);
    for (bool redBlood : {true, false})
    {
        const Graphics::Colour four = BloodColour(4, redBlood);
        EXPECT_FLOAT_EQ(four.r, 123.0f / 255.0f);
        EXPECT_FLOAT_EQ(four.b, 181.0f / 255.0f);
        EXPECT_FLOAT_EQ(BloodColour(6, redBlood).a, 80.0f / 255.0f);
        EXPECT_FLOAT_EQ(BloodColour(99, redBlood).r, BloodColour(0, redBlood).r);
    }
}

TEST(PositiveModuloTest, NegativeValuesWrapIntoTheDivisor)
{
    // The result takes the divisor's range, unlike std::fmod, which would give -10 here: -10 + 64
    // = 54. A divisor of 0 gives 0 instead of the NaN of a plain remainder.
    EXPECT_FLOAT_EQ(PositiveModulo(-10.0f, 64.0f), 54.0f);
    EXPECT_FLOAT_EQ(PositiveModulo(70.0f, 64.0f), 6.0f);
    EXPECT_FLOAT_EQ(PositiveModulo(5.0f, 0.0f), 0.0f);
}
} // namespace
} // namespace Vermora::Render
