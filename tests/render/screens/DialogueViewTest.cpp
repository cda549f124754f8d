/*
 * Checks how the dialogue view turns the engine's state into sounds, balloons and person cards.
 * Each test writes a small dialogue, steps the engine by fixed times and compares the view's
 * layout with sums built from the fixture's metrics. The engine alone moves the dialogue on; the
 * view reads it when asked for a layout, and needs its own Update for sounds and the acknowledging
 * state. Sound numbers and the current language are global, so the fixture sets them for its
 * tests.
 */
#include "account/UserSettings.h"
#include "core/Languages.h"
#include "dialogues/DialogueEngine.h"
#include "input/InputDeviceIndicator.h"
#include "render/screens/DialogueView.h"
#include "render/sound/SoundCatalogue.h"
#include "tests/render/support/QuietHints.h"
#include "tests/render/support/ViewFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vermora::Render::Testing
{
namespace
{
class DialogueViewTest : public ViewFixture
{
protected:
    DialogueViewTest()
    {
        engine.Init(hints, settings);
        for (int32_t& corner : sprites.corners)
            corner = MakeSprite(4, 4);
        sprites.balloon = MakeSprite(2, 2);
        for (auto& body : sprites.bodies)
            body = {MakeSprite(20, 30), MakeSprite(24, 36)};
        texts["Button A"] = "a";
        texts["Space"] = "space";
        texts["- continue"] = "go";
        // P, G, metric 17, the upper and the corner wrap widths.
        context.screenMetrics[4] = 5;
        context.screenMetrics[9] = 4;
        context.screenMetrics[17] = 20;
        context.screenMetrics[18] = 100;
        context.screenMetrics[19] = 120;
        SoundCatalogue::ReplicShow = {11, 12, 13};
        SoundCatalogue::ProfReplic = 14;
        SoundCatalogue::JekaReplic = 15;
        SoundCatalogue::ShowChar = 16;
    }
    // The current language outlives the fixture, so it goes back to index 0 for the tests that
    // follow.
    ~DialogueViewTest() override { SetCurrentLanguage(0); }

    // Stores the steps as dialogue "d" and starts it. The file is written as t_eng.xml but loaded
    // as "Levels/t": the language part comes from the one language the fixture has loaded.
    void Run(const std::string& steps)
    {
        folder.Write("Levels/t_eng.xml", "<dialogues><dialogue title='d'>" + steps + "</dialogue></dialogues>");
        engine.LoadLevelDialogues("Levels/t");
        engine.Run("d", true, false);
    }

    // The language list comes before the engine.
    static bool LoadOneLanguage(const Vermora::Testing::DataFolder& folder, GameFiles& files)
    {
        folder.Write("Texts/languages.xml", "<languages><language>eng</language></languages>");
        LoadLanguages("Texts/languages.xml", files);
        return true;
    }

    // A member, not a constructor statement: members are initialised in declaration order, so the
    // list is loaded before the engine below is built, while the constructor body would run after
    // it.
    bool languages = LoadOneLanguage(folder, files);
    UserSettings settings;
    QuietHints hints;
    Dialogues::DialogueEngine engine{files, [] { return 0; }};
    InputDeviceIndicator indicator;
    DialogueSprites sprites;
    // Picks the take of the appearing sound: 2 selects 13 from {11, 12, 13}, the first sound the
    // panning test expects.
    int randomTake = 2;
    DialogueView view{engine, context, indicator, sprites, [this] { return randomTake; }};
};

TEST_F(DialogueViewTest, EventsPlayPannedTowardsTheirPersonAndAreAlwaysDrained)
{
    for (auto [position, pan] : {std::pair{0, -0.1f}, {2, -1.0f}, {3, 1.0f}, {8, 0.0f}, {-1, 0.0f}})
        EXPECT_FLOAT_EQ(DialogueView::PanOf(position), pan) << position;

    Run("<jeka action='show-corner-right'>hi</jeka><wait/>");
    for (int frame = 0; frame < 10; ++frame)
    {
        engine.Update(0.1f);
        view.Update(0.1f);
    }
    // A person shown with a replica comes in with the replica's sound.
    EXPECT_EQ(played, (std::vector<int>{13, SoundCatalogue::JekaReplic}));
    // Both sounds carry the pan of the right corner, 1, the same value PanOf gives for position 3.
    EXPECT_EQ(pans, (std::vector<float>{1.0f, 1.0f}));

    engine.Advance();
    view.Update(0.1f);
    EXPECT_TRUE(view.IsAcknowledging());
    // The 0.5 s count from the update that notices the advance, not from the advance itself. After
    // 0.45 s more it still runs; another 0.06 s makes 0.51 and ends it.
    view.Update(0.45f);
    EXPECT_TRUE(view.IsAcknowledging());
    view.Update(0.06f);
    EXPECT_FALSE(view.IsAcknowledging()) << "one shot of 0.5 s";
}

TEST_F(DialogueViewTest, UpperBalloonsStackAndOlderOnesFade)
{
    Run("<prof>aaaa</prof><jeka action='show-center-right'>bbbb</jeka><wait/>");
    for (int frame = 0; frame < 30; ++frame)
        engine.Update(0.1f);
    ASSERT_EQ(engine.GetBalloons().size(), 2u);
    // The layout lists the newest balloon first, so index 0 is replica 1 and index 1 is replica 0.
    std::vector<DialogueView::Balloon> balloons = view.LayoutReplicas();
    ASSERT_EQ(balloons.size(), 2u);
    const DialogueView::Balloon& newer = balloons[0];
    const DialogueView::Balloon& older = balloons[1];
    EXPECT_EQ(newer.replica, 1);
    EXPECT_FLOAT_EQ(newer.alpha, 1);
    // Half the wrap width: a short text is centred in it.
    EXPECT_EQ(newer.width, 50 + 10);
    EXPECT_EQ(newer.height, 10 + 10);
    // Half of the 100 wrap is 50 and the text is 4 letters of 5, so 15 stays free on either side.
    EXPECT_FLOAT_EQ(newer.insetX, (50 - 20) / 2.0f);
    EXPECT_EQ(older.y + older.height + 4, newer.y) << "G pixels above";
    const float cursor0 = 240 / 2 - 20;
    // The higher an older balloon stands, the fainter it is: with cursor0 at 100, a bottom edge at
    // 50 would give 0.3 + 0.25 = 0.55.
    EXPECT_FLOAT_EQ(older.alpha, 0.3f + 0.5f * float(older.y + older.height) / cursor0);

    view.Draw();
    std::vector<DrawnQuad> quads = DrawnQuads();
    EXPECT_EQ(OfColour(quads, Graphics::Colour{0, 0, 0, 1}).size(), 4u + 5u + 4u) << "one shadow and one text";
}

TEST_F(DialogueViewTest, ShortCornerTextIsPaddedToFourPads)
{
    Run("<jeka action='show-corner-left'>aa</jeka><wait/>");
    for (int frame = 0; frame < 30; ++frame)
        engine.Update(0.1f);
    std::vector<DialogueView::Balloon> balloons = view.LayoutReplicas();
    ASSERT_EQ(balloons.size(), 1u);
    // The line of 10 plus a pad of 5 above and below makes 20, which just meets the minimum, so no
    // extra inset is added.
    EXPECT_EQ(balloons[0].height, 20) << "4P";
    EXPECT_FLOAT_EQ(balloons[0].insetY, 0) << "a line of 10 is already 2P";
    EXPECT_EQ(balloons[0].x, 36) << "beside jeka's large body";
}

TEST_F(DialogueViewTest, CardsComeInFromTheirPlaces)
{
    Run("<prof action='show-center-left'/><jeka action='show-corner-right'/><wait/>");
    // One long step finishes both entrances, so the places below are the resting ones.
    engine.Update(10.0f);
    DialogueView::CardPlace centre = view.PlaceCard(0);
    EXPECT_FLOAT_EQ(centre.x, 160 - 50 - 10);
    EXPECT_FLOAT_EQ(centre.scale, 1);
    DialogueView::CardPlace corner = view.PlaceCard(1);
    EXPECT_FLOAT_EQ(corner.x, 320);
    EXPECT_FLOAT_EQ(corner.angle, -0.7f);
    EXPECT_EQ(corner.variant, 1);
}
TEST_F(DialogueViewTest, UpperBalloonsGlideUpWhileTheNewestWaitsForTheShift)
{
    Run("<prof>aaaa</prof><jeka action='show-center-right'>bbbb</jeka><wait/>");
    // The first balloon has faded in and jeka is coming in.
    for (int frame = 0; frame < 6; ++frame)
        engine.Update(0.05f);
    ASSERT_FALSE(engine.IsShifting());
    std::vector<DialogueView::Balloon> before = view.LayoutReplicas();
    ASSERT_EQ(before.size(), 1u);
    const int32_t y0 = before[0].y;
    // 10 + 10 + 4 = 24 pixels, the room the second balloon needs below the first.
    const int32_t step = 10 + 2 * 5 + 4; // the newest's text height, 2P and G

    int32_t shiftFrames = 0, lastY = y0;
    float lastNewestAlpha = 0;
    for (int frame = 0; frame < 40; ++frame)
    {
        engine.Update(0.02f);
        std::vector<DialogueView::Balloon> balloons = view.LayoutReplicas();
        // While the engine shifts, the newest balloon's alpha serves as the progress of the glide:
        // at 0.5 the older balloon is 12 of its 24 pixels up.
        const float progress = engine.GetBalloons().back().alpha;
        if (engine.IsShifting())
        {
            ++shiftFrames;
            ASSERT_EQ(balloons.size(), 1u) << "the newest is hidden during the shift, frame " << frame;
            EXPECT_EQ(balloons[0].replica, 0);
            EXPECT_EQ(balloons[0].y, int32_t(std::trunc(float(y0) - progress * float(step)))) << frame;
            EXPECT_LE(balloons[0].y, lastY) << "never back down, frame " << frame;
            lastY = balloons[0].y;
            continue;
        }
        // Before the second replica arrives there is one balloon and nothing to compare.
        if (engine.GetBalloons().size() < 2)
            continue;
        ASSERT_EQ(balloons.size(), 2u) << frame;
        EXPECT_EQ(balloons[1].y, y0 - step) << "the older one stays one step up, frame " << frame;
        EXPECT_GE(balloons[0].alpha, lastNewestAlpha) << "the newest only fades in, frame " << frame;
        // Taken only outside the shift, so the glide's progress is not mixed into the fade-in
        // check.
        lastNewestAlpha = balloons[0].alpha;
    }
    EXPECT_GE(shiftFrames, 8) << "a glide over several frames, not a jump";
    EXPECT_FLOAT_EQ(lastNewestAlpha, 1);
}

TEST_F(DialogueViewTest, TableBalloonsStandBesideTheCentreTablePointAtTheTopEdge)
{
    sprites.tablePoints = {DialogueSprites::Point{60, 200}, DialogueSprites::Point{160, 200},
                           DialogueSprites::Point{260, 200}};
    sprites.arrows = {MakeSprite(6, 6), MakeSprite(6, 6), MakeSprite(8, 8), MakeSprite(8, 8)};
    Run("<prof action='show-table-left'>aa</prof><jeka action='show-table-center'>bb</jeka>"
        "<shpilka action='show-table-right'>cc</shpilka><wait/>");
    for (int frame = 0; frame < 40; ++frame)
        engine.Update(0.1f);
    for (int32_t person = 0; person < 3; ++person)
    {
        DialogueView::CardPlace card = view.PlaceCard(person);
        EXPECT_FLOAT_EQ(card.x, sprites.tablePoints[size_t(person)].x) << person;
        EXPECT_FLOAT_EQ(card.y, 200) << person;
    }
    std::vector<DialogueView::Balloon> balloons = view.LayoutReplicas();
    ASSERT_EQ(balloons.size(), 3u);
    // Newest first: right, centre, left; each a half-wrap balloon (60 + 2P) at the top edge.
    const int32_t widths = 60 + 10;
    // The centre table point is at 160 and half the corner wrap is 60. The left balloon starts at
    // 160 - 60 - 5 - 70 = 25, the centre one at 100 and the right one at 225, a pad of 5 between
    // neighbours.
    EXPECT_EQ(balloons[2].x, 160 - 60 - 5 - widths);
    EXPECT_EQ(balloons[1].x, 160 - 60);
    EXPECT_EQ(balloons[0].x, 160 + 60 + 5);
    for (const DialogueView::Balloon& balloon : balloons)
    {
        EXPECT_EQ(balloon.y, 2 * 5 - 10) << "2P - h";
        // Older ones fade by their bottom (2P + h = 20) over cursor0 (120 - 20).
        EXPECT_FLOAT_EQ(balloon.alpha, balloon.replica == 2 ? 1.0f : 0.3f + 0.5f * 20 / 100) << balloon.replica;
    }
    // The anchor is measured from the balloon's own left edge: 60 - 25 - 10 = 25 here, and 260 -
    // 225 + 10 = 45 for the right one.
    EXPECT_FLOAT_EQ(balloons[2].arrowAnchor, 60 - float(balloons[2].x) - 10) << "towards the left person";
    EXPECT_FLOAT_EQ(balloons[0].arrowAnchor, 260 - float(balloons[0].x) + 10) << "towards the right person";
}
} // namespace
} // namespace Vermora::Render::Testing
