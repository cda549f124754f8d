/*
 * Connects the launch page and the main, game and editor menus to the mode transitions. The bind
 * methods only install callbacks; the work happens later, when the menu calls them. Choices that
 * leave the current scene go through the fader first, so the level is replaced behind a cover,
 * while resuming a game or an edit acts at once. A chosen level ends in StartLevel or
 * EditChosenLevel, and a confirmed login in the main menu.
 */
#include "core/Core.h"

#include "account/HasVisibleCharacter.h"
#include "account/UserSettings.h"
#include "common/StringEdit.h"
#include "core/IDialogue4Core.h"
#include "core/IFader.h"
#include "core/IMainWindow4Core.h"
#include "core/IMenu4Core.h"
#include "core/Languages.h"
#include "core/LevelSet.h"
#include "core/MenuValues.h"
#include "game/editor/BoxEditor.h"
#include "game/GameEngine.h"

#include <string>
#include <utility>

namespace Vermora::Virevoru
{
namespace
{
// Restarted in full by each change of the launch page's volume item.
constexpr float LaunchPreviewTime = 3.0f;

// Index 0 gives "lang_0"; the launch page and the settings menu share these ids.
std::string LanguageEntry(uint32_t index)
{
    return "lang_" + std::to_string(index);
}
} // namespace

// Resume follows Close so that a pause set by OpenGameMenu does not carry over to the dialogues of
// the next scene. The action is moved into the fader and may outlive the caller's frame, so it
// must capture locals by value.
void Core::LeaveThen(std::function<void()> action)
{
    dialogues.Close();
    dialogues.Resume();
    fader.CoverThen(std::move(action));
}

void Core::BindLaunchItems()
{
    menu.SetOnChange("LanguageItem", [this] { SetLanguage(uint32_t(menu.GetIndex("LanguageItem"))); });
    menu.SetOnRefresh("LanguageItem",
                      [this]
                      {
                          uint32_t language = LanguageIndex(settings.common.language);
                          SetCurrentLanguage(language);
                          menu.SetIndex("LanguageItem", int32_t(language));
                      });
    for (uint32_t i = 0; i < LanguageCount(); ++i)
    {
        // The index is captured by value, since the loop variable is gone by the time the entry is
        // activated.
        menu.SetOnActivate(LanguageEntry(i),
                           [this, i]
                           {
                               SetLanguage(i);
                               menu.SetIndex("LanguageItem", int32_t(i));
                               menu.OpenPage("LaunchMenu");
                           });
    }
    BindVideomodeItem();
    menu.SetOnChange("ChildModeItem", [this] { settings.common.redBlood = IsOnIndex(menu.GetIndex("ChildModeItem")); });
    menu.SetOnRefresh("ChildModeItem",
                      [this] { menu.SetIndex("ChildModeItem", OnOffIndex(settings.common.redBlood)); });
    menu.SetOnChange("VolumeItem",
                     [this]
                     {
                         settings.audio.masterVol = VolumeOfIndex(menu.GetIndex("VolumeItem"));
                         launchPreviewTimer.Start(LaunchPreviewTime);
                         ApplyVolumes();
                     });
    menu.SetOnRefresh("VolumeItem", [this] { menu.SetIndex("VolumeItem", IndexOfVolume(settings.audio.masterVol)); });
    // Only covers the screen; the mode is not changed here.
    menu.SetOnActivate("GoItem", [this] { fader.Cover(); });
}

void Core::BindMenuActions()
{
    menu.SetOnActivate("LoginItem", [this] { OnLoginConfirmed(); });
    menu.SetOnActivate("UserLogin",
                       [this]
                       {
                           menu.SetValues("LoginItem", {settings.login});
                           menu.Close();
                           SetMode(ModeWelcome);
                       });
    for (uint32_t i = 0; i < LanguageCount(); ++i)
    {
        // The same ids as in BindLaunchItems, with a different ending: a running dialogue restarts
        // in the new language and the menu goes back a page instead of opening LaunchMenu.
        menu.SetOnActivate(LanguageEntry(i),
                           [this, i]
                           {
                               SetLanguage(i);
                               dialogues.RestartCurrent();
                               menu.SetIndex("LanguageItem", int32_t(i));
                               menu.Back();
                           });
    }
    menu.SetOnActivate("ExitConfirmMenu", [this] { window.Close(); });
    BindResetItems();

    const std::deque<LevelInfo>& all = levels.GetLevels();
    const std::vector<uint32_t>& singles = levels.GetSingleLevels();
    bool editorLevels = menu.HasItem("LevelsToEditMenu");
    for (size_t n = 1; n <= singles.size(); ++n)
    {
        // Item numbers start at 1 while the list starts at 0: if singles[0] is 3, "SingleLevel1"
        // starts all[3]. The callbacks keep this pointer, so the level list must not drop or
        // replace its elements while the menu is bound.
        const LevelInfo* level = &all[singles[n - 1]];
        std::string number = std::to_string(n);
        if (editorLevels)
            menu.SetOnActivate("EditorLevel" + number, [this, level] { OnEditorLevelChosen(*level); });
        menu.SetOnActivate("SingleLevel" + number,
                           [this, level] { LeaveThen([this, level] { StartChosenLevel(*level); }); });
    }

    menu.SetOnActivate("AuthorsItem", [this] { LeaveThen([this] { OpenCredits(); }); });
    // No cover is needed here: the box stays loaded and only the mode, pause and menu change.
    menu.SetOnActivate("ResumeGameItem", [this] { EnterGame(); });
    menu.SetOnActivate("RetryLevelItem", [this] { LeaveThen([this] { RetryLevel(); }); });
    menu.SetOnActivate("ExitToMainMenuItem", [this] { LeaveThen([this] { OpenMainMenu(); }); });
    menu.SetOnActivate("ResumeEditItem", [this] { OpenEditor(); });
    menu.SetOnActivate("SaveAndExitItem",
                       [this]
                       {
                           LeaveThen(
                               [this]
                               {
                                   // A failed save keeps the edits: back to the editor.
                                   if (engine.GetBoxEditor().Save())
                                       OpenMainMenu();
                                   else
                                       OpenEditor();
                               });
                       });
    menu.SetOnActivate("ExitWithoutSaveItem", [this] { LeaveThen([this] { OpenMainMenu(); }); });
    menu.SetOnActivate("ExitItem", [this] { menu.OpenPage("ExitMenu"); });
    menu.SetOnBack("GameMenu", [this] { EnterGame(); });
    menu.SetOnBack("EditorMenu", [this] { OpenEditor(); });
    // Back on these two pages leads from one to the other, so it never quits by itself; closing
    // the window takes ExitConfirmMenu.
    menu.SetOnBack("MainMenu", [this] { menu.OpenPage("ExitMenu"); });
    menu.SetOnBack("ExitMenu", [this] { menu.OpenPage("MainMenu"); });
}

// Takes the first value of the login item, trimmed; an empty list counts as an empty name. A name
// without a visible character is ignored and the player stays where they are. On the first run the
// welcome dialogue is still active and is advanced; otherwise the "change-user" dialogue is run.
void Core::OnLoginConfirmed()
{
    const std::vector<std::string>& values = menu.GetValues("LoginItem");
    std::string name = Trim(values.empty() ? std::string() : values.front());
    if (!HasVisibleCharacter(name))
        return;
    settings.login = name;
    if (dialogues.IsActive())
        dialogues.Advance();
    else
        dialogues.Run("change-user", true, false);
    OpenMainMenu();
    StopTextInput();
}

// Does what LeaveThen does, but also closes the menu before the cover starts.
void Core::OnEditorLevelChosen(const LevelInfo& level)
{
    dialogues.Close();
    dialogues.Resume();
    menu.Close();
    fader.CoverThen([this, &level] { EditChosenLevel(level); });
}

void Core::EditChosenLevel(const LevelInfo& level)
{
    LevelInfo& current = FindLevel(level.key);
    LoadLevelTexts(current);
    // Set before the load. If the box is refused, OpenMainMenu finds editing on, rebuilds the menu
    // level and clears both flags.
    engine.SetEditing(true);
    engine.SetPaused(true);
    if (!TryLoadLevelBox(current))
    {
        RefuseChosenLevel();
        return;
    }
    OpenEditor();
}

void Core::StartChosenLevel(const LevelInfo& level)
{
    StartLevel(level.key);
}
} // namespace Vermora::Virevoru
