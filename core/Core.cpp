/*
 * Runs the program as a set of modes: Update does the current mode's step, and keys and characters
 * are routed by that same mode. SetMode and SetModeWithMusic store the new mode, start its music
 * and then tell the registered handlers. Screen changes can spread over several updates: one call
 * covers the fader or shows the glass, and a later step sees that state and acts on it. Typing has
 * its own flag, changed together with the input manager's text input.
 */
#include "core/Core.h"

#include "account/HasVisibleCharacter.h"
#include "account/UserSettings.h"
#include "common/Exception.h"
#include "common/TextEntry.h"
#include "core/IDialogue4Core.h"
#include "core/IDrawEngine4Core.h"
#include "core/IFader.h"
#include "core/IMenu4Core.h"
#include "core/IMusicPlayer.h"
#include "core/IRenderer4Core.h"
#include "core/ISoundEngine4Core.h"
#include "core/LocalizedConstants.h"
#include "engine/input/Manager.h"
#include "game/GameEngine.h"
#include "game/editor/BoxEditor.h"
#include "input/InputDeviceIndicator.h"

#include <cmath>
#include <utility>

namespace Vermora::Virevoru
{
namespace
{
// The editor's drag state in which the selected object's name is typed.
constexpr int32_t DragRenaming = Game::DragInert;

// The music each mode starts on entry; empty leaves the music alone.
const char* EntryMusic(int mode)
{
    switch (mode)
    {
    case ModeLaunch:
        return "berserk_mode";
    case ModeLoading:
        return "loading";
    case ModeWelcome:
    case ModeEditor:
    case ModeLevelIntro:
        return "eggmans";
    case ModeMainMenu:
        return "menu";
    case ModeCredits:
        return "eda";
    // ModeGame falls here, so SetMode starts no track for it; SetModeWithMusic takes the track
    // from its caller.
    default:
        return "";
    }
}

// Moves the value toward the target by step, never past it.
float MoveToward(float value, float target, float step)
{
    if (value < target)
        return std::fmin(value + step, target);
    return std::fmax(value - step, target);
}
} // namespace

Core::Core(IMainWindow4Core& window, Corvane::ptr<Corvane::Input::Manager> inputManager, IFader& fader,
           IMenu4Core& menu, IRenderer4Core& renderer, Game::GameEngine& engine, IDrawEngine4Core& drawEngine,
           ISoundEngine4Core& soundEngine, UserSettings& settings, IDialogue4Core& dialogues, IMusicPlayer& music,
           LevelSet& levels, LocalizedConstants& texts, GameFiles& files, InputDeviceIndicator& indicator)
    : window(window), inputManager(std::move(inputManager)), menu(menu), renderer(renderer), fader(fader),
      engine(engine), soundEngine(soundEngine), drawEngine(drawEngine), settings(settings), dialogues(dialogues),
      music(music), levels(levels), texts(texts), indicator(indicator), files(files)
{
    // this->fader names the member because the constructor parameter hides it; the hook holds
    // this, so it must not run after the Core is gone.
    menu.SetSelectHook([this] { return !this->fader.IsUncovered(); });
    ApplyVolumes();
}

Core::~Core() = default;

void Core::AddModeSwitchHandler(ModeSwitchHandler handler)
{
    modeSwitchHandlers.push_back(std::move(handler));
}

void Core::BroadcastModeSwitch(int previous)
{
    // The mode is read again for each handler, so if one switches it, those after it get the newer
    // value. Handlers must not be added during this loop, since push_back may move the list.
    for (const ModeSwitchHandler& handler : modeSwitchHandlers)
        handler(ModeSwitch{mode, previous});
}

void Core::SetModeWithMusic(int newMode, const std::string& track)
{
    int previous = std::exchange(mode, newMode);
    if (!track.empty())
        music.Play(track);
    BroadcastModeSwitch(previous);
}

void Core::SetMode(int newMode)
{
    int previous = std::exchange(mode, newMode);
    if (newMode == ModeStart)
        StopTextInput();
    if (newMode == ModeLoading && previous != ModeLaunch)
        texts.LoadCommon("Texts/Preload/preload");
    std::string track = EntryMusic(newMode);
    if (!track.empty())
        music.Play(track);
    BroadcastModeSwitch(previous);
}

void Core::ApplyVolumes()
{
    if (soundEngine.IsDisabled())
        return;
    const AudioPreferences& audio = settings.audio;
    // With masterVol 0.5 and effectsVol 0.5 this sends 2500; the master scales effects and music
    // alike.
    soundEngine.SetGlobalSampleVolume(int32_t(std::floor(audio.masterVol * audio.effectsVol * 10000.0f)));
    soundEngine.SetGlobalStreamVolume(int32_t(std::floor(audio.masterVol * audio.musicVol * 10000.0f)));
    if (!audio.haveMusic)
        soundEngine.SetGlobalStreamVolume(0);
}

void Core::Update(float dt)
{
    switch (mode)
    {
    case ModeStart:
        if (settings.login.empty())
            OpenLaunch();
        else
            StartLoading();
        break;
    case ModeLaunch:
        UpdateLaunch(dt);
        break;
    case ModeLoading:
        UpdateLoading();
        break;
    case ModeWelcome:
        UpdateWelcome();
        break;
    case ModeCredits:
        UpdateCredits();
        break;
    case ModeEditor:
        UpdateEditor();
        break;
    case ModeLevelIntro:
        UpdateLevelIntro();
        break;
    case ModeGame:
        UpdateGame(dt);
        break;
    default:
        break;
    }
}

void Core::UpdateLaunch(float dt)
{
    // A reference into the settings, because ApplyVolumes reads the volume from there.
    float& volume = settings.audio.musicVol;
    if (launchPreviewTimer.IsRunning())
    {
        launchPreviewTimer.Update(dt);
        // Rising at 2 per unit of dt takes 0.5 from 0 to 1; falling at 1.1 takes about 0.91, less
        // than the 1.0 the timer has left.
        if (launchPreviewTimer.GetRemaining() < 1.0f)
            volume = MoveToward(volume, 0.0f, dt * 1.1f);
        else
            volume = MoveToward(volume, 1.0f, dt * 2.0f);
    }
    else
    {
        volume = 0;
    }
    ApplyVolumes();
    if (fader.IsCovered())
    {
        menu.Clear();
        // The preview may have ended at 0, so full volume is applied before loading starts.
        volume = 1.0f;
        ApplyVolumes();
        StartLoading();
    }
}

void Core::UpdateWelcome()
{
    // Both calls repeat on each update while this condition holds, so they have to tolerate being
    // made again.
    if (dialogues.IsBackground() || !dialogues.IsActive())
    {
        StartTextInput();
        menu.OpenPage("WelcomeMenu");
    }
}

void Core::UpdateCredits()
{
    if (dialogues.IsActive())
        return;
    fader.Cover();
    if (fader.IsCovered())
        OpenMainMenu();
}

void Core::UpdateEditor()
{
    if (fader.IsGlassShown())
        OpenEditorMenu();
    if (engine.GetBoxEditor().GetDragMode() == DragRenaming && !textInput)
        StartTextInput();
}

void Core::UpdateLevelIntro()
{
    if (dialogues.IsActive())
        return;
    RunStartingDialog();
    EnterGame();
}

void Core::UpdateGame(float dt)
{
    indicator.Update(dt);
    if (fader.IsCovered())
    {
        // A covered screen means the level is being left: one not won restarts if it can be
        // replayed, otherwise it is finished.
        if (!renderer.IsLevelWon() && CanReplay())
            RetryLevel();
        else
            FinishLevel();
    }
    // The mode is tested again because RetryLevel or FinishLevel may have changed it in this same
    // update.
    if (mode == ModeGame && fader.IsGlassShown())
        OpenGameMenu();
}

void Core::OnEditorBack()
{
    Game::BoxEditor& editor = engine.GetBoxEditor();
    int32_t drag = editor.GetDragMode();
    // Back ends the innermost state first: a rename or a route drag. Only with neither running is
    // the glass shown, which UpdateEditor answers with the menu.
    if (drag == DragRenaming)
    {
        editor.EndDragMode();
        // Clears the flag as well; left set, it would keep UpdateEditor from starting text input
        // for the next rename.
        StopTextInput();
    }
    else if (drag == Game::DragRoute)
    {
        editor.EndDragMode();
    }
    else
    {
        fader.ShowGlass();
    }
}

void Core::OnBack()
{
    if (dialogues.IsModal())
        return;
    switch (mode)
    {
    case ModeWelcome:
        if (HasVisibleCharacter(settings.login))
            OpenMainMenu();
        break;
    case ModeEditor:
        OnEditorBack();
        break;
    case ModeGame:
        engine.SetPaused(true);
        fader.ShowGlass();
        break;
    default:
        break;
    }
}

void Core::OnMenuKey()
{
    if (dialogues.IsModal())
        return;
    switch (mode)
    {
    case ModeEditor:
        OnEditorBack();
        break;
    case ModeEditorMenu:
    case ModeGameMenu:
        menu.Back();
        break;
    case ModeGame:
        if (renderer.IsLevelWon() || renderer.IsLevelFailed())
        {
            // A decided level skips the game menu: once the cover is complete, UpdateGame retries
            // or finishes it.
            engine.SetPaused(true);
            fader.Cover();
            dialogues.Close();
        }
        else
        {
            OnBack();
        }
        break;
    default:
        break;
    }
}

bool Core::IsLevelOver()
{
    return mode == ModeGame && (renderer.IsLevelWon() || renderer.IsLevelFailed());
}

void Core::OnDialogueKey(bool skip, bool confirm)
{
    if (!dialogues.IsActive())
        return;
    switch (mode)
    {
    case ModeWelcome:
        // Keys typed into the name must not also advance the dialogue.
        if (!textInput)
            dialogues.Advance();
        break;
    case ModeCredits:
        if (skip)
            dialogues.Close();
        break;
    case ModeLevelIntro:
        if (skip)
            dialogues.Close();
        else
            dialogues.Advance();
        break;
    case ModeGame:
        // A background dialogue leaves the keys to the game unless it is modal too.
        if ((skip || confirm) && (!dialogues.IsBackground() || dialogues.IsModal()))
            dialogues.Advance();
        break;
    default:
        break;
    }
}

void Core::OnCharacter(char16_t code)
{
    EditText(code, false);
}

void Core::OnBackspace()
{
    EditText(0, true);
}

void Core::EditText(char16_t code, bool backspace)
{
    // A lone surrogate half is no character of its own.
    bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // A character beyond U+FFFF arrives as two surrogate halves, and both are refused, as is one
    // the draw engine has no glyph for. Backspace carries no character, so it skips these tests.
    if (!backspace && (surrogate || !drawEngine.HasGlyph(code)))
        return;
    auto edit = [&](std::string& text)
    {
        if (backspace)
            RemoveLastTextChar(text);
        else
            AppendTextChar(text, code);
    };
    if (mode == ModeWelcome)
    {
        const std::vector<std::string>& values = menu.GetValues("LoginItem");
        // No values count as an empty text; the edited copy is set back as the item's single
        // value.
        std::string text = values.empty() ? std::string() : values.front();
        edit(text);
        menu.SetValues("LoginItem", {text});
    }
    else if (mode == ModeEditor)
    {
        Game::BoxEditor& editor = engine.GetBoxEditor();
        Game::Object* selected = editor.GetSelected();
        if (editor.GetDragMode() != DragRenaming || !selected)
            return;
        std::string text = selected->GetName();
        edit(text);
        selected->SetName(text);
    }
}

void Core::StartTextInput()
{
    textInput = true;
    inputManager->StartTextInput();
}

void Core::StopTextInput()
{
    textInput = false;
    inputManager->StopTextInput();
}
} // namespace Vermora::Virevoru
