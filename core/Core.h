#pragma once

#include "core/CoreMode.h"
#include "core/ICore4Renderer.h"
#include "core/LoadingTaskList.h"
#include "engine/base/Timer.h"
#include "engine/base/ptr.h"
#include "input/ICore4Input.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Corvane::Input
{
class Manager;
}

namespace Vermora
{
class GameFiles;
class InputDeviceIndicator;
class LevelSet;
class LocalizedConstants;
class UserSettings;
struct LevelInfo;
} // namespace Vermora

namespace Vermora::Game
{
class Box;
class GameEngine;
class LevelScript;
} // namespace Vermora::Game

namespace Vermora::Virevoru
{
class IDialogue4Core;
class IDrawEngine4Core;
class IFader;
class IMainWindow4Core;
class IMenu4Core;
class IMusicPlayer;
class IRenderer4Core;
class ISoundEngine4Core;

// The game-flow state machine: holds the mode, switches it, tells the listeners, runs the
// mode's logic once a frame, owns the loading queue and binds the menu items. Every object it is
// handed is borrowed and must outlive it.
class Core : public UserInput::ICore4Input, public Render::ICore4Renderer
{
public:
    using ModeSwitchHandler = std::function<void(ModeSwitch)>;

    // Installs the menu's select hook and applies the volumes.
    Core(IMainWindow4Core& window, Corvane::ptr<Corvane::Input::Manager> inputManager, IFader& fader, IMenu4Core& menu,
         IRenderer4Core& renderer, Game::GameEngine& engine, IDrawEngine4Core& drawEngine,
         ISoundEngine4Core& soundEngine, UserSettings& settings, IDialogue4Core& dialogues, IMusicPlayer& music,
         LevelSet& levels, LocalizedConstants& texts, GameFiles& files, InputDeviceIndicator& indicator);
    ~Core() override;
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    // Both faces.
    int GetMode() override { return mode; }
    void AddModeSwitchHandler(ModeSwitchHandler handler) override;

    // Input face.
    void OnBack() override;
    void OnMenuKey() override;
    bool IsLevelOver() override;
    void OnDialogueKey(bool skip, bool confirm) override;
    void OnCharacter(char16_t code) override;
    void OnBackspace() override;

    // Renderer face.
    float GetLoadingProgress() override { return loading.progress; }

    // The current mode's logic (seconds), after the world and the dialogues advanced.
    void Update(float dt);
    void SetMode(int newMode);
    void ApplyVolumes();

    void OpenLaunch();
    void StartLoading();
    void FinishLoading();
    void OpenWelcome();
    void OpenMainMenu();
    void OpenGameMenu();
    void OpenEditorMenu();
    void EnterGame();
    void OpenEditor();
    void FinishLevel();
    void OpenCredits();
    void StartLevel(const std::string& key);
    void EditLevel(const std::string& key);
    void RetryLevel();
    void RunStartingDialog();
    bool RunLevelIntro();

    // Settings bindings.
    void BindMenuItems();
    void BindLanguageItems();
    void BindVideoItems();
    void BindSoundItems();
    void BindMouseItems();
    void BindGamepadItems(int player);
    void BindKeyboardItems(int player);
    void RemoveKeyEverywhere(int32_t key);

    // Menu actions.
    void BindLaunchItems();
    void BindMenuActions();
    void OnLoginConfirmed();
    void OnEditorLevelChosen(const LevelInfo& level);
    void EditChosenLevel(const LevelInfo& level);
    void StartChosenLevel(const LevelInfo& level);

    Game::Box* GetCurrentBox() const { return currentBox; }
    const LoadingTaskList& GetLoading() const { return loading; }

private:
    // mode = new, then the listeners are told; no text set, no music.
    void BroadcastModeSwitch(int previous);
    void SetModeWithMusic(int newMode, const std::string& music);
    void UpdateLaunch(float dt);
    void UpdateLoading();
    void UpdateWelcome();
    void UpdateCredits();
    void UpdateEditor();
    void UpdateLevelIntro();
    void UpdateGame(float dt);
    // The back key's effect in the editor, which the menu key shares.
    void OnEditorBack();
    void StartTextInput();
    void StopTextInput();
    void EditText(char16_t code, bool backspace);

    // Raises Common::Exception "Unknown level '<key>'" when the level list has none.
    LevelInfo& FindLevel(const std::string& key);
    // The level becomes current and its map the current box.
    void LoadLevelBox(LevelInfo& level);
    // LoadLevelBox; false, logged with the reason, when the level's file cannot be used.
    bool TryLoadLevelBox(LevelInfo& level);
    // After a chosen level was refused: the main menu over the menu level, with a message.
    void RefuseChosenLevel();
    void LoadLevelTexts(const LevelInfo& level);
    void LoadLevelDialogues(const LevelInfo& level);
    void CreateMenuLevel();
    // The current box's script, or null for a box without one.
    const Game::LevelScript* CurrentScript() const;
    std::string BoxMusic() const;
    bool CanReplay() const;
    void PlayBoxMusic();
    // Runs the named dialogue in the background when the dialogue engine has it.
    bool RunBoxDialogue(const std::string& name);

    // Close and resume the dialogues, then cover and run the action.
    void LeaveThen(std::function<void()> action);
    void SetLanguage(uint32_t index);
    void BindVideomodeItem();
    void OnLanguageItemsChanged();
    void RefreshLanguageItems();
    void OnSoundItemsChanged();
    void RefreshSoundItems();
    void OnMouseItemsChanged();
    void RefreshMouseItems();
    void OnGamepadItemsChanged(int player);
    void RefreshGamepadItems(int player);
    void RefreshKeyboardItems(int player);
    void AssignKey(int player, int control, const std::string& id);
    void BindResetItems();

    int mode = ModeStart;
    IMainWindow4Core& window;
    Corvane::ptr<Corvane::Input::Manager> inputManager;
    IMenu4Core& menu;
    IRenderer4Core& renderer;
    IFader& fader;
    Game::GameEngine& engine;
    ISoundEngine4Core& soundEngine;
    IDrawEngine4Core& drawEngine;
    UserSettings& settings;
    IDialogue4Core& dialogues;
    IMusicPlayer& music;
    LevelSet& levels;
    LocalizedConstants& texts;
    InputDeviceIndicator& indicator;
    GameFiles& files;
    std::vector<ModeSwitchHandler> modeSwitchHandlers;
    Game::Box* currentBox = nullptr;
    LoadingTaskList loading;
    Corvane::FloatTimer launchPreviewTimer;
    bool textInput = false;
};
} // namespace Vermora::Virevoru
