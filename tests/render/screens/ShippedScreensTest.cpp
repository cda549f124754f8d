#include "account/UserSettings.h"
#include "core/LevelSet.h"
#include "dialogues/DialogueEngine.h"
#include "input/InputDeviceIndicator.h"
#include "menus/Menu.h"
#include "render/screens/DialogueView.h"
#include "render/screens/HudView.h"
#include "render/screens/MenuView.h"
#include "render/screens/NoticePopupView.h"
#include "render/screens/PresentationTables.h"
#include "render/screens/TutorialView.h"
#include "tests/render/support/QuietHints.h"
#include "tests/render/support/ShippedArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>

namespace Vermora::Render::Testing
{
namespace
{
const char* const MenuFiles[] = {"Menus/Welcome.xml",    "Menus/Settings.xml", "Menus/GameMenu.xml",
                                  "Menus/EditorMenu.xml", "Menus/MainMenu.xml", "Menus/ExitMenu.xml"};

std::string Named(const MeasuredText& text)
{
    return "'" + text.text + "' " + Describe(text.box);
}

float CentreX(const Graphics::Rect& box)
{
    return (box.left + box.right) / 2;
}

float CentreY(const Graphics::Rect& box)
{
    return (box.top + box.bottom) / 2;
}

// The quads of the sprite in the colour, shades left out.
std::vector<MeasuredQuad> Drawn(const Measures& measures, int32_t sprite)
{
    std::vector<MeasuredQuad> quads = measures.OfSprite(sprite);
    std::erase_if(quads, [](const MeasuredQuad& quad) {
        return quad.colour.r == 0 && quad.colour.g == 0 && quad.colour.b == 0 && quad.colour.a < 0.99f;
    });
    return quads;
}

std::vector<MeasuredText> OfFont(const Measures& measures, int32_t font)
{
    std::vector<MeasuredText> found;
    for (const MeasuredText& text : measures.texts)
        if (text.font == font)
            found.push_back(text);
    return found;
}

// The shipped screens at a small and a large output size, in both languages. Each screen is drawn with
// the data set's sprites and fonts, written as a PNG, and checked by the boxes its quads measure: every text
// and picture inside the screen, no text over another, and the pictures where the layout puts them, at a size
// that fits the text they carry.
class ShippedScreensTest : public ::testing::TestWithParam<ShippedShotSize>
{
protected:
    ShippedScreensTest() : art(std::get<0>(GetParam()), std::get<1>(GetParam()), std::get<2>(GetParam()))
    {
        art.settings.login = art.language == "rus" ? "Игрок" : "Player";
        levels.Load(art.files, "Levels/levels.xml");
        levels.SetCurrentLevel(&const_cast<LevelInfo&>(levels.GetLevels()[levels.GetSingleLevels().at(0)]));
        for (const char* path : MenuFiles)
            menu.Load(path);
    }

    Graphics::Rect Screen() const { return {0, 0, float(art.width), float(art.height)}; }

    // Every text and picture inside the screen; no text over another.
    void ExpectInsideAndApart(const Measures& measures) const
    {
        for (const MeasuredText& text : measures.texts)
            EXPECT_TRUE(Inside(text.box, Screen())) << Named(text) << " leaves the screen";
        for (const MeasuredQuad& quad : measures.quads)
            EXPECT_TRUE(Inside(quad.box, Screen())) << "a picture " << Describe(quad.box) << " leaves the screen";
        for (size_t i = 0; i < measures.texts.size(); ++i)
            for (size_t k = i + 1; k < measures.texts.size(); ++k)
                EXPECT_FALSE(Overlap(measures.texts[i].box, measures.texts[k].box))
                    << Named(measures.texts[i]) << " overlaps " << Named(measures.texts[k]);
    }

    void ExpectClearOf(const Measures& measures, const Graphics::Rect& picture, const char* name) const
    {
        for (const MeasuredText& text : measures.texts)
            EXPECT_FALSE(Overlap(text.box, picture)) << Named(text) << " covers the " << name << " " << Describe(picture);
    }

