/*
 * Checks a display together with the parts it creates: one or two stands, an anchor at each corner
 * and one more per stand. All of them are objects in the engine's front layer, so the tests count
 * them there by type. The display also acts as a trigger zone that logs who enters and leaves, and
 * shows noise that draws random numbers while it is switched on. Most checks read the log or the
 * generator after running ticks.
 */
#include "game/objects/devices/Display.h"

#include "game/objects/devices/DisplayStand.h"
#include "tests/game/objects/DeviceScene.h"
#include "tests/game/support/StateHash.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

namespace
{

// The point (400, 300) is the top-left corner, not the centre, and the engine owns the returned
// display. The name is what the log lines are searched for.
Display& AddDisplay(DeviceScene& scene, zloat width, zloat height, bool oneStandOnly = false)
{
    ObjectParams params(DISPLAY, Z(400), Z(300), Z(1), Z(0), Z(0));
    params.name = "screen";
    auto* display = new Display(params, &scene.engine, width, height, false, oneStandOnly);
    scene.engine.AdoptObject(display);
    return *display;
}

} // namespace

TEST(Display, StandsFollowTheExtent)
{
    struct Case
    {
        int width;
        int height;
        bool oneStandOnly;
        size_t stands;
    };
    // A second stand appears once either side reaches 300, unless only one is allowed: 299 x 299
    // has one, 300 x 164 has two.
    const Case cases[] = {
        {299, 299, false, 1}, {300, 164, false, 2}, {164, 300, false, 2}, {300, 300, true, 1}, {50, 50, false, 1}};
    for (const Case& c : cases)
    {
        DeviceScene scene;
        Display& display = AddDisplay(scene, Z(c.width), Z(c.height), c.oneStandOnly);
        EXPECT_EQ(scene.Front(DISPLAYSTAND).size(), c.stands) << c.width << " x " << c.height;
        EXPECT_EQ(display.HasTwoStands(), c.stands == 2);
        // Each stand carries an anchor besides the display's four corners.
        EXPECT_EQ(scene.Front(ANCHOR).size(), 4 + c.stands);
        DisplayStand* a = display.GetStandA();
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->GetSide());
        // The stand is 67 beyond the right edge as it really is. An asked width of 50 is raised to
        // 164, which gives 400 + 164 + 67 = 631.
        EXPECT_EQ(a->GetX(), (Z(400) + display.GetWidth()) + Z(67));
        if (DisplayStand* b = display.GetStandB())
        {
            EXPECT_TRUE(b->GetSide());
            EXPECT_EQ(b->GetY(), Z(300) - Z(67));
        }
    }
}

TEST(Display, NarrowExtentIsRaisedAndTheCentreFollows)
{
    DeviceScene scene;
    Display& display = AddDisplay(scene, Z(50), Z(200));
    EXPECT_EQ(display.GetWidth(), Z(164));
    EXPECT_EQ(display.GetHeight(), Z(200));
    // The centre uses the raised width: 400 + 82 - 20.75 = 461.25. Vertically it is 300 + 100 +
    // 20.75 = 420.75, so the shift goes left and down.
    EXPECT_EQ(display.GetX(), (Z(400) + Z(82)) - Bits(0x41A60000)); // 41.5 / 2
    EXPECT_EQ(display.GetY(), (Z(300) + Z(100)) + Bits(0x41A60000));
    EXPECT_EQ(display.GetBoundsBaseSize(), Z(164) + Bits(0x42260000));
    EXPECT_EQ(display.GetSize(), Z(1));
    // A display's size is fixed at 1; its extent changes through Resize.
    display.SetSize(Z(3));
    EXPECT_EQ(display.GetSize(), Z(1));
}

TEST(Display, ShrinkingBelowTwoStandsRemovesStandBAndRemovalTakesAllParts)
{
    DeviceScene scene;
    Display& display = AddDisplay(scene, Z(400), Z(200));
    ASSERT_NE(display.GetStandB(), nullptr);
    // Resize takes the new bottom-right corner and not an extent. This one leaves 250 x 200, and
    // with both sides below 300 the second stand has to go.
    display.Resize(Z(400) + Z(250), Z(300) + Z(200));
    scene.Run(1);
    EXPECT_EQ(display.GetStandB(), nullptr);
    EXPECT_EQ(scene.Front(DISPLAYSTAND).size(), 1u);
    // Four corners and the one stand that is left.
    EXPECT_EQ(scene.Front(ANCHOR).size(), 5u);
    scene.engine.RemoveObject(&display);
    scene.Run(1);
    EXPECT_TRUE(scene.engine.GetBox()->front.objects.empty());
}

TEST(Display, TriggerZoneReportsEachEntryButTheZoneOnce)
{
    DeviceScene scene;
    AddDisplay(scene, Z(400), Z(300));
    ProbeObject& first = scene.Add("w1", Z(100), Z(100));
    ProbeObject& second = scene.Add("w2", Z(100), Z(100));
    ProbeObject& player = scene.Add("p", Z(100), Z(100));
    // Stands inside the zone from the start without a worm or player flag, so it must not cause an
    // event in any step.
    scene.Add("bystander", Z(500), Z(400));
    first.AddFlags(FlagWormHead);
    second.AddFlags(FlagWormHead);
    player.AddFlags(FlagPlayerDriven);
    struct Step
    {
        ProbeObject* mover;
        int x;
        int y;
        std::vector<std::string> events;
    };
    // The steps share one scene, so who is inside carries over. The plain triggered line comes
    // only when the empty zone gets its first visitor, and the plain released line only when the
    // last one leaves. The player enters while w2 is still inside and so adds just its own line.
    const Step steps[] = {
        {&first, 500, 400, {"viewer triggered_by screen w1", "viewer triggered screen screen"}},
        {&second, 600, 500, {"viewer triggered_by screen w2"}},
        {&first, 100, 100, {"viewer released_by screen w1"}},
        {&player, 450, 350, {"viewer triggered_by screen p"}},
        {&player, 1500, 100, {"viewer released_by screen p"}},
        {&second, 100, 1500, {"viewer released_by screen w2", "viewer released screen screen"}},
    };
    for (const Step& step : steps)
    {
        step.mover->Place(Z(step.x), Z(step.y));
        scene.engine.Refile(*step.mover);
        scene.log.clear();
        scene.Run(1);
        std::vector<std::string> events;
        for (const std::string& line : scene.log)
            if (line.find(" screen ") != std::string::npos && line.rfind("viewer", 0) == 0)
                events.push_back(line);
        EXPECT_EQ(events, step.events) << step.mover->GetName() << " to " << step.x << ", " << step.y;
    }
}

