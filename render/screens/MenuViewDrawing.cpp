/*
 * Paints the open menu page, its header and hint, the title and the support banner. Draw fetches
 * the places from Layout, hands them to the draw method for the page's kind, then adds the
 * selected child's hint and the banner. The methods change nothing in the view; they read the
 * selection from the model and the hover and press state that the mouse handlers leave behind.
 * DrawTitle and DrawNoticeAndHeader are separate entry points, and both end in DrawPageHeader,
 * which builds its text from the model's page stack.
 */
#include "DrawEngine/SpriteDrawer.h"
#include "account/UserSettings.h"
#include "menus/Menu.h"
#include "render/screens/MenuView.h"
#include "render/screens/NoticePopupView.h"
#include "render/ViewContext.h"

#include <algorithm>
#include <cmath>

namespace Vermora::Render
{
using Menus::MenuItem;

namespace
{
constexpr const char* VersionNumber = "4.1.102.757";
// Must match the id the model gives its exit page, or the header stays empty there when the page
// stack is empty.
constexpr const char* ExitPageId = "ExitMenu";
} // namespace

// Callers pass the item's left edge and its middle line. The marker is moved left by its own width
// and up by half its height, so one of 16 by 12 asked for at (100, 50) is drawn at (84, 44).
void MenuView::DrawMarker(float x, float y, int32_t child) const
{
    int32_t marker = HasPressedLook(child) ? context.sprites.bulletSmooth : context.sprites.bullet;
    context.DrawShadowedSprite(std::floor(x - context.SpriteWidth(marker)),
                               std::floor(y - context.SpriteHeight(marker) / 2), marker, ViewColours::White);
}

// Layout is taken once and passed on, so a whole frame uses one set of places. The banner comes
// last and lies over the page and the hint.
void MenuView::Draw() const
{
    const MenuItem* page = menu.GetOpenPage();
    if (!page)
        return;
    std::vector<Place> places = Layout();
    switch (page->kind)
    {
    case Menus::MenuItemPlain:
        DrawPlainPage(*page, places);
        break;
    case Menus::MenuItemSettings:
        DrawSettingsPage(*page, places);
        break;
    case Menus::MenuItemLevelsMenu:
        DrawLevelsPage(*page, places);
        break;
    case Menus::MenuItemLanguageSet:
        DrawLanguagePage(*page, places);
        break;
    default:
        break;
    }
    if (const MenuItem* current = CurrentChild())
    {
        std::string hint = context.Text(current->hint);
        if (!hint.empty())
        {
            float margin = context.Metric(2);
            context.DrawShadowedText(margin, context.Height() - margin - context.LineHeight(context.fonts.text),
                                     context.fonts.text, hint, ViewColours::White);
        }
    }
    if (bannerShown)
        DrawBanner();
}

// Each place's child is an index into page.children, so the places must come from the layout of
// this same page.
void MenuView::DrawPlainPage(const MenuItem& page, const std::vector<Place>& places) const
{
    const ViewFonts& fonts = context.fonts;
    const float lh = context.LineHeight(fonts.medium);
    for (const Place& place : places)
    {
        const MenuItem& child = *page.children[size_t(place.child)];
        if (child.id == "UserLogin")
        {
            context.DrawShadowedText(place.x, place.y, fonts.small, settings.login, ItemColour(place.child));
            continue;
        }
        if (child.id == "LoginItem")
        {
            std::string value = LoginValue(child);
            context.DrawShadowedText(place.x, place.y, fonts.largeText, value, ViewColours::Red);
            // The cursor follows the end of the login text and is drawn in one half of the blink
            // only.
            if (context.fastBlink)
                context.DrawShadowedText(place.x + context.TextWidth(fonts.largeText, value), place.y, fonts.largeText,
                                         "|", ViewColours::White);
            const int32_t card = context.sprites.personCard;
            context.DrawShadowedSprite(
                std::floor(context.Width() / 2 - context.SpriteWidth(card) - context.Metric(9) / 2),
                std::floor(context.Metric(1)), card, ViewColours::White);
            continue;
        }
        context.DrawShadowedText(place.x, place.y, fonts.medium, context.Text(child.title), ItemColour(place.child));
        if (IsCurrent(place.child))
            DrawMarker(place.x, place.y + lh / 2, place.child);
    }
}

// Titles end at the middle and values start just right of it. The middle must be truncated as in
// LayoutSettingsPage, or the two sides shift against each other by a fraction.
void MenuView::DrawSettingsPage(const MenuItem& page, const std::vector<Place>& places) const
{
    const ViewFonts& fonts = context.fonts;
    const float xc = std::trunc(context.Width() / 2);
    for (const Place& place : places)
    {
        const MenuItem& child = *page.children[size_t(place.child)];
        const Graphics::Colour& colour = ItemColour(place.child);
        auto drawTitle = [&] {
            std::string title = context.Text(child.title);
            context.DrawShadowedText(xc - context.TextWidth(fonts.small, title), place.y, fonts.small, title,
                                     ViewColours::White);
        };
        switch (child.kind)
        {
        case Menus::MenuItemSet:
        case Menus::MenuItemLanguageSet:
            drawTitle();
            context.DrawShadowedText(place.x, place.y, fonts.small, SetValueText(child), colour);
            break;
        case Menus::MenuItemSlider:
        {
            drawTitle();
            const int32_t block = context.sprites.block;
            const float step = context.SpriteWidth(block) + 2;
            // With index 5, blocks 0 to 4 are full and 5 to 11 empty. The step must stay the same
            // as in OnMouseDown and LayoutSettingsPage, or a click sets another value than the one
            // under the pointer.
            for (int32_t k = 0; k < 12; ++k)
                context.DrawShadowedSprite(std::floor(step * float(k) + place.x), std::floor(place.y),
                                           k < child.index ? block : context.sprites.blockEmpty, colour);
            break;
        }
        case Menus::MenuItemControlKey:
        {
            drawTitle();
            float offset = 0;
            std::string keys = KeysText(child, IsCurrent(place.child), &offset);
            context.DrawShadowedText(place.x + offset, place.y, fonts.small, keys, colour);
            break;
        }
        default:
            context.DrawShadowedText(place.x, place.y, fonts.medium, context.Text(child.title), colour);
            if (IsCurrent(place.child))
                DrawMarker(place.x, place.y + context.LineHeight(fonts.medium) / 2, place.child);
            break;
        }
    }
}

// The selected child's first value, if it has one, goes above the cells. Back shares the list of
// places with the eggs but is drawn as text with a marker.
void MenuView::DrawLevelsPage(const MenuItem& page, const std::vector<Place>& places) const
{
    const ViewFonts& fonts = context.fonts;
    const float w = context.Width();
    if (const MenuItem* current = CurrentChild())
    {
        std::string header = current->values.empty() ? std::string() : context.Text(current->values.front());
        if (!header.empty())
            context.DrawShadowedText(w / 2 - context.TextWidth(fonts.small, header) / 2, context.Metric(1) - 5,
                                     fonts.small, header, ViewColours::White);
    }
    const float lh = context.LineHeight(fonts.large);
    for (const Place& place : places)
    {
        const MenuItem& child = *page.children[size_t(place.child)];
        if (child.kind == Menus::MenuItemBack)
        {
            context.DrawShadowedText(place.x, place.y, fonts.medium, context.Text(child.title),
                                     ItemColour(place.child));
            if (IsCurrent(place.child))
                DrawMarker(place.x, place.y + context.LineHeight(fonts.medium) / 2, place.child);
            continue;
        }
        const bool unused = child.kind == Menus::MenuItemUnused;
        const bool pressedLook = HasPressedLook(place.child);
        context.DrawShadowedSprite(place.x, place.y, pressedLook ? context.sprites.eggCracked : context.sprites.egg,
                                   ViewColours::White, ViewColours::Shadow, 2, unused ? 0.85f : 1.0f,
                                   LevelAngle(place.child));
        // A cracked egg and an unused cell show no number.
        if (pressedLook || unused)
            continue;
        std::string number = std::to_string(place.child + 1);
        float nw = context.TextWidth(fonts.large, number);
        // Centres the number on the egg's position and rounds to the nearest whole unit: for x =
        // 100 and a width of 21, 89.5 + 0.5 gives 90.
        context.drawer.DrawText(std::floor(place.x - nw / 2 + 0.5f), std::floor(place.y - lh / 2 + 0.5f), fonts.large,
                                number, IsCurrent(place.child) ? ViewColours::Red : ViewColours::Black);
    }
}

void MenuView::DrawLanguagePage(const MenuItem& page, const std::vector<Place>& places) const
{
    for (const Place& place : places)
    {
        const MenuItem& child = *page.children[size_t(place.child)];
        if (child.kind == Menus::MenuItemBack)
        {
            // LayoutLanguagePage measures this same word, not the child's title, so the two must
            // change together.
            context.DrawShadowedText(place.x, place.y, context.fonts.medium, context.Text("Back"),
                                     ItemColour(place.child));
            if (IsCurrent(place.child))
                DrawMarker(place.x, place.y + context.LineHeight(context.fonts.medium) / 2, place.child);
            continue;
        }
        // A flag keeps its own colours; the marker shows the current one.
        context.DrawShadowedSprite(place.x, place.y, context.sprites.languages[size_t(place.child)],
                                   ViewColours::White);
        // No half line is added here, unlike for text, because the marker is centred on the flag's
        // own y.
        if (IsCurrent(place.child))
            DrawMarker(place.x, place.y, place.child);
    }
}

void MenuView::DrawTitle() const
{
    if (!menu.GetOpenPage())
        return;
    const ViewFonts& fonts = context.fonts;
    const float w = context.Width();
    const float top = context.Metric(1);
    std::string title = context.Text("Vermora");
    float tw = context.TextWidth(fonts.huge, title);
    context.DrawShadowedText(w / 2 - tw / 2, top - context.Metric(11), fonts.huge, title, ViewColours::White,
                             ViewColours::Shadow, 3);
    std::string version = context.Text("Version") + " " + VersionNumber;
    // Ends at the title's right edge. On a width of 1000, with a title 400 wide and a version text
    // 90 wide, it starts at 500 + 200 - 90 = 610.
    context.DrawShadowedText(w / 2 + tw / 2 - context.TextWidth(fonts.small, version), top - context.Metric(10),
                             fonts.small, version, ViewColours::White);
    DrawPageHeader();
}

// The header is drawn after the notice and so lies over it. Without an open page the header is
// left out, but the notice is still drawn.
void MenuView::DrawNoticeAndHeader() const
{
    notice.Draw(true);
    DrawPageHeader();
}

// Walks the page stack from its end and puts each title in front, so of A, B, C and D the last
// three give "B > C > D". A levels page among them switches the look to red text without a plate.
void MenuView::DrawPageHeader() const
{
    const MenuItem* openItem = menu.GetOpenPage();
    if (!openItem)
        return;
    std::vector<MenuItem*> stack = menu.GetPageStack();
    std::string text;
    bool levels = false;
    int32_t taken = 0;
    // An entry skipped as Back or for an empty title still uses up one of the three turns.
    for (auto entry = stack.rbegin(); entry != stack.rend() && taken < 3; ++entry, ++taken)
    {
        const MenuItem* item = *entry;
        if (item->kind == Menus::MenuItemLevelsMenu)
        {
            levels = true;
            // The open levels page names its chosen level; one deeper in the stack names itself.
            if (item == openItem && CurrentChild())
                item = CurrentChild();
            // With Back selected, the open levels page adds nothing to the path, though the red
            // look stays.
            if (item->kind == Menus::MenuItemBack)
                continue;
        }
        if (!item->title.empty())
            text = text.empty() ? context.Text(item->title) : context.Text(item->title) + " > " + text;
    }
    // The exit page is a root page of its own; its title is the question that its items answer.
    if (stack.empty() && openItem->id == ExitPageId)
        text = context.Text(openItem->title);
    // This is the case for an empty stack outside the exit page, or when none of the entries taken
    // gave a title.
    if (text.empty())
        return;
    const ViewFonts& fonts = context.fonts;
    const float w = context.Width();
    const float y0 = context.Metric(1) - context.Metric(16);
    const float tw = context.TextWidth(fonts.medium, text);
    if (levels)
    {
        context.DrawShadowedText(w / 2 - tw / 2, y0, fonts.medium, text, ViewColours::Red);
        return;
    }
    const float lh = context.LineHeight(fonts.medium);
    // At least as wide as eight digits in the huge font, and wider for long paths. If that minimum
    // is 300 and Metric(2) is 20, a text 200 wide gets a plate of 300 and one 400 wide gets 450.
    float plate = std::max(context.TextWidth(fonts.huge, "12345678"), tw + 2.5f * context.Metric(2));
    Graphics::Rect box;
    box.left = std::floor(w / 2 - plate / 2);
    box.top = std::floor(y0 - 0.1f * lh);
    box.right = std::floor(box.left + plate);
    box.bottom = std::floor(y0 + lh);
    // The plate takes two passes over the same box with different blend modes. The text must
    // follow both, or the plate would be painted over it.
    context.drawer.DrawSpriteInRect(context.sprites.whitePixel, box, Graphics::Colour{1, 1, 1, 0.3f},
                                    Graphics::BlendMode::Alpha);
    context.drawer.DrawSpriteInRect(context.sprites.whitePixel, box, ViewColours::White,
                                    Graphics::BlendMode::MultiplyAdd);
    context.drawer.DrawTextAtPixel(w / 2 - tw / 2, y0, fonts.medium, text, ViewColours::Black);
}

void MenuView::DrawBanner() const
{
    if (!IsBannerVisible())
        return;
    const int32_t banner = context.sprites.greenlightBanner;
    // The position below repeats the sums in BannerBox, so the banner answers the mouse where it
    // is seen only while both stay the same.
    const float bw = context.SpriteWidth(banner);
    const float bh = context.SpriteHeight(banner);
    const float x = context.Width() - bw - 10;
    const float y = context.Height() - bh - 10;
    // The shadow lies 4 to the right and 4 down, and goes first so that the banner covers the rest
    // of it.
    context.drawer.DrawSprite(x + 4, y + 4, banner, ViewColours::Shadow, Graphics::BlendMode::Alpha);
    context.drawer.DrawSprite(x, y, banner, ViewColours::White, Graphics::BlendMode::Alpha);
    if (bannerHovered)
    {
        Graphics::Rect box = BannerBox();
        context.drawer.DrawFrame(box.left + 1, box.top + 1, bw - 1, bh - 1);
    }
}
} // namespace Vermora::Render
