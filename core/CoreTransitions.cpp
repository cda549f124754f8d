/*
 * Carries out the moves between modes: each one sets up the level, dialogues, fader, pause and
 * menu that its mode needs. Levels load texts first, then dialogues where needed, then the box,
 * and a box that cannot be loaded leads back to the main menu. The current level in LevelSet and
 * currentBox are shared by these methods: the first decides whether the menu level must be rebuilt
 * and what follows a finished level, the second supplies the script for music and dialogues.
 */
#include "core/Core.h"

#include "account/UserSettings.h"
#include "common/Exception.h"
#include "common/Log.h"
#include "core/IDialogue4Core.h"
#include "core/IFader.h"
#include "core/IMenu4Core.h"
#include "core/IMusicPlayer.h"
#include "core/IRenderer4Core.h"
#include "core/LevelSet.h"
#include "core/LocalizedConstants.h"
#include "game/Box.h"
#include "game/GameEngine.h"
#include "game/LevelScript.h"
#include "game/script/ErrorText.h"

#include <utility>

namespace Vermora::Virevoru
{
namespace
{
// The level shown behind the main menu and the credits. Its key is compared with the current
// level's to avoid loading it again.
const std::string MenuLevelKey = "demo";
// Not looked up as a level: as a next level key it tells FinishLevel to show the credits.
const std::string CreditsKey = "credits";
} // namespace

// Null also when the box's script is of another type, so callers need only one check.
const Game::LevelScript* Core::CurrentScript() const
{
    return currentBox ? dynamic_cast<const Game::LevelScript*>(currentBox->GetScript()) : nullptr;
}

std::string Core::BoxMusic() const
{
    const Game::LevelScript* script = CurrentScript();
    return script ? script->GetMusic() : std::string();
}

bool Core::CanReplay() const
{
    const Game::LevelScript* script = CurrentScript();
    return script && script->CanReplay();
}

void Core::PlayBoxMusic()
{
    music.Play(BoxMusic());
}

LevelInfo& Core::FindLevel(const std::string& key)
{
    LevelInfo* level = levels.Find(key);
    if (!level)
        throw Common::Exception("Unknown level '" + key + "'");
    return *level;
}

// The level becomes current before the load, so after a throw it is still the current one, while
// currentBox keeps its old value. OpenMainMenu depends on the first to see that the menu level
// must be rebuilt.
void Core::LoadLevelBox(LevelInfo& level)
{
    levels.SetCurrentLevel(&level);
    currentBox = &engine.LoadBox(level.mapPath);
}

// Cleared first, so that no text of the previous level remains under a key the new one does not
// define.
void Core::LoadLevelTexts(const LevelInfo& level)
{
    texts.ClearLevel();
    texts.LoadLevel(level.constantsBase);
}

void Core::LoadLevelDialogues(const LevelInfo& level)
{
    dialogues.ClearLevelDialogues();
    dialogues.LoadLevelDialogues(level.dialoguesBase);
}

bool Core::TryLoadLevelBox(LevelInfo& level)
{
    try
    {
        LoadLevelBox(level);
        return true;
    }
    catch (...)
    {
        // The error text is read from the exception being handled, so this call has to stay inside
        // the catch block.
        LogMessage("The level '" + level.mapPath + "' is refused: " + Game::Script::CurrentErrorText());
        // The earlier box may no longer be valid after a failed load. With null, CurrentScript
        // gives null too, so no music or dialogue is taken from it.
        currentBox = nullptr;
        return false;
    }
}

void Core::CreateMenuLevel()
{
    // The menu level's own texts and dialogues replace those of the level played before. A saved copy
    // that cannot be read gives way to the archive's own.
    LevelInfo& level = FindLevel(MenuLevelKey);
    LoadLevelTexts(level);
    LoadLevelDialogues(level);
    if (TryLoadLevelBox(level))
        return;
    LogMessage("The archive's copy of '" + level.mapPath + "' is used");
    // The first attempt already made this level current. A failure here is not caught and reaches
    // the caller.
    currentBox = &engine.LoadBox(level.mapPath, Game::GameEngine::LevelCopy::Archived);
}

// The refused level is still the current one, so OpenMainMenu loads the menu level in its place
// before the message is shown.
void Core::RefuseChosenLevel()
{
    OpenMainMenu();
    renderer.ShowMessage("Level not loaded");
}

bool Core::RunBoxDialogue(const std::string& name)
{
    if (name.empty() || !dialogues.HasDialogue(name))
        return false;
    dialogues.Resume();
    dialogues.Run(name, false, false);
    return true;
}

// False when there is no script, no briefing name or no such dialogue; StartLevel then goes
// straight into the game.
bool Core::RunLevelIntro()
{
    const Game::LevelScript* script = CurrentScript();
    return script && RunBoxDialogue(script->GetBriefingDialog());
}

void Core::RunStartingDialog()
{
    if (const Game::LevelScript* script = CurrentScript())
        RunBoxDialogue(script->GetStartingDialog());
}

void Core::OpenLaunch()
{
    menu.Load("Menus/LaunchMenu.xml");
    menu.OpenPage("LaunchMenu");
    BindLaunchItems();
    menu.Tick();
    texts.LoadCommon("Texts/Preload/preload");
    fader.Uncover();
    settings.audio.musicVol = 0;
    ApplyVolumes();
    SetModeWithMusic(ModeLaunch, "berserk_mode");
}

void Core::FinishLoading()
{
    if (settings.login.empty())
    {
        LogMessage("First run, entering player name typing mode...");
        OpenWelcome();
    }
    else
    {
        OpenMainMenu();
    }
}

// Offers the Steam name as the initial value. The login itself is stored only when
// OnLoginConfirmed accepts a name, and the world stays paused under the welcome dialogue.
void Core::OpenWelcome()
{
    menu.SetValues("LoginItem", {settings.steamName});
    menu.Close();
    SetMode(ModeWelcome);
    fader.Uncover();
    engine.SetPaused(true);
    dialogues.Run("welcome", true, false);
}

void Core::OpenMainMenu()
{
    const LevelInfo* current = levels.GetCurrentLevel();
    // The menu level is kept running if it is already loaded for play. It is rebuilt when no level
    // or another one is current, or when it is open for editing.
    if (!current || current->key != MenuLevelKey || engine.IsEditing())
    {
        engine.SetEditing(false);
        CreateMenuLevel();
        PlayBoxMusic();
        engine.SetPaused(false);
    }
    engine.SetEditing(false);
    engine.SetPaused(false);
    menu.OpenPage("MainMenu");
    fader.Uncover();
    fader.ShowGlass();
    StopTextInput();
    dialogues.Resume();
    SetModeWithMusic(ModeMainMenu, "menu");
}

void Core::OpenGameMenu()
{
    engine.SetPaused(true);
    dialogues.Pause();
    menu.OpenPage("GameMenu");
    SetModeWithMusic(ModeGameMenu, "");
}

void Core::OpenEditorMenu()
{
    menu.OpenPage("EditorMenu");
    SetModeWithMusic(ModeEditorMenu, "");
}

void Core::EnterGame()
{
    // Must be tested before the mode changes below. A level that opened with a briefing has not
    // started its music yet; coming back from the game menu must not restart it.
    if (mode == ModeLevelIntro)
        PlayBoxMusic();
    SetModeWithMusic(ModeGame, "");
    fader.HideGlass();
    fader.Uncover();
    dialogues.Resume();
    engine.SetEditing(false);
    engine.SetPaused(false);
    menu.Close();
}

void Core::OpenEditor()
{
    SetModeWithMusic(ModeEditor, "eggmans");
    fader.HideGlass();
    fader.Uncover();
    menu.Close();
}

// A level with a briefing waits, paused and behind glass, in ModeLevelIntro; its music starts in
// EnterGame. Without one, play begins here with the music and the starting dialogue.
void Core::StartLevel(const std::string& key)
{
    LevelInfo& level = FindLevel(key);
    LoadLevelTexts(level);
    LoadLevelDialogues(level);
    if (!TryLoadLevelBox(level))
    {
        RefuseChosenLevel();
        return;
    }
    if (RunLevelIntro())
    {
        SetMode(ModeLevelIntro);
        fader.ShowGlass();
        engine.SetPaused(true);
    }
    else
    {
        SetMode(ModeGame);
        fader.HideGlass();
        engine.SetPaused(false);
        PlayBoxMusic();
        RunStartingDialog();
    }
    fader.Uncover();
}

void Core::EditLevel(const std::string& key)
{
    engine.SetEditing(true);
    LevelInfo& level = FindLevel(key);
    LoadLevelTexts(level);
    LoadLevelDialogues(level);
    if (!TryLoadLevelBox(level))
    {
        RefuseChosenLevel();
        return;
    }
    SetMode(ModeEditor);
    fader.HideGlass();
    fader.Uncover();
}

void Core::RetryLevel()
{
    dialogues.Close();
    // Copied, so the path does not depend on the box that the load replaces.
    std::string path = currentBox->GetPath();
    currentBox = &engine.LoadBox(path);
    PlayBoxMusic();
    RunStartingDialog();
    renderer.GetTutorialView().SetShown(false);
    renderer.GetWrigglingHelper().SetShown(false);
    // Ends the retry the same way as a resume: glass hidden, world and dialogues running, menu
    // closed. The briefing is not shown again, and texts and dialogues stay loaded, as the level
    // is the same.
    EnterGame();
}

void Core::FinishLevel()
{
    dialogues.Close();
    LevelInfo* current = levels.GetCurrentLevel();
    // Read before any load, while the renderer still reflects the level just played.
    bool won = renderer.IsLevelWon();
    if (won && current->nextLevelKey == CreditsKey)
    {
        OpenCredits();
        return;
    }
    const std::string& nextKey = won ? current->nextLevelKey : current->nextLevelKeyOnLoss;
    LevelInfo* next = levels.Find(nextKey);
    if (!next)
        LogMessage("Level '" + current->key + "' names no level '" + nextKey + "' to go on with; it starts again");
    // A level that names itself, or one that does not exist, is retried, which skips the text
    // loading and the briefing that StartLevel would go through.
    if (!next || next == current)
    {
        RetryLevel();
        return;
    }
    settings.mapStatistics["level-" + current->number] = MapStatistics();
    StartLevel(next->key);
}

void Core::OpenCredits()
{
    const LevelInfo* current = levels.GetCurrentLevel();
    // From the main menu the menu level is already current and keeps running; after a finished
    // level it is loaded first.
    if (!current || current->key != MenuLevelKey)
    {
        CreateMenuLevel();
        engine.SetPaused(false);
    }
    SetModeWithMusic(ModeCredits, "eda");
    dialogues.Resume();
    dialogues.Run("credits", true, false);
    fader.ShowGlass();
    fader.Uncover();
    // The menu level's starting dialogue is not run here: a dialogue run now would close the
    // credits at once and take their place.
}
} // namespace Vermora::Virevoru
