/*
 * Renders the menu, HUD and dialogue views into a small offscreen frame and tests the resulting
 * pixels. The fixture supplies a generated font, one-colour sprites and a table of texts, and
 * hands them to the views through a shared context. A test fills in the texts, metrics and sprites
 * first, draws inside a scene scope, then reads the frame back once that scope has closed. The
 * pixels are also saved as a PNG and compared by the share of a region that has the expected
 * colour. Where it can, a test asks the view for its own layout to find the region.
 */
#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/Drawing.h"
#include "DrawEngine/SpriteRegistry.h"
#include "account/UserSettings.h"
#include "common/GameFiles.h"
#include "core/Languages.h"
#include "core/LevelSet.h"
#include "dialogues/DialogueEngine.h"
#include "input/InputDeviceIndicator.h"
#include "menus/Menu.h"
#include "render/screens/DialogueView.h"
#include "render/screens/HudView.h"
#include "render/screens/MenuView.h"
#include "render/screens/NoticePopupView.h"
#include "tests/DrawEngine/support/EngineFixture.h"
#include "tests/DrawEngine/support/TestFont.h"
#include "tests/game/support/DataFolder.h"
#include "tests/render/support/QuietHints.h"
#include "tests/render/support/ViewFixture.h"
#include "tests/support/display/MesaWindow.h"
#include "tests/support/display/TargetPixels.h"

#include <gtest/gtest.h>

#include <map>

namespace Vermora::Render::Testing
{
namespace
{
// The views drawn on the OpenGL backend of the test display into a 320 x 240 frame, written as a PNG and
// checked by region: the test font's glyphs are solid, so a text shows as blocks of its colour.
class ScreenShotTest : public ::testing::Test
{
protected:
    static constexpr int32_t Width = 320;
    static constexpr int32_t Height = 240;

    ScreenShotTest()
    {
        // The font's descriptor and texture have to be on disk before LoadFont is given their
        // names.
        folder.Write("font.fnt", Graphics::Testing::TestFontDescriptor());
        folder.Write("font.png", Graphics::Testing::TextureFile(64, 32));
        int32_t font = mesa.engine->registry->LoadFont(nullptr, "font.fnt", "font.png");
        screen.Resize(Width, Height);
        context = std::make_unique<ViewContext>(
            ViewContext{*mesa.engine->drawer, *mesa.engine->metrics, *mesa.engine->registry, screen, nullptr, nullptr});
        // The lookup throws for a key that is not in the table, so a test must add the texts its
        // view asks for before drawing.
        context->text = [this](const std::string& key) { return texts.at(key); };
        // The six font roles share one handle, so a text measures the same in whichever role a
        // view draws it.
        context->fonts = {font, font, font, font, font, font};
    }

    // A whole-texture sprite of one colour, its pivot at its top left.
    int32_t Plain(int32_t width, int32_t height, uint32_t rgba)
    {
        // The name carries the size and the colour, so different sprites do not overwrite each
        // other's file: a white 6 x 6 one becomes p6x6_4294967295.png.
        std::string name = "p" + std::to_string(width) + "x" + std::to_string(height) + "_" + std::to_string(rgba) + ".png";
        folder.Write(name, Graphics::Testing::TextureFile(width, height, rgba));
        return mesa.engine->registry->AddTexture(name);
    }

    // Call this after the scene scope has ended. The PNG is written before the checks run, so a
    // failing test still leaves its picture to look at.
    std::vector<uint8_t> Shoot(const std::string& name)
    {
        std::vector<uint8_t> shot = mesa.ReadScene();
        TestSupport::MakeOpaque(shot);
        TestSupport::WritePng(std::string(VERMORA_BINARY_DIR "/Screen") + name + ".png", shot, Width, Height);
        return shot;
    }

