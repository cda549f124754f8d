#pragma once

#include "DrawEngine/Rect.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vermora
{
class UserSettings;
namespace Menus
{
class Menu;
struct MenuItem;
} // namespace Menus
} // namespace Vermora

namespace Vermora::Render
{
class NoticePopupView;
struct ViewContext;

// Draws the menu model's open page by its kind, hit-tests the mouse against the very rectangles it draws,
// drives the model with the mouse and plays the sounds of the model's events.
class MenuView
{
public:
    // Opens the support page; the desktop's opener by default.
    using PageOpener = std::function<void(const std::string&)>;

    MenuView(Menus::Menu& menu, const NoticePopupView& notice, const UserSettings& settings,
             const ViewContext& context);

    void SetPageOpener(PageOpener opener) { openPage = std::move(opener); }

    void OnMenuEvents();
    void DrawTitle() const;
    void DrawNoticeAndHeader() const;
    void Draw() const;

    // Each answers whether the pointer is over an item or the banner.
    bool OnMouseMove(float x, float y);
    bool OnMouseDown(float x, float y, bool left);
    bool OnMouseUp(float x, float y, bool left);

    void ShowBanner() { bannerShown = true; }
    void ResetHover() { hovered = -1; }

    int32_t GetHovered() const { return hovered; }
    int32_t GetPressed() const { return pressed; }
    bool IsBannerHovered() const { return bannerHovered; }

    // Where a child of the open page is drawn and where it answers the mouse.
    struct Place
    {
        int32_t child = -1;
        float x = 0;
        float y = 0;
        Graphics::Rect hit;
        bool hittable = true;
    };
    // The open page's children as drawn, in order; empty without an open page.
    std::vector<Place> Layout() const;
    // A levels page has at most this many cells, one per egg angle.
    static constexpr int32_t LevelCells = 24;
    static float LevelAngle(int32_t index);

    // The support banner's rectangle as drawn.
    Graphics::Rect BannerBox() const;

private:
    std::vector<Place> LayoutPlainPage(const Menus::MenuItem& page) const;
    std::vector<Place> LayoutSettingsPage(const Menus::MenuItem& page) const;
    std::vector<Place> LayoutLevelsPage(const Menus::MenuItem& page) const;
    std::vector<Place> LayoutLanguagePage(const Menus::MenuItem& page) const;

    void DrawPlainPage(const Menus::MenuItem& page, const std::vector<Place>& places) const;
    void DrawSettingsPage(const Menus::MenuItem& page, const std::vector<Place>& places) const;
    void DrawLevelsPage(const Menus::MenuItem& page, const std::vector<Place>& places) const;
    void DrawLanguagePage(const Menus::MenuItem& page, const std::vector<Place>& places) const;
    void DrawPageHeader() const;
    void DrawBanner() const;
    void DrawMarker(float x, float y, int32_t child) const;

    bool HitTest(float x, float y);
    bool HitBanner(float x, float y);
    void LeaveBanner();
    bool IsBannerVisible() const;

    // The texts as drawn.
    std::string SetValueText(const Menus::MenuItem& item) const;
    // The control keys and the x offset they are drawn at.
    std::string KeysText(const Menus::MenuItem& item, bool current, float* offset) const;
    std::string LoginValue(const Menus::MenuItem& item) const;

    // The open page's selected child, or null.
    const Menus::MenuItem* CurrentChild() const;
    bool IsCurrent(int32_t child) const;
    bool HasPressedLook(int32_t child) const { return child == pressed && child == hovered; }
    const Graphics::Colour& ItemColour(int32_t child) const;

    Menus::Menu& menu;
    const NoticePopupView& notice;
    const UserSettings& settings;
    const ViewContext& context;
    PageOpener openPage;
    int32_t hovered = -1;
    int32_t pressed = -1;
    bool bannerShown = false;
    bool bannerHovered = false;
};
} // namespace Vermora::Render
