/*
 * Checks the menu view against a small page tree: where items are laid out, what is drawn there,
 * how mouse input selects and activates them and which sounds follow. Mouse calls act on the menu,
 * which queues events; OnMenuEvents then turns these into sounds and the pressed item, so the
 * tests call it after each press or release they want to hear. Layout and the drawn quads are
 * compared with each other or with sums from the fixture's metrics. The last test needs no view
 * and checks which addresses may be opened.
 */
#include "account/UserSettings.h"
#include "core/LevelSet.h"
#include "core/Languages.h"
#include "menus/Menu.h"
#include "render/screens/MenuView.h"
#include "render/screens/NoticePopupView.h"
#include "render/screens/SupportPage.h"
#include "render/sound/SoundCatalogue.h"
#include "tests/render/support/ViewFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vermora::Render::Testing
{
namespace
{
using Menus::MenuItem;

// Makes count level items with ids such as L0, L1 and L2. They all share the title "lvl", so one
// replacement text serves the whole grid.
std::string Levels(const std::string& prefix, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "<level id=\"" + prefix + std::to_string(i) + "\" title=\"lvl\"/>";
    return text;
}

// The order of the children matters, because tests address them by index: under Root, 1 is Play, 2
// Options and 3 Settings; under Settings, 0 is the set, 1 the slider, 3 Deep and 4 the language
// list.
const std::string Tree = R"(<page id="Root" title="root">
  <page id="UserLogin"/>
  <page id="Play" title="play" hint="hintplay"><page id="Game" title="game"/>
    <levels-menu id="FewLevels" title="many">)" + Levels("F", 3) + R"(<back id="FewBack" title="back"/></levels-menu>
  </page>
  <page id="Options" title="options"/>
  <settings id="Settings" title="settings">
    <set id="Set" title="sound"><value>on</value><value>off</value></set>
    <slider id="Slider" title="volume"/>
    <control-key id="Key" title="jump"><value>a</value><value>UNKNOWN</value><value>c</value></control-key>
    <page id="Deep" title="deep"><page id="Deeper" title="deeper"><page id="Deepest" title="last"><page id="End" title="end"/></page></page></page>
    <language-set id="Lang" title="lang"/>
  </settings>
  <levels-menu id="Levels" title="levels">)" + Levels("L", 21) + R"(<back id="LevelsBack" title="back"/></levels-menu>
  <levels-menu id="ManyLevels" title="many">)" + Levels("M", 26) + R"(</levels-menu>
  <page id="LaunchMenu" title="launch"><page id="Start" title="start"/></page>
</page>)";

class MenuViewTest : public ViewFixture
{
protected:
    MenuViewTest()
    {
        folder.Write("Texts/languages.xml", "<languages><language>rus</language><language>eng</language>"
                                            "<language>spa</language></languages>");
        LoadLanguages("Texts/languages.xml", files);
        folder.Write("Menus/Main.xml", Tree);
        menu.Load("Menus/Main.xml");
        for (const char* key : {"root", "play", "options", "settings", "sound", "on", "off", "volume", "jump", "deep",
                                "deeper", "last", "lang", "levels", "lvl", "back", "many", "launch", "start",
                                "hintplay", "game", "end", "Back", "OwnLanguageName"})
            texts[key] = key;
        texts["Vermora"] = "vermora";
        texts["Version"] = "version";
        settings.login = "worm";
        ViewSprites& sprites = context.sprites;
        sprites.bullet = MakeSprite(6, 6);
        sprites.bulletSmooth = MakeSprite(6, 6);
        sprites.block = MakeSprite(8, 8);
        sprites.blockEmpty = MakeSprite(8, 8);
        sprites.egg = MakeSprite(24, 24);
        sprites.eggCracked = MakeSprite(24, 24);
        sprites.greenlightBanner = MakeSprite(40, 20);
        for (int32_t& flag : sprites.languages)
            flag = MakeSprite(20, 14);
        context.screenMetrics[1] = 80;
        context.screenMetrics[2] = 10;
        context.screenMetrics[7] = 30;
        context.screenMetrics[8] = 20;
        context.screenMetrics[16] = 30;
        // Addresses are collected instead of opened, so a test can see what a click would have
        // brought up.
        view.SetPageOpener([this](const std::string& address) { opened.push_back(address); });
        // Six different numbers, so the list of played sounds shows both which sounds came and in
        // what order.
        SoundCatalogue::Pop = 4;
        SoundCatalogue::MenuIn = 2;
        SoundCatalogue::Click = 3;
        SoundCatalogue::Crack = 1;
        SoundCatalogue::WriggleLeft = 5;
        SoundCatalogue::WriggleRight = 6;
    }
    // The language is global state, so later tests start from index 0 again.
    ~MenuViewTest() override { SetCurrentLanguage(0); }

    // Opens a page with the given item selected and throws away the events this queues, so that a
    // test hears only the sounds of its own actions.
    void Open(const std::string& page, int32_t index)
    {
        menu.OpenPage(page);
        menu.SetCurrentIndex(index);
        while (menu.PopEvent() != Menus::MenuEventNone)
        {
        }
    }

    static float CentreX(const Graphics::Rect& r) { return (r.left + r.right) / 2; }
    static float CentreY(const Graphics::Rect& r) { return (r.top + r.bottom) / 2; }

    Menus::Menu menu{files};
    LevelSet levels;
    NoticePopupView notice{context, levels};
    UserSettings settings;
    MenuView view{menu, notice, settings, context};
    std::vector<std::string> opened;
};

// Every hit box sits on what is drawn for its child, and the drawn centre selects that child.
TEST_F(MenuViewTest, HitBoxesMatchTheDrawingOnEveryPageKind)
{
    struct Case
    {
        const char* page;
        int32_t selected;
        size_t places;
    };
    // Place counts follow from the tree: Root has 7 children, Settings 5, Levels 21 eggs and a
    // back item, and the language page 3 languages and one more item.
    for (const Case& c : {Case{"Root", 1, 7}, Case{"Settings", 0, 5}, Case{"Levels", 0, 22}, Case{"Lang", 0, 4}})
    {
        SCOPED_TRACE(c.page);
        if (std::string(c.page) == "Lang")
        {
            // The language page is reached through its item, the fifth under Settings, not by
            // name.
            Open("Settings", 4);
            menu.Activate();
        }
        else
            Open(c.page, c.selected);
        std::vector<MenuView::Place> places = view.Layout();
        ASSERT_EQ(places.size(), c.places);
        for (const MenuView::Place& place : places)
        {
            SCOPED_TRACE(place.child);
            view.Draw();
            // Item texts and sprites, shadows and markers left out.
            Graphics::Rect drawn{1e9f, 1e9f, -1e9f, -1e9f};
            for (const DrawnQuad& quad : DrawnQuads())
            {
                if (!SameColour(quad.colour, ViewColours::White) && !SameColour(quad.colour, ViewColours::Red) &&
                    !SameColour(quad.colour, ViewColours::Black))
                    continue;
                float x = CentreX(quad.box), y = CentreY(quad.box);
                // A quad belongs to the item whose hit box holds its centre, so a sprite may stick
                // out a little and still count.
                if (x < place.hit.left || x > place.hit.right || y < place.hit.top || y > place.hit.bottom)
                    continue;
                drawn = {std::min(drawn.left, quad.box.left), std::min(drawn.top, quad.box.top),
                         std::max(drawn.right, quad.box.right), std::max(drawn.bottom, quad.box.bottom)};
            }
            ASSERT_LT(drawn.left, drawn.right) << "something is drawn in the hit box";
            EXPECT_NEAR(CentreX(drawn), CentreX(place.hit), 1.0);
            EXPECT_NEAR(CentreY(drawn), CentreY(place.hit), 1.0);

            EXPECT_TRUE(view.OnMouseMove(std::round(CentreX(place.hit)), std::round(CentreY(place.hit))));
            // Moving the mouse changes the selection, but the places were taken once before the
            // loop, so the hit boxes must not depend on which item is selected.
            EXPECT_EQ(menu.GetSelectedIndex(), place.child);
            EXPECT_EQ(view.GetHovered(), place.child);
        }
        // A point outside every hit box clears the hover.
        EXPECT_FALSE(view.OnMouseMove(2, 2));
        EXPECT_EQ(view.GetHovered(), -1);
    }
}

TEST_F(MenuViewTest, MenuEventsPlayTheirSoundsAndTrackThePressedItem)
{
    Open("Root", 1);
    // Takes the mouse off all items and handles what is queued before the sounds are cleared.
    view.OnMouseMove(0, 0);
    view.OnMenuEvents();
    played.clear();
    MenuView::Place play = view.Layout()[1];
    float x = CentreX(play.hit), y = CentreY(play.hit);

    EXPECT_TRUE(view.OnMouseDown(x, y, true));
    view.OnMenuEvents();
    EXPECT_EQ(view.GetPressed(), 1);
    EXPECT_TRUE(view.OnMouseUp(x, y, true)) << "the release activates";
    view.OnMenuEvents();
    // MenuIn belongs to the press and Click to the activation on release.
    EXPECT_EQ(played, (std::vector<int>{SoundCatalogue::MenuIn, SoundCatalogue::Click}));
    EXPECT_EQ(view.GetPressed(), -1);
    EXPECT_TRUE(menu.IsCurrentPage("Play"));

    Open("Root", 1);
    played.clear();
    MenuView::Place options = view.Layout()[2];
    view.OnMouseDown(x, y, true);
    view.OnMenuEvents();
    // Press and release fall on different items, so nothing is activated. The selection moves to
    // Options, which is the Pop after the MenuIn of the press.
    view.OnMouseUp(CentreX(options.hit), CentreY(options.hit), true);
    view.OnMenuEvents();
    EXPECT_EQ(view.GetPressed(), -1) << "released on another item";
    EXPECT_TRUE(menu.IsCurrentPage("Root"));
    EXPECT_EQ(played, (std::vector<int>{SoundCatalogue::MenuIn, SoundCatalogue::Pop}));

    Open("Levels", 0);
    played.clear();
    view.OnMouseDown(CentreX(view.Layout()[3].hit), CentreY(view.Layout()[3].hit), true);
    view.OnMenuEvents();
    // The selection jumps from egg 0 to egg 3, hence Pop; pressing a level then cracks its egg
    // where an ordinary item plays MenuIn.
    EXPECT_EQ(played, (std::vector<int>{SoundCatalogue::Pop, SoundCatalogue::Crack}));
}

TEST_F(MenuViewTest, RightButtonGoesBackOrStepsASetBack)
{
    // Settings is entered from Root, so that there is a page to go back to.
    Open("Root", 3);
    menu.Activate();
    menu.SetCurrentIndex(0);
    menu.FindItem("Set")->index = 1;
    MenuView::Place set = view.Layout()[0];
    view.OnMouseDown(CentreX(set.hit), CentreY(set.hit), false);
    view.OnMouseUp(CentreX(set.hit), CentreY(set.hit), false);
    // The set takes the right click itself and steps from 1 to 0.
    EXPECT_EQ(menu.FindItem("Set")->index, 0);

    // Far from every item, the same button leaves the page.
    view.OnMouseUp(300, 230, false);
    EXPECT_TRUE(menu.IsCurrentPage("Root"));
}

TEST_F(MenuViewTest, SliderClicksRoundToTheNearestBlockEdge)
{
    Open("Settings", 1);
    // The block's pivot is its centre.
    const float first = std::trunc(320.0f / 2) + 12 - 4;
    const float y = CentreY(view.Layout()[1].hit);
    // Blocks 8 wide, 2 apart.
    for (auto [x, value] : {std::pair{first + 3, 0}, {first + 7, 1}, {first + 34, 3}, {first + 36, 4},
                            {first + 118, 12}})
    {
        view.OnMouseDown(x, y, true);
        EXPECT_EQ(menu.FindItem("Slider")->index, value) << x - first;
    }
}

TEST_F(MenuViewTest, LevelGridTakesSevenColumnsAndNoMoreCellsThanAngles)
{
    Open("Levels", 0);
    std::vector<MenuView::Place> places = view.Layout();
    const float c = 30, top = 80;
    // Place 7 is the first egg of the second row: three columns left of the middle, x = 160 - 90 =
    // 70, and y = 80 + 27 + 30 = 137.
    EXPECT_FLOAT_EQ(places[7].x, 160 - 3 * c);
    EXPECT_FLOAT_EQ(places[7].y, top + 0.9f * c + c);
    // 21 levels fill three rows of seven, so the back title belongs to row index 3: 107 + 90 - 12
    // = 185.
    EXPECT_FLOAT_EQ(places.back().y, top + 0.9f * c + 3 * c - 0.4f * c) << "the back title above the fourth row";

    Open("FewLevels", 0);
    places = view.Layout();
    ASSERT_EQ(places.size(), 4u);
    // Three levels leave the first row part-filled, yet the title moves on to the next one: 107 +
    // 30 - 12 = 125.
    EXPECT_FLOAT_EQ(places.back().y, top + 0.9f * c + c - 0.4f * c) << "below a part-filled row, not in it";
    EXPECT_GE(places.back().hit.top, places[0].hit.bottom) << "clear of the eggs";

    Open("ManyLevels", 0);
    // The page has 26 levels, but the layout stops at the number of cells the view provides.
    EXPECT_EQ(view.Layout().size(), size_t(MenuView::LevelCells));
    view.Draw();
    DrawnQuads();
}

TEST_F(MenuViewTest, BannerHoverNeverSticksAndOpensOnlyTheBuiltInAddress)
{
    Open("Root", 1);
    view.ShowBanner();
    Graphics::Rect banner = view.BannerBox();
    float bx = CentreX(banner), by = CentreY(banner);
    MenuView::Place play = view.Layout()[1];

    EXPECT_TRUE(view.OnMouseMove(bx, by) || view.IsBannerHovered());
    EXPECT_TRUE(view.IsBannerHovered());
    // Goes from the banner to the item with no empty point between, so the hover must end on this
    // one move.
    view.OnMouseMove(CentreX(play.hit), CentreY(play.hit));
    EXPECT_FALSE(view.IsBannerHovered()) << "straight from the banner onto an item";
    // Play was already the selected item, so no Pop joins the two banner sounds.
    EXPECT_EQ(played, (std::vector<int>{SoundCatalogue::WriggleLeft, SoundCatalogue::WriggleRight}));

    view.OnMouseDown(CentreX(play.hit), CentreY(play.hit), true);
    view.OnMenuEvents();
    view.OnMouseUp(CentreX(play.hit), CentreY(play.hit), true);
    // The click belongs to the item alone; the banner, no longer hovered, opens nothing.
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(menu.IsCurrentPage("Play"));

    Open("Root", 1);
    view.OnMouseMove(bx, by);
    view.OnMouseUp(bx, by, true);
    EXPECT_EQ(opened, (std::vector<std::string>{SupportPageAddress}));

    Open("LaunchMenu", 0);
    view.OnMouseMove(bx, by);
    EXPECT_FALSE(view.IsBannerHovered()) << "the launch page draws no banner";
    view.OnMouseUp(bx, by, true);
    // Still the one address from Root: the same point on the launch page adds none.
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(MenuViewTest, PageHeaderShowsTheLastThreePages)
{
    Open("Root", 3);
    menu.Activate();
    menu.SetCurrentIndex(3);
    // Activates Deep, then Deeper, then Deepest; from Deep on, the wanted page is the first child.
    for (int i = 0; i < 3; ++i)
        menu.Activate();
    ASSERT_TRUE(menu.IsCurrentPage("Deepest"));
    ASSERT_EQ(menu.GetPageStack().size(), 4u);
    view.DrawTitle();
    // "deep > deeper > last" in black on the plate: 14 letters, 4 spaces, 2 signs.
    std::vector<DrawnQuad> quads = DrawnQuads();
    // Five pages lie on the path, and the two oldest, root and settings, are left out: 4 + 6 + 4
    // letters remain. Spaces count as quads too.
    EXPECT_EQ(OfColour(quads, ViewColours::Black).size(), 14u + 4u + 2u);
}

TEST(SupportPage, OnlyPlainHttpsAddressesAreOpened)
{
    for (auto [address, openable] :
         {std::pair{SupportPageAddress, true}, {"https://a.example/x?y=1", true}, {"http://a.example", false},
          {"file:///etc/passwd", false}, {"https://", false}, {"https://a b", false}, {"https://a\";rm", false},
          {"--help", false}, {"https://a\n", false}})
        EXPECT_EQ(IsOpenableAddress(address), openable) << address;
}
} // namespace
} // namespace Vermora::Render::Testing