    // The share of the region's pixels within the tolerance of the colour.
    static float ShareOf(const std::vector<uint8_t>& shot, const Graphics::Rect& region, int r, int g, int b)
    {
        // The right and bottom edges are left out: {0, 150, 250, 200} counts 250 x 50 = 12500
        // pixels. The region is not clipped, so it must lie inside the frame or the index runs
        // past the shot.
        int inside = 0, total = 0;
        for (auto y = int32_t(region.top); y < int32_t(region.bottom); ++y)
            for (auto x = int32_t(region.left); x < int32_t(region.right); ++x)
            {
                // Rows follow one another at four bytes a pixel: x 10, y 2 starts at byte (2 * 320
                // + 10) * 4 = 2600.
                const uint8_t* p = &shot[size_t((y * Width + x) * 4)];
                ++total;
                // All three channels must be within 12 of the colour, 12 included; alpha is not
                // compared.
                if (std::abs(p[0] - r) <= 12 && std::abs(p[1] - g) <= 12 && std::abs(p[2] - b) <= 12)
                    ++inside;
            }
        // An empty region gives 0, so a check for more than some share fails instead of passing on
        // nothing.
        return total ? float(inside) / float(total) : 0;
    }

    // The order of these members matters: files is built before the window that takes it, and the
    // context comes last because it refers to the window's engine and to the screen, so it is
    // destroyed before them.
    Vermora::Testing::DataFolder folder;
    GameFiles files{"", "Vermora.dat"};
    TestSupport::MesaWindow mesa{"Screen views", Width, Height, files};
    TestScreen screen;
    std::map<std::string, std::string> texts{{"", ""}};
    std::unique_ptr<ViewContext> context;
};

TEST_F(ScreenShotTest, MainMenuWithItsCurrentItemAndBanner)
{
    folder.Write("Texts/languages.xml", "<languages><language>eng</language></languages>");
    LoadLanguages("Texts/languages.xml", files);
    folder.Write("Menus/Main.xml", R"(<page id="Root"><page id="Play" title="play"><page id="G"/></page>
        <page id="Options" title="options" hint="hint"><page id="O"/></page><page id="Quit" title="quit"/></page>)");
    Menus::Menu menu{files};
    menu.Load("Menus/Main.xml");
    menu.OpenPage("Root");
    // Options is the item with a hint, so making it current tests the red item and the hint line
    // in one shot.
    menu.SetCurrentIndex(1);
    for (const char* key : {"play", "options", "quit", "hint"})
        texts[key] = key;
    texts["Vermora"] = "vermora";
    texts["Version"] = "version";
    // The title and hint checks below repeat 100, 80, 10 and 20 from this list, so a change here
    // has to be carried over to them.
    context->screenMetrics = {0, 100, 10, 0, 0, 0, 0, 30, 20, 20, 50, 80, 0, 0, 0, 0, 30};
    context->sprites.bullet = Plain(6, 6, 0xFFFFFFFF);
    context->sprites.greenlightBanner = Plain(40, 20, 0x33CC33FF);
    UserSettings settings;
    LevelSet levels;
    NoticePopupView notice{*context, levels};
    MenuView view{menu, notice, settings, *context};
    view.ShowBanner();
    {
        // The frame lives only inside these braces, so it is destroyed before Shoot reads the
        // scene.
        Graphics::SceneDrawing frame(*mesa.engine);
        view.DrawTitle();
        view.Draw();
    }
    std::vector<uint8_t> shot = Shoot("MainMenu");
    std::vector<MenuView::Place> places = view.Layout();
    // Play, Options and Quit; G and O are nested a level deeper. The test stops here on another
    // count, because the checks below index the places.
    ASSERT_EQ(places.size(), 3u);
    // The glyphs fill x..x+5 of every 5 pixels, rows 1 to 9 of the line.
    auto glyphs = [](const Graphics::Rect& hit) {
        return Graphics::Rect{hit.left, hit.top + 1, hit.right, hit.top + 10};
    };
    EXPECT_GT(ShareOf(shot, glyphs(places[1].hit), 174, 21, 42), 0.9f) << "the current item in red";
    EXPECT_GT(ShareOf(shot, glyphs(places[0].hit), 255, 255, 255), 0.9f) << "the others in white";
    EXPECT_GT(ShareOf(shot, view.BannerBox(), 0x33, 0xCC, 0x33), 0.95f) << "the banner";
    // Seven glyphs of 5 pixels make a title 35 wide; the region takes the 34 pixels from 143 to
    // 177 about the centre.
    EXPECT_GT(ShareOf(shot, {Width / 2 - 17, 100 - 80 + 1, Width / 2 + 17, 100 - 80 + 10}, 255, 255, 255), 0.95f)
        << "the title";
    // Four glyphs of 5 pixels run from x 10 to 30.
    EXPECT_GT(ShareOf(shot, {10, Height - 20 + 1, 30, Height - 20 + 10}, 255, 255, 255), 0.95f) << "the hint";
    EXPECT_GT(ShareOf(shot, {0, 150, 250, 200}, 0, 0, 0), 0.99f) << "nothing below the items";
}

TEST_F(ScreenShotTest, SettingsPageRows)
{
    folder.Write("Texts/languages.xml", "<languages><language>eng</language></languages>");
    LoadLanguages("Texts/languages.xml", files);
    folder.Write("Menus/Main.xml", R"(<settings id="Settings"><set id="Sound" title="sound"><value>on</value></set>
        <slider id="Volume" title="volume"/><control-key id="Jump" title="jump"><value>a</value></control-key></settings>)");
    Menus::Menu menu{files};
    menu.Load("Menus/Main.xml");
    menu.OpenPage("Settings");
    // The slider is the current row, which is why its blocks are expected in red while the set
    // above it stays white.
    menu.SetCurrentIndex(1);
    menu.FindItem("Sound")->index = 0;
    menu.FindItem("Volume")->index = 5;
    for (const char* key : {"sound", "on", "volume", "jump"})
        texts[key] = key;
    context->screenMetrics = {0, 60, 10};
    context->sprites.block = Plain(8, 8, 0xFFFFFFFF);
    context->sprites.blockEmpty = Plain(8, 8, 0x404040FF);
    UserSettings settings;
    LevelSet levels;
    NoticePopupView notice{*context, levels};
    MenuView view{menu, notice, settings, *context};
    {
        Graphics::SceneDrawing frame(*mesa.engine);
        view.Draw();
    }
    std::vector<uint8_t> shot = Shoot("Settings");
    std::vector<MenuView::Place> places = view.Layout();
    ASSERT_EQ(places.size(), 3u);
    const Graphics::Rect slider = places[1].hit;
    // Five filled blocks in red, then seven empty ones in grey tinted red.
    EXPECT_GT(ShareOf(shot, {slider.left + 1, slider.top + 1, slider.left + 7, slider.bottom - 1}, 174, 21, 42), 0.95f);
    // The sixth block, the first empty one, starts 50 pixels on, and the region keeps a pixel
    // inside its edges. Grey 0x40 is 64, and 64 * 174 / 255 gives 44, with 5 and 11 for the other
    // channels.
    EXPECT_GT(ShareOf(shot, {slider.left + 51, slider.top + 1, slider.left + 57, slider.bottom - 1}, 44, 5, 11), 0.95f);
    EXPECT_GT(ShareOf(shot, {places[0].hit.left, places[0].hit.top + 1, places[0].hit.right, places[0].hit.top + 10},
                      255, 255, 255),
              0.9f)
        << "the set's value";
    // Five glyphs of 5 pixels end at x 160, the middle of the screen; the rows start from the 60
    // set in the metrics.
    EXPECT_GT(ShareOf(shot, {160 - 25, 61, 160, 70}, 255, 255, 255), 0.85f) << "the set's title, right-aligned";
}

TEST_F(ScreenShotTest, HudBarsAndCaption)
{
    texts["Win!"] = "win";
    texts["Shrinking"] = "shrink";
    context->screenMetrics[2] = 10;
    context->sprites.whitePixel = Plain(1, 1, 0xFFFFFFFF);
    HudSprites sprites;
    sprites.hbarLeft = Plain(3, 8, 0x808080FF);
    sprites.hbarMiddle = Plain(2, 8, 0x808080FF);
    sprites.hbarRight = Plain(3, 8, 0x808080FF);
    HudView view{*context, sprites, [] {}, [] {}};
    view.OnGameEvent("win", false);
    HudState state;
    // At half full the bar splits at 48 + 112 = 160, so the two regions checked below stop 10
    // pixels short of the split on either side.
    state.boss = {true, 0.5f, false, 0};
    {
        Graphics::SceneDrawing frame(*mesa.engine);
        view.Draw(state);
    }
    std::vector<uint8_t> shot = Shoot("Hud");
    // The boss bar: x 48, width 224, at H - 8 - 10; its left half filled red, its right half the frame's grey.
    EXPECT_GT(ShareOf(shot, {60, 224, 150, 229}, 174, 21, 42), 0.95f) << "the filled half";
    EXPECT_GT(ShareOf(shot, {170, 224, 260, 229}, 128, 128, 128), 0.95f) << "the empty half";
    // Three glyphs of 5 pixels from the margin of 10 set above, hence x 10 to 25.
    EXPECT_GT(ShareOf(shot, {10, 11, 25, 19}, 255, 255, 255), 0.9f) << "the win caption";
}
TEST_F(ScreenShotTest, DialogueWithACardABalloonAndTheVeil)
{
    folder.Write("Texts/languages.xml", "<languages><language>eng</language></languages>");
    LoadLanguages("Texts/languages.xml", files);
    folder.Write("Levels/t_eng.xml", "<dialogues><dialogue title='d'><prof action='show-center-left'>hello</prof>"
                                     "<go-modal/></dialogue></dialogues>");
    UserSettings settings;
    QuietHints hints;
    Dialogues::DialogueEngine dialogues{files, [] { return 0; }};
    dialogues.Init(hints, settings);
    dialogues.LoadLevelDialogues("Levels/t");
    dialogues.Run("d", true, false);
    // Thirty steps of 0.1 make three seconds of dialogue time, by which the replica is expected to
    // be up and the dialogue to have reached its modal step.
    for (int frame = 0; frame < 30; ++frame)
        dialogues.Update(0.1f);
    texts["Space"] = "space";
    texts["- continue"] = "go";
    context->slowBlink = true;
    context->screenMetrics = {0, 0, 10, 0, 5, 10, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 20, 100, 120};
    DialogueSprites sprites;
    sprites.fade = Plain(32, 32, 0x808080FF);
    sprites.balloon = Plain(2, 2, 0xFFFFFFFF);
    for (int32_t& corner : sprites.corners)
        corner = Plain(4, 4, 0xFFFFFFFF);
    // Both sizes have the same colour, and the region checked on the card, up to 36 x 50 from its
    // corner, fits within the smaller one.
    sprites.bodies[0] = {Plain(40, 60, 0x3366CCFF), Plain(50, 70, 0x3366CCFF)};
    InputDeviceIndicator indicator;
    DialogueView view{dialogues, *context, indicator, sprites, [] { return 0; }};
    {
        Graphics::SceneDrawing frame(*mesa.engine);
        // A coloured background is needed for the veil check: on black, darkening would not show.
        // It is drawn before the view so that the veil falls over it.
        context->drawer.DrawSpriteInRect(Plain(1, 1, 0xFFFFFFFF), {0, 0, Width, Height}, {0.6f, 0.8f, 0.4f, 1},
                                         Graphics::BlendMode::None);
        view.Draw();
    }
    std::vector<uint8_t> shot = Shoot("Dialogue");
    ASSERT_TRUE(dialogues.IsModal());
    std::vector<DialogueView::Balloon> balloons = view.LayoutReplicas();
    ASSERT_EQ(balloons.size(), 1u);
    const DialogueView::Balloon& b = balloons[0];
    EXPECT_GT(ShareOf(shot, {float(b.x + 1), float(b.y + 1), float(b.x + 5), float(b.y + b.height - 1)}, 255, 255,
                      255),
              0.95f)
        << "the balloon's white edge";
    // The text begins 5 pixels plus the balloon's own inset from its left edge; "hello" is then 25
    // pixels wide.
    const float textX = float(b.x) + 5 + b.insetX;
    EXPECT_GT(ShareOf(shot, {textX, float(b.y) + 6, textX + 25, float(b.y) + 14}, 0, 0, 0), 0.9f) << "the text";
    DialogueView::CardPlace card = view.PlaceCard(0);
    EXPECT_GT(ShareOf(shot, {card.x + 4, card.y + 4, card.x + 36, card.y + 50}, 0x33, 0x66, 0xCC), 0.95f)
        << "the card";
    // The veil darkens the background by half: 0.6 x 0.5 x 255.
    EXPECT_GT(ShareOf(shot, {250, 100, 310, 150}, 77, 102, 51), 0.95f) << "the veil";
    // The prompt may be red or white here, so the two shares are added. The colours are too far
    // apart for one pixel to count in both.
    EXPECT_GT(ShareOf(shot, {Width / 2 - 5, 11, Width / 2 + 5, 19}, 174, 21, 42) +
                  ShareOf(shot, {Width / 2 - 5, 11, Width / 2 + 5, 19}, 255, 255, 255),
              0.5f)
        << "the continue prompt";
}
} // namespace
} // namespace Vermora::Render::Testing