    // A menu page's shot: the menu view drawn by draw, with the fonts and sprites of the shot's context.
    struct MenuShot
    {
        ShippedShot shot;
        ViewFonts fonts;
        ViewSprites sprites;
    };
    MenuShot ShootMenu(const std::string& name, const std::function<void(MenuView&, ViewContext&)>& draw)
    {
        MenuShot result;
        result.shot = art.Shoot(name, [&](ViewContext& context) {
            NoticePopupView notice{context, levels};
            MenuView view{menu, notice, art.settings, context};
            draw(view, context);
            result.fonts = context.fonts;
            result.sprites = context.sprites;
        });
        return result;
    }

    void MainMenu();
    void SettingsPage();
    void LevelsPage();
    void PauseMenu();
    // The HUD with every panel element and the progress lines.
    void Hud(const std::string& name, const std::array<std::string, 3>& progress);
    // The level's dialogue after the player went on the number of times.
    void Dialogue(const std::string& level, const std::string& title, int32_t advances);
    void Tutorial();

    ShippedArt art;
    LevelSet levels;
    Menus::Menu menu{art.files};
};

void ShippedScreensTest::MainMenu()
{
    SCOPED_TRACE("main menu");
    menu.OpenPage("MainMenu");
    menu.SetCurrentIndex(1);
    std::vector<MenuView::Place> places;
    float itemLine = 0;
    const MenuShot shot = ShootMenu("MainMenu", [&](MenuView& view, ViewContext& context) {
        view.ShowBanner();
        view.DrawTitle();
        view.Draw();
        places = view.Layout();
        itemLine = context.LineHeight(context.fonts.medium);
    });
    const ViewFonts& fonts = shot.fonts;
    const int32_t bullet = shot.sprites.bullet, banner = shot.sprites.greenlightBanner;
    const Measures& m = shot.shot.measures;
    ExpectInsideAndApart(m);
    const std::vector<MeasuredText> title = OfFont(m, fonts.huge);
    ASSERT_EQ(title.size(), 1u);
    // The player's name, then the items, all below the title.
    for (const MeasuredText& text : m.texts)
    {
        if (text.font != fonts.huge)
        {
            EXPECT_FALSE(text.box.top < title[0].box.bottom && text.box.bottom > title[0].box.bottom + 4)
                << Named(text) << " against the title " << Named(title[0]);
        }
    }
    // The banner in the lower right corner, ten pixels in, clear of every text.
    const Graphics::Rect bannerBox = Union(Drawn(m, banner));
    EXPECT_NEAR(bannerBox.right, float(art.width) - 10, 2) << Describe(bannerBox);
    EXPECT_NEAR(bannerBox.bottom, float(art.height) - 10, 2) << Describe(bannerBox);
    EXPECT_GT(bannerBox.right - bannerBox.left, 40);
    ExpectClearOf(m, bannerBox, "banner");
    // The bullet at the middle left of the current item, clear of its text.
    const std::vector<MeasuredQuad> bullets = Drawn(m, bullet);
    ASSERT_EQ(bullets.size(), 1u);
    const std::vector<MeasuredText> items = OfFont(m, fonts.medium);
    const auto current = std::find_if(items.begin(), items.end(), [&](const MeasuredText& text) {
        return std::abs(text.box.left - places[1].x) < 0.2f * itemLine && text.box.top >= places[1].y - 2 &&
               text.box.bottom <= places[1].y + itemLine + 2;
    });
    ASSERT_NE(current, items.end()) << "the current item's text";
    EXPECT_LE(bullets[0].box.right, current->box.left + 1) << Describe(bullets[0].box) << " " << Named(*current);
    EXPECT_GT(bullets[0].box.right, current->box.left - 0.6f * (current->box.bottom - current->box.top));
    EXPECT_NEAR(CentreY(bullets[0].box), CentreY(current->box), 0.25f * (current->box.bottom - current->box.top))
        << Describe(bullets[0].box) << " " << Named(*current);
}

void ShippedScreensTest::SettingsPage()
{
    SCOPED_TRACE("settings page");
    // Entered from the main menu, so the header names the way there.
    menu.OpenPage("MainMenu");
    menu.SetCurrentIndex(2);
    menu.Activate();
    menu.SetCurrentIndex(2);
    menu.Activate();
    ASSERT_EQ(menu.GetOpenPage()->id, "SoundSettings");
    menu.SetCurrentIndex(1);
    for (const char* slider : {"MasterVolumeItem", "MusicVolItem", "EffectsVolItem"})
        menu.FindItem(slider)->index = 6;
    const MenuShot shot = ShootMenu("Settings", [](MenuView& view, ViewContext&) {
        view.DrawTitle();
        view.Draw();
    });
    const int32_t block = shot.sprites.block, blockEmpty = shot.sprites.blockEmpty, pixel = shot.sprites.whitePixel;
    const int32_t huge = shot.fonts.huge;
    const Measures& m = shot.shot.measures;
    ExpectInsideAndApart(m);
    // The header plate stays clear of the title above it.
    const std::vector<MeasuredText> title = OfFont(m, huge);
    ASSERT_EQ(title.size(), 1u);
    const Graphics::Rect plate = Union(Drawn(m, pixel));
    EXPECT_GE(plate.top, title[0].box.bottom - 1) << Describe(plate) << " under " << Named(title[0]);
    // Each slider's twelve blocks stand in its row: beside its title, below the row above.
    std::vector<MeasuredQuad> blocks = Drawn(m, block), empty = Drawn(m, blockEmpty);
    blocks.insert(blocks.end(), empty.begin(), empty.end());
    ASSERT_EQ(blocks.size(), 36u);
    for (const MeasuredQuad& quad : blocks)
    {
        const auto row = std::find_if(m.texts.begin(), m.texts.end(), [&](const MeasuredText& text) {
            return text.box.right <= quad.box.left && text.box.bottom > quad.box.top && text.box.top < quad.box.bottom;
        });
        EXPECT_NE(row, m.texts.end()) << "no title beside the block " << Describe(quad.box);
        ExpectClearOf(m, quad.box, "slider block");
    }
}

void ShippedScreensTest::LevelsPage()
{
    SCOPED_TRACE("levels page");
    menu.OpenPage("MainMenu");
    menu.SetCurrentIndex(1);
    menu.Activate();
    ASSERT_EQ(menu.GetOpenPage()->id, "PlayMenu");
    menu.SetCurrentIndex(0);
    const MenuShot shot = ShootMenu("Levels", [](MenuView& view, ViewContext&) {
        view.DrawTitle();
        view.Draw();
    });
    const int32_t egg = shot.sprites.egg, large = shot.fonts.large, medium = shot.fonts.medium;
    const Measures& m = shot.shot.measures;
    ExpectInsideAndApart(m);
    // Each level's number sits on its egg, the egg a good deal taller than the digits.
    const std::vector<MeasuredQuad> eggs = Drawn(m, egg);
    const std::vector<MeasuredText> numbers = OfFont(m, large);
    ASSERT_EQ(eggs.size(), 3u);
    ASSERT_EQ(numbers.size(), 3u);
    float eggsBottom = 0;
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(numbers[i].text, std::to_string(i + 1));
        EXPECT_TRUE(Inside(numbers[i].box, eggs[i].box)) << Named(numbers[i]) << " off its egg " << Describe(eggs[i].box);
        EXPECT_GT(eggs[i].box.bottom - eggs[i].box.top, 1.3f * (numbers[i].box.bottom - numbers[i].box.top));
        eggsBottom = std::max(eggsBottom, eggs[i].box.bottom);
    }
    // The page header (in the items' font) under the title; "Back" in the row after the eggs.
    const std::vector<MeasuredText> header = OfFont(m, medium);
    ASSERT_EQ(header.size(), 2u);
    EXPECT_LT(header[0].box.bottom, eggs[0].box.top) << Named(header[0]);
    EXPECT_GE(header[1].box.top, eggsBottom - 1) << Named(header[1]);
}

void ShippedScreensTest::PauseMenu()
{
    SCOPED_TRACE("pause menu");
    menu.OpenPage("GameMenu");
    menu.SetCurrentIndex(0);
    const MenuShot shot = ShootMenu("Pause", [](MenuView& view, ViewContext&) {
        view.DrawNoticeAndHeader();
        view.Draw();
    });
    const int32_t egg = shot.sprites.egg, large = shot.fonts.large;
    const Measures& m = shot.shot.measures;
    ExpectInsideAndApart(m);
    // The notice's egg carries the level's number and stays clear of its title.
    const std::vector<MeasuredQuad> eggs = Drawn(m, egg);
    ASSERT_EQ(eggs.size(), 1u);
    const MeasuredText& number = m.Text("1");
    EXPECT_TRUE(Inside(number.box, eggs[0].box)) << Named(number) << " off the egg " << Describe(eggs[0].box);
    EXPECT_GT(eggs[0].box.bottom - eggs[0].box.top, 1.3f * (number.box.bottom - number.box.top));
    for (const MeasuredText& text : OfFont(m, large))
    {
        if (text.text != "1")
        {
            EXPECT_FALSE(Overlap(text.box, eggs[0].box, 3)) << Named(text) << " on the egg";
        }
    }
}

void ShippedScreensTest::Hud(const std::string& name, const std::array<std::string, 3>& progress)
{
    SCOPED_TRACE(name);
    HudState state;
    state.hasCreature = state.inGame = true;
    state.worm.isWormHead = state.worm.playerDriven = true;
    state.worm.size = state.worm.targetSize = 0.175f + 0.004605f * 24;
    state.worm.headSegments = state.worm.bodySegments = 14;
    state.worm.adrenalineCharge = 0.6f;
    state.worm.eggReadiness = 1;
    state.worm.stomach = {{true, 0.5f, 1.5f}, {true, 0.7f, 3}};
    state.adrenalineEnabled = state.eggLayingEnabled = true;
    state.progress = progress;
    state.boss = {true, 0.6f, false, 2};
    state.nextLevelKey = "SingleLevel2";
    HudSprites sprites;
    float m = 0, metric6 = 0, metric12 = 0, metric14 = 0, metric15 = 0, smallLine = 0;
    Graphics::Rect icon, strip, eggFrame, bar;
    const ShippedShot shot = art.Shoot(name, [&](ViewContext& context) {
        ApplyPresentationTables(sprites);
        context.slowBlink = true;
        HudView view{context, sprites, [] {}, [] {}};
        view.OnGameEvent("win", true);
        view.DrawCorners();
        view.Draw(state);
        m = context.Metric(2);
        metric6 = context.Metric(6);
        metric12 = context.Metric(12);
        metric14 = context.Metric(14);
        metric15 = context.Metric(15);
        smallLine = context.LineHeight(context.fonts.small);
        icon = context.SpriteBox(sprites.worm, m, m);
        strip = context.SpriteBox(sprites.stripEmpty, std::floor(m / 2), std::floor(m / 2));
        const float eggX = m + 0.29f * context.SpriteWidth(sprites.worm);
        const float eggY = m + 1.29f * context.SpriteHeight(sprites.worm);
        eggFrame = context.SpriteBox(sprites.eggFrame, eggX, eggY);
        const float k = std::trunc(std::trunc(float(art.width)) * 0.3f);
        const float barY = float(art.height) - context.SpriteHeight(sprites.hbarLeft) - smallLine;
        bar = Graphics::Rect{std::trunc(k / 2), barY, std::trunc(k / 2) + float(art.width) - k,
                             barY + context.SpriteHeight(sprites.hbarLeft)};
    });
    const Measures& m2 = shot.measures;
    // The corner shading turns about the screen's corners and may reach past them; the rest must not.
    Measures panel = m2;
    std::erase_if(panel.quads, [&](const MeasuredQuad& quad) {
        return quad.texture == m2.registry->GetSprite(sprites.corner)->textures[0].get();
    });
    ExpectInsideAndApart(panel);
    // The pictures where the panel puts them.
    const auto expectAt = [&](int32_t sprite, const Graphics::Rect& place, const char* name) {
        const std::vector<MeasuredQuad> quads = Drawn(m2, sprite);
        ASSERT_FALSE(quads.empty()) << name;
        const Graphics::Rect box = Union(quads);
        EXPECT_NEAR(box.left, place.left, 2) << name << " " << Describe(box);
        EXPECT_NEAR(box.top, place.top, 2) << name << " " << Describe(box);
        EXPECT_NEAR(box.right, place.right, 2) << name << " " << Describe(box);
        EXPECT_NEAR(box.bottom, place.bottom, 2) << name << " " << Describe(box);
    };
    expectAt(sprites.worm, icon, "worm icon");
    expectAt(sprites.stripEmpty, strip, "adrenaline strip");
    expectAt(sprites.eggFrame, eggFrame, "egg frame");
    // The strip reaches past the icon so its filling shows.
    EXPECT_GT(strip.right, icon.right);
    // The length figure centred at metric 14, metric 6; the segments at metric 15, metric 12, inside the icon.
    const MeasuredText& length = m2.Text(HudView::LengthText(state.worm.size));
    EXPECT_NEAR(CentreX(length.box), m + metric14, 3) << Named(length);
    EXPECT_NEAR(CentreY(length.box), m + metric6, 0.3f * smallLine) << Named(length);
    const MeasuredText& segments = m2.Text("14");
    EXPECT_NEAR(CentreX(segments.box), m + metric15, 3) << Named(segments);
    EXPECT_NEAR(CentreY(segments.box), m + metric12, 0.3f * smallLine) << Named(segments);
    EXPECT_TRUE(Inside(segments.box, icon)) << Named(segments) << " outside the icon " << Describe(icon);
    // The progress lines right-aligned at the margin, top down, clear of the panel.
    float previousBottom = 0;
    for (const std::string& line : state.progress)
    {
        if (line.empty())
            continue;
        const MeasuredText& text = m2.Text(line);
        // The ink ends a side bearing short of the advance.
        EXPECT_NEAR(text.box.right, float(art.width) - m, std::max(4.0f, 0.12f * (text.box.bottom - text.box.top)))
            << Named(text);
        // A pixel a side, as the overlap check allows: the marks over Ё and Й reach that far.
        EXPECT_GE(text.box.top, previousBottom - 2) << Named(text);
        EXPECT_FALSE(Overlap(text.box, icon)) << Named(text) << " over the icon";
        EXPECT_FALSE(Overlap(text.box, strip)) << Named(text) << " over the strip";
        previousBottom = text.box.bottom;
    }
    // The caption right of the strip, on the screen; the boss bar along the bottom, its count above it.
    const MeasuredText& caption = m2.Text(art.constants->Get("Win!"));
    EXPECT_GE(caption.box.left, strip.right) << Named(caption);
    EXPECT_GE(caption.box.top, 0) << Named(caption);
    EXPECT_FALSE(Overlap(caption.box, icon)) << Named(caption) << " over the icon";
    std::vector<MeasuredQuad> bossBar = Drawn(m2, sprites.hbarLeft);
    std::erase_if(bossBar, [&](const MeasuredQuad& quad) { return quad.box.top < bar.top - 2; });
    ASSERT_EQ(bossBar.size(), 1u);
    EXPECT_NEAR(bossBar[0].box.left, bar.left, 2) << Describe(bossBar[0].box);
    EXPECT_NEAR(bossBar[0].box.top, bar.top, 2) << Describe(bossBar[0].box);
    const MeasuredText& others = m2.Text("+2");
    EXPECT_LE(others.box.bottom, bar.top + 1) << Named(others);
    EXPECT_NEAR(others.box.left, bar.left, 0.2f * (others.box.bottom - others.box.top)) << Named(others);
    // On a white floor a white text shows by its edge: a good share of dark pixels in its box.
    if (art.backdrop[0] == 1 && art.backdrop[1] == 1 && art.backdrop[2] == 1)
        for (const MeasuredText& text : m2.texts)
        {
            int32_t dark = 0, all = 0;
            for (auto y = int32_t(text.box.top); y < int32_t(text.box.bottom); ++y)
                for (auto x = int32_t(text.box.left); x < int32_t(text.box.right); ++x, ++all)
                {
                    const uint8_t* p = &shot.pixels[size_t((y * art.width + x) * 4)];
                    dark += p[0] + p[1] + p[2] < 3 * 160 ? 1 : 0;
                }
            EXPECT_GT(float(dark), 0.1f * float(all)) << Named(text) << " does not stand out of the white floor";
        }
}

void ShippedScreensTest::Dialogue(const std::string& level, const std::string& title, int32_t advances)
{
    SCOPED_TRACE("dialogue " + title);
    std::vector<DialogueView::Balloon> balloons;
    std::vector<int32_t> personSprites;
    const ShippedShot shot = art.Shoot("Dialogue-" + title, [&](ViewContext& context) {
        QuietHints hints;
        Dialogues::DialogueEngine dialogues{art.files, [] { return 0; }};
        dialogues.Init(hints, art.settings);
        dialogues.LoadLevelDialogues("Levels/" + level + "_dialogues");
        dialogues.Run(title, true, false);
        DialogueSprites sprites;
        ApplyPresentationTables(sprites);
        InputDeviceIndicator indicator;
        DialogueView view{dialogues, context, indicator, sprites, [] { return 0; }};
        context.slowBlink = true;
        // Three seconds a replica, the player going on after each.
        for (int32_t replica = 0; replica <= advances; ++replica)
        {
            if (replica > 0)
                dialogues.Advance();
            for (int frame = 0; frame < 150; ++frame)
            {
                dialogues.Update(0.02f);
                view.Update(0.02f);
            }
        }
        view.Draw();
        balloons = view.LayoutReplicas();
        for (const auto& sizes : sprites.bodies)
            personSprites.insert(personSprites.end(), sizes.begin(), sizes.end());
        for (const auto& emotions : sprites.emotions)
            for (const auto& sizes : emotions)
                personSprites.insert(personSprites.end(), sizes.begin(), sizes.end());
    });
    // A corner card rises from its corner: most of it on the screen, the rest beyond the corner.
    Measures rest = shot.measures;
    std::vector<MeasuredQuad> cards, cardsAndShades;
    for (int32_t sprite : personSprites)
    {
        for (const MeasuredQuad& quad : Drawn(rest, sprite))
            cards.push_back(quad);
        for (const MeasuredQuad& quad : rest.OfSprite(sprite))
            cardsAndShades.push_back(quad);
    }
    ASSERT_FALSE(cards.empty());
    std::erase_if(rest.quads, [&](const MeasuredQuad& quad) {
        return std::any_of(cardsAndShades.begin(), cardsAndShades.end(), [&](const MeasuredQuad& c) {
            return Inside(c.box, quad.box, 0.01f) && Inside(quad.box, c.box, 0.01f);
        });
    });
    for (const MeasuredQuad& card : cards)
    {
        const float shown = (std::min(card.box.right, float(art.width)) - std::max(card.box.left, 0.0f)) *
                            (std::min(card.box.bottom, float(art.height)) - std::max(card.box.top, 0.0f));
        EXPECT_GT(shown, 0.6f * (card.box.right - card.box.left) * (card.box.bottom - card.box.top))
            << "a card " << Describe(card.box) << " mostly off the screen";
    }
    ASSERT_EQ(balloons.size(), size_t(advances + 1));
    // Older upper balloons rise and leave through the top edge as newer ones come: what they hold may
    // cross it, nothing else.
    const auto risen = [&](const Graphics::Rect& box) {
        return box.top < 0 && std::any_of(balloons.begin() + 1, balloons.end(), [&](const DialogueView::Balloon& b) {
                   return b.y < 0 && Inside(box, {float(b.x), box.top, float(b.x + b.width), float(b.y + b.height)}, 4);
               });
    };
    std::erase_if(rest.quads, [&](const MeasuredQuad& quad) { return risen(quad.box); });
    std::erase_if(rest.texts, [&](const MeasuredText& text) { return risen(text.box); });
    ExpectInsideAndApart(rest);
    // The balloons apart and clear of the cards; every text inside its balloon but the continue prompt,
    // which stays clear of them.
    const auto boxOf = [](const DialogueView::Balloon& b) {
        return Graphics::Rect{float(b.x), float(b.y), float(b.x + b.width), float(b.y + b.height)};
    };
    for (size_t i = 0; i < balloons.size(); ++i)
    {
        const Graphics::Rect box = boxOf(balloons[i]);
        const Graphics::Rect below{0, i == 0 ? 0.0f : -float(art.height), float(art.width), float(art.height)};
        EXPECT_TRUE(Inside(box, below)) << "balloon " << i << " " << Describe(box);
        EXPECT_GT(box.bottom, 0) << "balloon " << i;
        for (const MeasuredQuad& card : cards)
            EXPECT_FALSE(Overlap(box, card.box, 4)) << "balloon " << i << " " << Describe(box) << " on a card "
                                                     << Describe(card.box);
        for (size_t k = i + 1; k < balloons.size(); ++k)
            EXPECT_FALSE(Overlap(box, boxOf(balloons[k]))) << "balloons " << i << " and " << k;
    }
    for (const MeasuredText& text : rest.texts)
    {
        const bool inABalloon = std::any_of(balloons.begin(), balloons.end(),
                                            [&](const DialogueView::Balloon& b) { return Inside(text.box, boxOf(b)); });
        if (inABalloon)
            continue;
        for (const DialogueView::Balloon& b : balloons)
            EXPECT_FALSE(Overlap(text.box, boxOf(b))) << Named(text) << " over a balloon " << Describe(boxOf(b));
    }
}

void ShippedScreensTest::Tutorial()
{
    SCOPED_TRACE("tutorial");
    int32_t circle = 0;
    const ShippedShot shot = art.Shoot("Tutorial", [&](ViewContext& context) {
        TutorialSprites sprites;
        ApplyPresentationTables(sprites);
        InputDeviceIndicator indicator;
        TutorialView view{context, indicator, sprites};
        view.SetDeviceSelection(true);
        view.Show(1);
        for (int frame = 0; frame < 60; ++frame)
            view.Update(0.02f);
        view.Draw();
        circle = sprites.circle;
    });
    const Measures& m = shot.measures;
    ExpectInsideAndApart(m);
    // Three badges side by side, each picture inside its ring.
    const std::vector<MeasuredQuad> rings = Drawn(m, circle);
    ASSERT_EQ(rings.size(), 3u);
    for (size_t i = 0; i + 1 < rings.size(); ++i)
        EXPECT_FALSE(Overlap(rings[i].box, rings[i + 1].box)) << Describe(rings[i].box) << " " << Describe(rings[i + 1].box);
    const std::vector<MeasuredQuad> ringsAndShades = m.OfSprite(circle);
    for (const MeasuredQuad& quad : m.quads)
    {
        const bool ring = std::any_of(ringsAndShades.begin(), ringsAndShades.end(), [&](const MeasuredQuad& r) {
            return Inside(r.box, quad.box, 0.01f) && Inside(quad.box, r.box, 0.01f);
        });
        if (!ring)
        {
            EXPECT_TRUE(std::any_of(rings.begin(), rings.end(), [&](const MeasuredQuad& r) {
                return Inside(quad.box, r.box, 4);
            })) << "a picture " << Describe(quad.box) << " outside every ring";
        }
    }
}

TEST_P(ShippedScreensTest, EveryScreenKeepsItsTextsAndPicturesApartInsideAndInPlace)
{
    MainMenu();
    SettingsPage();
    LevelsPage();
    PauseMenu();
    // Level 1's progress lines, then level 3's over a white floor, as level 2's glass is: there every text
    // keeps a dark edge round it.
    art.constants->LoadLevel("Levels/level1_consts");
    Hud("Hud", {art.constants->Get("Green aphids left") + ": 8", art.constants->Get("Time") + ": 0:00",
                art.constants->Get(levels.GetCurrentLevel()->descriptionKey)});
    art.constants->ClearLevel();
    art.constants->LoadLevel("Levels/level3_consts");
    art.backdrop = {1, 1, 1, 1};
    Hud("Hud-OnWhite", {art.constants->Get("Green worms left") + ": 1", art.constants->Get("Time") + ": 02:59", ""});
    Dialogue("level3", "level3_briefing", 2);
    Dialogue("level1", "level1_start", 0);
    Tutorial();
}

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, ShippedScreensTest, ShippedSizesAndLanguages(), ShippedShotName);
} // namespace
} // namespace Vermora::Render::Testing