TEST(Display, SwitchedOffItWatchesNothingAndKeepsItsNoise)
{
    DeviceScene scene;
    Display& display = AddDisplay(scene, Z(400), Z(300));
    display.SetState(0);
    display.SetText("hello");
    ProbeObject& worm = scene.Add("w", Z(500), Z(400));
    worm.AddFlags(FlagWormHead);
    // Noise draws from this generator, so an unchanged copy shows that none was made in the 30
    // ticks.
    std::mt19937 before = scene.engine.GetRandom();
    scene.Run(30);
    EXPECT_EQ(scene.CountLog("viewer triggered"), 0);
    EXPECT_EQ(before, scene.engine.GetRandom());
    EXPECT_EQ(display.GetNoiseVariant(), 0);
    EXPECT_EQ(display.GetText(), "hello");
}

TEST(Display, NoiseNeverRepeatsItsLastVariant)
{
    DeviceScene scene;
    Display& display = AddDisplay(scene, Z(400), Z(300));
    Corvane::Timer pace;
    // Runs beside the display's own noise timer at the same 0.1 s and is fed the same steps, so
    // both fire in the same ticks. If a new variant could equal the last one, there would be fewer
    // changes than firings.
    pace.Start(Bits(0x3DCCCCCD), true);
    int firings = 0;
    int changes = 0;
    int32_t last = display.GetNoiseVariant();
    for (int tick = 0; tick < 600; ++tick)
    {
        scene.Run(1);
        if (pace.Update(TickStep))
            ++firings;
        if (display.GetNoiseVariant() != last)
            ++changes;
        last = display.GetNoiseVariant();
    }
    EXPECT_GT(firings, 80);
    EXPECT_EQ(changes, firings);
}

TEST(Display, AnchorRecordIsItsOwnFollowedByItsDevices)
{
    DeviceScene scene;
    Display& display = AddDisplay(scene, Z(400), Z(300));
    // The last anchor is one of the display's corners and not a stand's, so its record ends with
    // the display's.
    Object* corner = scene.Front(ANCHOR).back();
    std::vector<uint8_t> expected = BaseRecordOf(*corner);
    std::vector<uint8_t> device = RecordOf(display);
    expected.insert(expected.end(), device.begin(), device.end());
    EXPECT_EQ(RecordOf(*corner), expected);
    EXPECT_TRUE(corner->HasFlag(FlagHolder));
    EXPECT_FALSE(corner->IsExposed());
    EXPECT_EQ(corner->GetDisplayBaseSize(), Z(43));
}

TEST(Display, MarksItsAnchorsCollectedAndNothingElse)
{
    DeviceScene scene;
    Display& display = AddDisplay(scene, Z(400), Z(300));
    std::vector<Object*> anchors = scene.Front(ANCHOR);
    ASSERT_EQ(anchors.size(), 6u) << "four corners and one per stand";
    std::vector<uint8_t> before = RecordOf(*anchors.back());
    display.MarkAnchorsCollected();
    int collected = 0;
    for (Object* object : anchors)
    {
        // Corner and stand anchors are different template types, so the cast tells them apart. The
        // static cast below relies on these two being the only kinds in the list.
        if (auto* corner = dynamic_cast<Anchor<Display>*>(object))
        {
            EXPECT_TRUE(corner->IsCollected());
            ++collected;
        }
        else
        {
            EXPECT_FALSE(static_cast<Anchor<DisplayStand>*>(object)->IsCollected()) << "a stand's anchor is its own";
        }
    }
    EXPECT_EQ(collected, 4);
    EXPECT_EQ(RecordOf(*anchors.back()), before) << "the mark is no part of the record";
}

TEST(Display, SceneStateIsPinned)
{
    DeviceScene scene;
    AddDisplay(scene, Z(600), Z(300));
    ProbeObject& worm = scene.Add("w", Z(100), Z(100));
    worm.AddFlags(FlagWormHead);
    // The worm moves 4 down for each 5 to the right. It enters through the left edge at (400, 340)
    // and leaves through the bottom edge near (725, 600).
    worm.velocityX = Z(300);
    worm.velocityY = Z(240);
    scene.Run(240);
    EXPECT_EQ(scene.CountLog("viewer triggered_by screen w"), 1);
    // This text does not match the triggered_by lines, so it counts only the event of the zone as
    // a whole.
    EXPECT_EQ(scene.CountLog("viewer triggered screen"), 1);
    EXPECT_EQ(scene.CountLog("viewer released_by screen w"), 1) << "the worm crossed the screen";
    EXPECT_EQ(scene.CountLog("viewer released screen"), 1);
    EXPECT_STATE_HASH(scene.engine, 0xEB35C190);
}

} // namespace Vermora::Game::Testing
