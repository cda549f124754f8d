#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Vermora::Menus
{

// What an item is; the menu file's element name chooses it.
enum MenuItemKind : int32_t
{
    MenuItemPlain = 0,
    MenuItemSettings = 1,
    MenuItemLevel = 2,
    MenuItemUnused = 3,
    MenuItemLevelsMenu = 4,
    MenuItemSet = 5,
    MenuItemLanguageSet = 6,
    MenuItemSlider = 7,
    MenuItemControlKey = 8,
    MenuItemWelcomeInput = 9,
    MenuItemBack = 10,
};

// The codes queued for the menu view, which plays a sound for each.
enum MenuEvent : int32_t
{
    MenuEventNone = 0,
    MenuEventLevelPressed = 1,
    MenuEventItemPressed = 2,
    MenuEventActivated = 3,
    MenuEventValueChanged = 4,
    MenuEventSelectionMoved = 5,
};

// One node of the menu tree; a page is an item whose children are shown. Titles, hints and most
// values are text keys. Owned by the menu; children may be shared between pages and own nothing.
struct MenuItem
{
    std::string id;
    std::string title;
    std::string hint;
    std::deque<MenuItem*> children;
    int32_t kind = MenuItemPlain;
    std::vector<std::string> values;
    // The chosen value, slider position or captured key; a page's first cursor position.
    int32_t index = -1;
    std::function<void()> OnRefresh;
    std::function<void()> OnActivate;
    std::function<void()> OnBack;
};

} // namespace Vermora::Menus
