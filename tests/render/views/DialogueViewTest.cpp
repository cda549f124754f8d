#include "account/UserSettings.h"
#include "core/Languages.h"
#include "dialogues/DialogueEngine.h"
#include "dialogues/IDialogueRenderer.h"
#include "input/InputDeviceIndicator.h"
#include "render/DialogueView.h"
#include "render/sound/SoundCatalogue.h"
#include "tests/render/views/ViewFixture.h"

#include <gtest/gtest.h>

namespace Vermora::Render::Testing
{
namespace
{
// One object serves as the renderer and both hints by returning itself, and its empty methods let
// the engine call them without effect.
class QuietHints : public Dialogues::IDialogueRenderer, Dialogues::ITutorialHint, Dialogues::IWriggleHint
{
public:
    Dialogues::ITutorialHint& GetTutorialView() override { return *this; }
    Dialogues::IWriggleHint& GetWriggleHelper() override { return *this; }
    void Show(int32_t) override {}
    void Show() override {}
    void StartRating() override {}
    void SetShown(bool) override {}
    void SetDeviceSelection(bool) override {}
};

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
        // Distinct ids let the played list show which sound was chosen.
        SoundCatalogue::ReplicShow = {11, 12, 13};
        SoundCatalogue::ProfReplic = 14;
        SoundCatalogue::JekaReplic = 15;
        SoundCatalogue::ShowChar = 16;
    }
    // The language index is global, so it is put back to 0 for the tests that follow.
    ~DialogueViewTest() override { SetCurrentLanguage(0); }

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

    // A member only so that its initialiser runs before that of engine, as members are built in
    // declaration order.
    bool languages = LoadOneLanguage(folder, files);
    UserSettings settings;
    QuietHints hints;
    // Hides the draw engine of the same name in the base fixture, so engine in this class means
    // the dialogue engine.
    Dialogues::DialogueEngine engine{files, [] { return 0; }};
    InputDeviceIndicator indicator;
    DialogueSprites sprites;
    // Take 2 picks the third ReplicShow id, 13.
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
    EXPECT_EQ(pans, (std::vector<float>{1.0f, 1.0f}));

    // The update that notices the advance starts the shot without spending its own 0.1 s on it.
    // After 0.45 s more it still runs, and 0.06 s later, at 0.51 s, it is over.
    engine.Advance();
    view.Update(0.1f);
    EXPECT_TRUE(view.IsAcknowledging());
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
    std::vector<DialogueView::Balloon> balloons = view.LayoutReplicas();
    ASSERT_EQ(balloons.size(), 2u);
    const DialogueView::Balloon& newer = balloons[0];
    const DialogueView::Balloon& older = balloons[1];
    EXPECT_EQ(newer.replica, 1);
    EXPECT_FLOAT_EQ(newer.alpha, 1);
    // Half the wrap width: a short text is centred in it.
    EXPECT_EQ(newer.width, 50 + 10);
    // One line of 10 plus a pad of 5 above and below.
    EXPECT_EQ(newer.height, 10 + 10);
    EXPECT_FLOAT_EQ(newer.insetX, (50 - 20) / 2.0f);
    EXPECT_EQ(older.y + older.height + 4, newer.y) << "G pixels above";
    const float cursor0 = 240 / 2 - 20;
    // An older balloon fades the higher it stands: a bottom edge at 76 over a cursor of 100 gives
    // 0.3 + 0.5 * 0.76, or 0.68.
    EXPECT_FLOAT_EQ(older.alpha, 0.3f + 0.5f * float(older.y + older.height) / cursor0);

    view.Draw();
    std::vector<DrawnQuad> quads = DrawnQuads();
    // Nine quads (4 + 5) for the shadow and four for the letters of bbbb. The older balloon's
    // alpha is below 1, so OfColour leaves it out.
    EXPECT_EQ(OfColour(quads, Graphics::Colour{0, 0, 0, 1}).size(), 4u + 5u + 4u) << "one shadow and one text";
}

TEST_F(DialogueViewTest, ShortCornerTextIsPaddedToFourPads)
{
    Run("<jeka action='show-corner-left'>aa</jeka><wait/>");
    for (int frame = 0; frame < 30; ++frame)
        engine.Update(0.1f);
    std::vector<DialogueView::Balloon> balloons = view.LayoutReplicas();
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_EQ(balloons[0].height, 20) << "4P";
    EXPECT_FLOAT_EQ(balloons[0].insetY, 0) << "a line of 10 is already 2P";
    EXPECT_EQ(balloons[0].x, 36) << "beside jeka's large body";
}

TEST_F(DialogueViewTest, CardsComeInFromTheirPlaces)
{
    Run("<prof action='show-center-left'/><jeka action='show-corner-right'/><wait/>");
    engine.Update(10.0f);
    DialogueView::CardPlace centre = view.PlaceCard(0);
    // Half the screen's 320, less half the upper wrap width of 100, less 10, gives 100.
    EXPECT_FLOAT_EQ(centre.x, 160 - 50 - 10);
    EXPECT_FLOAT_EQ(centre.scale, 1);
    DialogueView::CardPlace corner = view.PlaceCard(1);
    EXPECT_FLOAT_EQ(corner.x, 320);
    EXPECT_FLOAT_EQ(corner.angle, -0.7f);
    EXPECT_EQ(corner.variant, 1);
}
} // namespace
} // namespace Vermora::Render::Testing
