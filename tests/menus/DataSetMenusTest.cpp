/*
 * Checks the game's real menu, text and level files against what the code expects of them. The
 * fixture enters the data folder and loads the languages; a test then loads menu files into one
 * Menu, and ExpectBound looks for each bound id with its kind and number of values. TextKeys
 * gathers the text keys reachable from the root pages, and ExpectTexts looks each one up in every
 * language. A renamed item or a missing translation therefore fails here.
 */
#include "common/GameFiles.h"
#include "core/Languages.h"
#include "core/LevelSet.h"
#include "core/LocalizedConstants.h"
#include "menus/Menu.h"
#include "tests/game/support/ErrorOf.h"
#include "tests/game/support/InDataFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Vermora::Menus
{

namespace
{

using Vermora::Testing::ErrorOf;

// Means "do not check". It serves for the number of values and, in the page entries, for the kind
// as well.
constexpr int32_t AnyCount = -1;

// An id the game binds, the kind its binding expects and how many values it needs.
struct BoundItem
{
    std::string id;
    int32_t kind;
    // Matters where the game uses a value's position: a set with one value too few or too many
    // would shift or lose a choice.
    int32_t values = AnyCount;
};

const std::vector<BoundItem> LaunchItems = {
    {"LanguageItem", MenuItemLanguageSet}, {"VideomodeItem", MenuItemSet, 2}, {"ChildModeItem", MenuItemSet, 2},
    {"VolumeItem", MenuItemSlider},        {"GoItem", MenuItemPlain},
};

// Builds the list in three parts: ids used once, the mouse buttons, and the ids that exist once
// for each player. Adding a binding for a player means one add call, which covers both suffixes.
std::vector<BoundItem> SettingsAndActionItems()
{
    std::vector<BoundItem> items = {
        {"RedBloodOnItem", MenuItemSet, 2},
        {"LanguageItem", MenuItemLanguageSet},
        {"VideomodeItem", MenuItemSet, 2},
        {"VsyncItem", MenuItemSet, 2},
        {"MasterVolumeItem", MenuItemSlider},
        {"MusicVolItem", MenuItemSlider},
        {"EffectsVolItem", MenuItemSlider},
        {"MusicOnItem", MenuItemSet, 2},
        {"EffectsOnItem", MenuItemSet, 2},
        {"MouseSenseItem", MenuItemSlider},
        {"MouseSharpTurnsItem", MenuItemSet, 2},
        {"MouseModeItemP1", MenuItemSet, 2},
        {"MouseModeItemP2", MenuItemSet, 2},
        {"MouseDefaultsItem", MenuItemPlain},
        {"LoginItem", MenuItemWelcomeInput},
        {"UserLogin", MenuItemPlain},
        {"ExitConfirmMenu", MenuItemPlain},
        {"AuthorsItem", MenuItemPlain},
        {"ResumeGameItem", MenuItemPlain},
        {"RetryLevelItem", MenuItemPlain},
        {"ExitToMainMenuItem", MenuItemPlain},
        {"ResumeEditItem", MenuItemPlain},
        {"SaveAndExitItem", MenuItemPlain},
        {"ExitWithoutSaveItem", MenuItemPlain},
        {"ExitItem", MenuItemPlain},
    };
    // Each mouse button must offer exactly five actions, while the gamepad buttons below offer
    // four.
    for (const char* button : {"MouseLeftButtonItem", "MouseDoubleLeftButtonItem", "MouseMiddleButtonItem",
                               "MouseRightButtonItem", "MouseDoubleRightButtonItem"})
        items.push_back({button, MenuItemSet, 5});
    for (const char* suffix : {"P1", "P2"})
    {
        // The suffix goes at the very end of the id: "GamepadSenseItem" becomes
        // "GamepadSenseItemP1" and then "GamepadSenseItemP2".
        auto add = [&](const std::string& id, int32_t kind, int32_t values = AnyCount) {
            items.push_back({id + suffix, kind, values});
        };
        add("GamepadSenseItem", MenuItemSlider);
        // No pad and the four pads; player 2's default pad shows as index 2.
        add("GamepadModeItem", MenuItemSet, 5);
        add("GamepadVibationItem", MenuItemSet, 2);
        add("GamepadVibrationVolumeItem", MenuItemSlider);
        add("GamepadRightStickItem", MenuItemSet, 2);
        for (const char* button : {"LT", "RT", "LB", "RB", "A", "B", "X", "Y"})
            add(std::string("Gamepad") + button + "ButtonItem", MenuItemSet, 4);
        add("KeyboardModeItem", MenuItemSet, 2);
        for (const char* control : {"Forward", "Left", "Right", "Back", "Special"})
            add(std::string("Keyboard") + control + "Item", MenuItemControlKey);
        add("KeyboardSetDefaults", MenuItemPlain);
        add("GamepadDefaultsItem", MenuItemPlain);
    }
    // Pages need only exist, so their kind is left unchecked.
    for (const char* page : {"WelcomeMenu", "MainMenu", "GameMenu", "EditorMenu", "ExitMenu"})
        items.push_back({page, AnyCount});
    return items;
}

const char* const LoadingFiles[] = {"Menus/Welcome.xml",    "Menus/Settings.xml", "Menus/GameMenu.xml",
                                    "Menus/EditorMenu.xml", "Menus/MainMenu.xml", "Menus/ExitMenu.xml"};
// Starting points for the text walk; every item below them is found through its children.
const char* const LoadingRoots[] = {"WelcomeMenu", "SettingsMenu", "GameMenu", "EditorMenu", "MainMenu", "ExitMenu"};

void ExpectBound(const Menu& menu, const std::vector<BoundItem>& bound, const char* where)
{
    for (const BoundItem& item : bound)
    {
        // Fatal because the next line dereferences the item. It leaves only this helper: the
        // remaining ids go unchecked, but the calling test carries on.
        ASSERT_TRUE(menu.HasItem(item.id)) << item.id << " in " << where;
        const MenuItem& found = *menu.FindItem(item.id);
        if (item.kind != AnyCount)
        {
            EXPECT_EQ(found.kind, item.kind) << item.id;
        }
        if (item.values != AnyCount)
        {
            EXPECT_EQ(found.values.size(), size_t(item.values)) << item.id;
        }
    }
    // One item for each loaded language, numbered from 0, so adding a language to the list
    // requires a new item in the menus too.
    for (uint32_t i = 0; i < LanguageCount(); ++i)
        EXPECT_TRUE(menu.HasItem("lang_" + std::to_string(i))) << where;
}

// Every text key the menu view looks up below the roots: titles, hints, and the values of the
// kinds whose values are keys (typed names and key captions are not).
std::set<std::string> TextKeys(const Menu& menu, const std::vector<std::string>& roots)
{
    std::set<std::string> keys;
    // Items are remembered by address. A page that can be reached in two ways is read once, and
    // pages that lead back to each other cannot keep the loop running.
    std::set<const MenuItem*> seen;
    // Items still to be visited. They are taken from the back, so the walk goes deep first; the
    // order has no effect on the result, which is a set.
    std::vector<const MenuItem*> open;
    for (const std::string& root : roots)
        open.push_back(menu.FindItem(root));
    while (!open.empty())
    {
        const MenuItem* item = open.back();
        open.pop_back();
        if (!seen.insert(item).second)
            continue;
        keys.insert(item->title);
        keys.insert(item->hint);
        if (item->kind != MenuItemControlKey && item->kind != MenuItemWelcomeInput)
            keys.insert(item->values.begin(), item->values.end());
        open.insert(open.end(), item->children.begin(), item->children.end());
    }
    return keys;
}

void ExpectTexts(const LocalizedConstants& constants, const std::set<std::string>& keys, const char* where)
{
    for (uint32_t language = 0; language < LanguageCount(); ++language)
    {
        // The current language is shared state outside this function, so it is set for each pass
        // and put back to 0 at the end for whatever runs next.
        SetCurrentLanguage(language);
        // Get reports an unknown key by throwing, and ErrorOf turns that into text. An empty text
        // means the key was found, and the test goes on to list every missing key instead of
        // stopping at the first.
        for (const std::string& key : keys)
            EXPECT_EQ(ErrorOf([&] { constants.Get(key); }), "") << where << " in " << LanguageCode(language);
    }
    SetCurrentLanguage(0);
}

class DataSetMenus : public ::testing::Test
{
protected:
    DataSetMenus() { LoadLanguages("Texts/languages.xml", files); }

    // Members are built in the order they are declared: the data folder has to be entered before
    // files opens the archive by its relative name, and menu takes files. The constructor body,
    // which reads the languages, runs after all three.
    Vermora::Testing::InDataFolder inData;
    GameFiles files{"", "Vermora.dat"};
    Menu menu{files};
};

} // namespace

// The launch menu is shown with only the preload texts loaded.
TEST_F(DataSetMenus, TheLaunchMenuHoldsItsBoundItemsAndTexts)
{
    menu.Load("Menus/LaunchMenu.xml");
    ExpectBound(menu, LaunchItems, "LaunchMenu.xml");
    menu.OpenPage("LaunchMenu");

    LocalizedConstants constants(files);
    // Loading more texts here would hide a launch menu key that is missing from the preload set.
    constants.LoadCommon("Texts/Preload/preload");
    ExpectTexts(constants, TextKeys(menu, {"LaunchMenu"}), "LaunchMenu.xml");
}

TEST_F(DataSetMenus, TheSixMenusHoldEveryBoundItemAndText)
{
    // All six files go into the same menu, so a bound id may come from any one of them.
    for (const char* file : LoadingFiles)
        menu.Load(file);
    ExpectBound(menu, SettingsAndActionItems(), "the six menu files");

    const MenuItem& welcome = *menu.FindItem("WelcomeMenu");
    // Fatal because children[0] is read next.
    ASSERT_EQ(welcome.children.size(), 1u) << "the welcome page is opened again every frame";
    EXPECT_EQ(welcome.children[0]->id, "LoginItem");
    EXPECT_EQ(menu.GetValues("LoginItem").size(), 1u) << "the typed name is the first value";

    LevelSet levels;
    levels.Load(files, "Levels/levels.xml");
    const std::vector<uint32_t>& singles = levels.GetSingleLevels();
    ASSERT_FALSE(singles.empty());
    // The ids count from 1 and the list from 0: "SingleLevel1" belongs to singles[0]. That entry
    // is itself an index into GetLevels, so the level's number and its place in the full list can
    // differ.
    for (const char* prefix : {"SingleLevel", "EditorLevel"})
        for (size_t n = 1; n <= singles.size(); ++n)
        {
            std::string id = prefix + std::to_string(n);
            ASSERT_TRUE(menu.HasItem(id)) << id;
            const MenuItem& item = *menu.FindItem(id);
            const LevelInfo& level = levels.GetLevels()[singles[n - 1]];
            EXPECT_EQ(item.kind, MenuItemLevel) << id;
            EXPECT_EQ(item.title, level.titleKey) << id;
            // Exactly one value is allowed, the key of the level's description.
            EXPECT_EQ(item.values, std::vector<std::string>{level.descriptionKey}) << id;
        }
    for (const char* grid : {"PlayMenu", "LevelsToEditMenu"})
    {
        const MenuItem& page = *menu.FindItem(grid);
        EXPECT_EQ(page.kind, MenuItemLevelsMenu) << grid;
        // One item for each single level plus the back item, which must come last. A new level in
        // the level list therefore needs an item in both grids.
        ASSERT_EQ(page.children.size(), singles.size() + 1) << grid;
        EXPECT_EQ(page.children.back()->kind, MenuItemBack) << grid;
        EXPECT_EQ(page.children.back()->values, std::vector<std::string>{""}) << grid << ": the header reads it";
    }
    // Opening a page must not throw.
    for (const char* page : {"MainMenu", "GameMenu", "EditorMenu"})
        EXPECT_EQ(ErrorOf([&] { menu.OpenPage(page); }), "") << page;

    LocalizedConstants constants(files);
    for (const char* base : {"Texts/Preload/preload", "Texts/Menu/menu", "Texts/GUI/gui", "Texts/Editor/editor"})
        constants.LoadCommon(base);
    // Level items use the levels' own title and description keys, so the texts of each level have
    // to be loaded before the lookup below.
    for (const LevelInfo& level : levels.GetLevels())
        constants.LoadCommon(level.infoBase);
    ExpectTexts(constants, TextKeys(menu, {std::begin(LoadingRoots), std::end(LoadingRoots)}), "the six menu files");
}

} // namespace Vermora::Menus
