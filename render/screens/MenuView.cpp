/*
 * Works out where the open menu page's children sit and turns mouse input into calls on the menu
 * model. Layout picks a layout method by the page's kind, and HitTest walks the places it returns,
 * asks the model to select the one under the pointer and otherwise tries the support banner. The
 * handlers then read their target from the model's selected index. They share the hovered and
 * pressed indices, where -1 means none, and a left release activates only the item still marked as
 * pressed. OnMenuEvents drains the model's events, plays their sounds and updates the pressed
 * index.
 */
#include "render/screens/MenuView.h"

#include "account/UserSettings.h"
#include "menus/Menu.h"
#include "render/screens/SupportPage.h"
#include "render/ViewContext.h"
#include "render/sound/SoundCatalogue.h"

#include <algorithm>
#include <cmath>

namespace Vermora::Render
{
using Menus::MenuItem;

namespace
{
// A levels page has one cell per angle.
constexpr float EggAngles[] = {0.945f, 6.098f, 5.179f, 4.142f, 1.789f, 3.377f, 1.285f, 5.539f,
                               3.305f, 4.958f, 1.409f, 5.474f, 5.926f, 0.735f, 5.211f, 2.141f,
                               2.645f, 3.874f, 3.602f, 4.685f, 1.858f, 5.0f,   4.5f,   1.8f};
// LevelAngle reads the table without a bounds check, so the table must grow or shrink together
// with LevelCells.
static_assert(std::size(EggAngles) == MenuView::LevelCells);
constexpr int32_t LevelColumns = 7;

Graphics::Rect Box(float x, float y, float width, float height)
{
    return {x, y, x + width, y + height};
}

// Both edges are floored and both count as inside. With left 10.7 and right 20.9, x = 10 and x =
// 20 hit but x = 20.5 misses.
bool Inside(const Graphics::Rect& r, float x, float y)
{
    return x >= std::floor(r.left) && x <= std::floor(r.right) && y >= std::floor(r.top) && y <= std::floor(r.bottom);
}
} // namespace

float MenuView::LevelAngle(int32_t index)
{
    return EggAngles[index];
}

// The four arguments are kept as references, so they must outlive the view.
MenuView::MenuView(Menus::Menu& menu, const NoticePopupView& notice, const UserSettings& settings,
                   const ViewContext& context)
    : menu(menu), notice(notice), settings(settings), context(context),
      openPage([](const std::string& address) { OpenInBrowser(address); })
{
}

// Empties the queue in one call. A press marks the selected child as pressed and an activation
// clears the mark, so the pressed look ends once an item has been activated.
void MenuView::OnMenuEvents()
{
    for (int32_t event = menu.PopEvent(); event != Menus::MenuEventNone; event = menu.PopEvent())
    {
        switch (event)
        {
        case Menus::MenuEventLevelPressed:
            context.Play(SoundCatalogue::Crack);
            pressed = menu.GetSelectedIndex();
            break;
        case Menus::MenuEventItemPressed:
            context.Play(SoundCatalogue::MenuIn);
            pressed = menu.GetSelectedIndex();
            break;
        case Menus::MenuEventActivated:
            context.Play(SoundCatalogue::Click);
            pressed = -1;
            break;
        case Menus::MenuEventValueChanged:
        case Menus::MenuEventSelectionMoved:
            context.Play(SoundCatalogue::Pop);
            break;
        default:
            break;
        }
    }
}

const MenuItem* MenuView::CurrentChild() const
{
    const MenuItem* page = menu.GetOpenPage();
    int32_t index = menu.GetSelectedIndex();
    if (!page || index < 0 || size_t(index) >= page->children.size())
        return nullptr;
    return page->children[size_t(index)];
}

bool MenuView::IsCurrent(int32_t child) const
{
    return child == menu.GetSelectedIndex();
}

const Graphics::Colour& MenuView::ItemColour(int32_t child) const
{
    return IsCurrent(child) ? ViewColours::Red : ViewColours::White;
}

// Layout and drawing both take the text from here, so the hit box is measured on what is drawn. An
// index outside the values gives an empty text.
std::string MenuView::SetValueText(const MenuItem& item) const
{
    if (item.index < 0 || size_t(item.index) >= item.values.size())
        return "";
    return context.Text(item.values[size_t(item.index)]);
}

std::string MenuView::LoginValue(const MenuItem& item) const
{
    return item.values.empty() ? std::string() : item.values.front();
}

// Reads at most the first three values, or two while the selected item waits for a key, and skips
// empty and UNKNOWN ones, so W, UNKNOWN, UP gives "W, UP".
std::string MenuView::KeysText(const MenuItem& item, bool current, float* offset) const
{
    bool waiting = current && menu.IsWaitingForKey();
    size_t count = std::min(item.values.size(), size_t(waiting ? 2 : 3));
    std::string keys;
    for (size_t i = 0; i < count; ++i)
    {
        const std::string& value = item.values[i];
        if (value.empty() || value == "UNKNOWN")
            continue;
        keys += keys.empty() ? value : ", " + value;
    }
    *offset = 0;
    if (!waiting)
        return keys;
    // In the other half of the blink the question marks are left out and the rest is shifted by
    // their width, so the keys stay in place while the marks flash.
    if (context.fastBlink)
        return "???, " + keys;
    *offset = context.TextWidth(context.fonts.small, "???");
    return ", " + keys;
}

// Built afresh on each call, so drawing and hit-testing both follow the model's present state. A
// page kind without a case here has no places and so no item to hit.
std::vector<MenuView::Place> MenuView::Layout() const
{
    const MenuItem* page = menu.GetOpenPage();
    if (!page)
        return {};
    switch (page->kind)
    {
    case Menus::MenuItemPlain:
        return LayoutPlainPage(*page);
    case Menus::MenuItemSettings:
        return LayoutSettingsPage(*page);
    case Menus::MenuItemLevelsMenu:
        return LayoutLevelsPage(*page);
    case Menus::MenuItemLanguageSet:
        return LayoutLanguagePage(*page);
    default:
        return {};
    }
}

// Stacks the children in rows from the top margin, with two exceptions by id: UserLogin goes up
// beside the title and takes no row, and LoginItem ends the layout, so children after it are
// neither drawn nor hit.
std::vector<MenuView::Place> MenuView::LayoutPlainPage(const MenuItem& page) const
{
    const ViewFonts& fonts = context.fonts;
    const float w = context.Width();
    const float top = context.Metric(1);
    const float rowStep = context.LineHeight(fonts.medium) + 5;
    std::vector<Place> places;
    float y = top;
    for (size_t i = 0; i < page.children.size(); ++i)
    {
        const MenuItem& child = *page.children[i];
        Place place;
        place.child = int32_t(i);
        if (child.id == "UserLogin")
        {
            // The left edge of the centred title, worked out as in DrawTitle, plus 3, so the login
            // lines up with the title at every width.
            place.x = w / 2 - context.TextWidth(fonts.huge, context.Text("Vermora")) / 2 + 3;
            place.y = top - context.Metric(8);
            place.hit = Box(place.x, place.y, context.TextWidth(fonts.small, settings.login),
                            context.LineHeight(fonts.small));
            places.push_back(place);
            continue;
        }
        if (child.id == "LoginItem")
        {
            place.x = w / 2;
            place.y = top - context.LineHeight(fonts.largeText) / 2;
            place.hit = Box(place.x, place.y, context.TextWidth(fonts.largeText, LoginValue(child)),
                            context.LineHeight(fonts.largeText));
            places.push_back(place);
            break;
        }
        place.x = w / 2;
        place.y = y;
        place.hit = Box(place.x, y, context.TextWidth(fonts.medium, context.Text(child.title)),
                        context.LineHeight(fonts.medium));
        places.push_back(place);
        y += rowStep;
    }
    return places;
}

// Gives each child one row and one place, in order. OnMouseDown relies on this when it uses the
// selected index to look up the slider's place.
std::vector<MenuView::Place> MenuView::LayoutSettingsPage(const MenuItem& page) const
{
    const ViewFonts& fonts = context.fonts;
    const float xc = std::trunc(context.Width() / 2);
    const float rowStep = context.LineHeight(fonts.small) + 10;
    const int32_t block = context.sprites.block;
    std::vector<Place> places;
    for (size_t i = 0; i < page.children.size(); ++i)
    {
        const MenuItem& child = *page.children[i];
        Place place;
        place.child = int32_t(i);
        place.x = xc + 10;
        place.y = context.Metric(1) + float(i) * rowStep;
        switch (child.kind)
        {
        case Menus::MenuItemSet:
        case Menus::MenuItemLanguageSet:
            place.hit = Box(place.x, place.y, context.TextWidth(fonts.small, SetValueText(child)),
                            context.LineHeight(fonts.small));
            break;
        case Menus::MenuItemSlider:
        {
            // From the first block to the twelfth, as drawn.
            place.x = xc + 12;
            Graphics::Rect first = context.SpriteBox(block, std::floor(place.x), std::floor(place.y));
            // Eleven steps of a block and its gap of 2, plus the last block without a gap. Blocks
            // and boxes 10 wide give 11 * 12 + 10 = 142.
            place.hit = Box(first.left, first.top, 11 * (context.SpriteWidth(block) + 2) + (first.right - first.left),
                            first.bottom - first.top);
            break;
        }
        case Menus::MenuItemControlKey:
        {
            float offset = 0;
            std::string keys = KeysText(child, IsCurrent(place.child), &offset);
            place.hit = Box(place.x + offset, place.y, context.TextWidth(fonts.small, keys),
                            context.LineHeight(fonts.small));
            break;
        }
        default:
            place.hit = Box(place.x, place.y, context.TextWidth(fonts.medium, context.Text(child.title)),
                            context.LineHeight(fonts.medium));
            break;
        }
        places.push_back(place);
    }
    return places;
}

std::vector<MenuView::Place> MenuView::LayoutLevelsPage(const MenuItem& page) const
{
    const float w = context.Width();
    const float top = context.Metric(1);
    const float cell = context.Metric(7);
    std::vector<Place> places;
    int32_t cells = 0;
    // Back is held until the cells are counted, because its row depends on how many there are.
    int32_t back = -1;
    for (size_t i = 0; i < page.children.size(); ++i)
    {
        const MenuItem& child = *page.children[i];
        if (child.kind == Menus::MenuItemBack)
        {
            back = int32_t(i);
            continue;
        }
        // Levels beyond the angle table have no cell.
        if (cells >= LevelCells || int32_t(i) >= LevelCells)
            continue;
        Place place;
        place.child = int32_t(i);
        // Starting three cells left of the middle centres the seven columns. Cell 8 is in column 1
        // of row 1, so it lies at w / 2 - 2 * cell and top + 1.9 * cell.
        place.x = w / 2 - 3 * cell + float(cells % LevelColumns) * cell;
        place.y = top + 0.9f * cell + float(cells / LevelColumns) * cell;
        place.hit = context.SpriteBox(context.sprites.egg, place.x, place.y);
        // An unused cell is laid out and drawn, but HitTest passes over it.
        place.hittable = child.kind != Menus::MenuItemUnused;
        places.push_back(place);
        ++cells;
    }
    if (back >= 0)
    {
        const MenuItem& child = *page.children[size_t(back)];
        float tw = context.TextWidth(context.fonts.medium, context.Text(child.title));
        Place place;
        place.child = back;
        place.x = w / 2 - tw / 2;
        // In the row after the last used one, so a part-filled last row never holds it.
        const int32_t rows = (cells + LevelColumns - 1) / LevelColumns;
        // With 24 cells, (24 + 6) / 7 gives 4 rows, so Back goes to top + 4.5 * cell.
        place.y = top + 0.9f * cell + float(rows) * cell - 0.4f * cell;
        place.hit = Box(place.x, place.y, tw, context.LineHeight(context.fonts.medium));
        places.push_back(place);
    }
    return places;
}

std::vector<MenuView::Place> MenuView::LayoutLanguagePage(const MenuItem& page) const
{
    const auto& flags = context.sprites.languages;
    const float w = context.Width();
    const float top = context.Metric(1);
    const float lh = context.LineHeight(context.fonts.medium);
    float flagWidth = 0;
    for (int32_t flag : flags)
        flagWidth = std::max(flagWidth, context.SpriteWidth(flag));
    const float bulletWidth = context.SpriteWidth(context.sprites.bullet);
    // Reads the first flag, so the flag table must not be empty.
    float rowOffset = context.SpriteHeight(flags[0]) / 2;
    std::vector<Place> places;
    int32_t back = -1;
    for (size_t i = 0; i < page.children.size(); ++i)
    {
        if (page.children[i]->kind == Menus::MenuItemBack)
        {
            back = int32_t(i);
            continue;
        }
        // One flag per language the flag table holds.
        if (i >= flags.size())
            continue;
        Place place;
        place.child = int32_t(i);
        place.x = std::floor(i % 2 == 0 ? w / 2 - flagWidth : w / 2 + bulletWidth);
        place.y = std::floor(top + rowOffset);
        place.hit = context.SpriteBox(flags[i], place.x, place.y);
        places.push_back(place);
        // A row holds an even child on the left and an odd one on the right, so the offset moves
        // on only after the odd one.
        if (i % 2 == 1)
            rowOffset += lh;
    }
    if (back >= 0)
    {
        Place place;
        place.child = back;
        place.x = w / 2;
        // After three flags this is the very next row; after four the offset has already moved on,
        // so one row stays free above Back.
        place.y = top + rowOffset + lh;
        place.hit = Box(place.x, place.y, context.TextWidth(context.fonts.medium, context.Text("Back")), lh);
        places.push_back(place);
    }
    return places;
}

Graphics::Rect MenuView::BannerBox() const
{
    const int32_t banner = context.sprites.greenlightBanner;
    float x = context.Width() - context.SpriteWidth(banner) - 10;
    float y = context.Height() - context.SpriteHeight(banner) - 10;
    return context.SpriteBox(banner, x, y);
}

bool MenuView::IsBannerVisible() const
{
    if (!bannerShown)
        return false;
    for (const char* page : {"WelcomeMenu", "LaunchMenu"})
        if (menu.HasItem(page) && menu.IsCurrentPage(page))
            return false;
    return true;
}

// Does nothing unless the banner was hovered, so callers can run it on every miss and the sound
// still plays once per departure.
void MenuView::LeaveBanner()
{
    if (!bannerHovered)
        return;
    bannerHovered = false;
    context.Play(SoundCatalogue::WriggleRight);
}

bool MenuView::HitBanner(float x, float y)
{
    Graphics::Rect box = BannerBox();
    box = {std::trunc(box.left), std::trunc(box.top), std::trunc(box.right), std::trunc(box.bottom)};
    bool inside = Inside(box, x, y);
    if (!inside)
    {
        LeaveBanner();
        return false;
    }
    if (!bannerHovered)
    {
        bannerHovered = true;
        context.Play(SoundCatalogue::WriggleLeft);
    }
    return true;
}

// Changes state as well as answering: it moves the model's selection to the first hittable place
// under the pointer and starts or ends the banner hover. Items are tried before the banner, so
// where they overlap the item wins.
bool MenuView::HitTest(float x, float y)
{
    if (!menu.GetOpenPage())
    {
        LeaveBanner();
        return false;
    }
    // The selection must stay put while a key is awaited, as KeysText shows the wait on whichever
    // item is selected.
    if (menu.IsWaitingForKey())
        return true;
    for (const Place& place : Layout())
    {
        if (!place.hittable || !Inside(place.hit, x, y))
            continue;
        // An item under the pointer is never the banner.
        LeaveBanner();
        // The model is told only when the index differs, so resting the pointer on an item makes
        // no repeated calls.
        if (place.child != menu.GetSelectedIndex())
            menu.SetCurrentIndex(place.child);
        return true;
    }
    if (IsBannerVisible())
        return HitBanner(x, y);
    LeaveBanner();
    return false;
}

bool MenuView::OnMouseMove(float x, float y)
{
    hovered = HitTest(x, y) ? menu.GetSelectedIndex() : -1;
    return hovered >= 0;
}

// A slider is set at once by a press with either kind of button; other items take only the left
// button and wait for the release.
bool MenuView::OnMouseDown(float x, float y, bool left)
{
    if (!OnMouseMove(x, y))
        return false;
    MenuItem* current = menu.CurrentItem();
    if (current->kind == Menus::MenuItemSlider)
    {
        // Counted from the first block's drawn left edge.
        float first = Layout()[size_t(menu.GetSelectedIndex())].hit.left;
        // Rounds to the nearest block edge. With a step of 12, an x 30 past the first edge gives
        // 2.5 + 0.5, so value 3, and one less than 6 past it gives 0.
        auto value = int32_t(std::floor((x - first) / (context.SpriteWidth(context.sprites.block) + 2) + 0.5f));
        if (value >= 0 && value <= 12)
            menu.SetSliderValue(value);
    }
    else if (left)
    {
        menu.Press();
        pressed = menu.GetSelectedIndex();
    }
    return true;
}

// The banner comes first, and only if it was hovered before the release. Off the items, a button
// other than the left one goes back a page.
bool MenuView::OnMouseUp(float x, float y, bool left)
{
    if (bannerHovered && IsBannerVisible() && HitBanner(x, y))
    {
        openPage(SupportPageAddress);
        return true;
    }
    if (!HitTest(x, y))
    {
        if (!left)
            menu.Back();
        pressed = -1;
    }
    else if (left)
    {
        // A release on another item than the pressed one only drops the press, so dragging off an
        // item cancels it.
        if (pressed == menu.GetSelectedIndex())
            menu.Activate();
        else
            pressed = -1;
    }
    else
    {
        // Another button on a set steps back to its previous value.
        if (menu.CurrentItem()->kind == Menus::MenuItemSet)
            menu.Left();
        if (pressed != menu.GetSelectedIndex())
            pressed = -1;
    }
    // The calls above can change the open page or its texts, so the hover is worked out again
    // against the new layout.
    hovered = HitTest(x, y) ? menu.GetSelectedIndex() : -1;
    return hovered >= 0;
}
} // namespace Vermora::Render
