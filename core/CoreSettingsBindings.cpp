/*
 * Ties the settings pages to UserSettings in both directions. Refresh hooks copy settings into
 * menu indices, and change or activate hooks copy indices back and apply them where an immediate
 * effect is needed. The language, sound, mouse and gamepad pages each share one handler that
 * rereads the whole group, so the items must show current values before one of them is activated.
 * Mouse and gamepad items are matched to their settings by position in the id lists. Keyboard
 * items differ: each control has its own change hook, because the handler must know which control
 * gets the key.
 */
#include "core/Core.h"

#include "account/UserSettings.h"
#include "core/IDialogue4Core.h"
#include "core/IDrawEngine4Core.h"
#include "core/IMainWindow4Core.h"
#include "core/IMenu4Core.h"
#include "core/IRenderer4Core.h"
#include "core/Languages.h"
#include "core/MenuValues.h"
#include "engine/graphics/Presenter.h"
#include "input/KeyName.h"

#include <array>
#include <string>
#include <vector>

namespace Vermora::Virevoru
{
namespace
{
// Both ids share one handler; they are read by name, so their order does not matter.
const std::vector<std::string> LanguageItems = {"RedBloodOnItem", "LanguageItem"};
const std::vector<std::string> SoundItems = {"MasterVolumeItem", "MusicVolItem", "EffectsVolItem", "MusicOnItem",
                                             "EffectsOnItem"};
// The order matters: entries 0 to 3 are read one by one, and entries 4 to 8 must follow the order
// of MouseButtons.
const std::vector<std::string> MouseItems = {
    "MouseSenseItem",        "MouseSharpTurnsItem",       "MouseModeItemP1",
    "MouseModeItemP2",       "MouseDoubleLeftButtonItem", "MouseLeftButtonItem",
    "MouseMiddleButtonItem", "MouseRightButtonItem",      "MouseDoubleRightButtonItem",
};
// The order matters, as with the mouse: entries 0 to 4 are read one by one, and entries 5 to 12
// must follow the order of GamepadButtons. The player suffix is added by WithSuffix.
const std::vector<std::string> GamepadItems = {
    "GamepadSenseItem",      "GamepadModeItem",     "GamepadVibationItem", "GamepadVibrationVolumeItem",
    "GamepadRightStickItem", "GamepadLTButtonItem", "GamepadRTButtonItem", "GamepadLBButtonItem",
    "GamepadRBButtonItem",   "GamepadAButtonItem",  "GamepadBButtonItem",  "GamepadXButtonItem",
    "GamepadYButtonItem",
};
// Controls 1 to 5.
const std::array<std::string, 5> KeyboardControlItems = {"KeyboardForwardItem", "KeyboardLeftItem", "KeyboardRightItem",
                                                         "KeyboardBackItem", "KeyboardSpecialItem"};

// Players count from 0, the menu ids from 1. Any player other than 0 gets "P2".
std::string Suffix(int player)
{
    return player == 0 ? "P1" : "P2";
}

// Keeps the order of the ids, which the callers index by position: for player 1, entry 0 of
// GamepadItems becomes "GamepadSenseItemP2".
std::vector<std::string> WithSuffix(const std::vector<std::string>& ids, int player)
{
    std::vector<std::string> suffixed;
    for (const std::string& id : ids)
        suffixed.push_back(id + Suffix(player));
    return suffixed;
}

// The gamepad buttons in item order.
std::array<int32_t*, 8> GamepadButtons(UserAccount::GamepadPreferences& pad)
{
    // These point into the given preferences, so callers must pass the stored settings by
    // reference, not a copy, for writes to last. Entry i belongs to GamepadItems[5 + i]; the
    // default table in BindResetItems uses the same order.
    return {&pad.lt, &pad.rt, &pad.lb, &pad.rb, &pad.a, &pad.b, &pad.x, &pad.y};
}

// The mouse buttons in item order.
std::array<int32_t*, 5> MouseButtons(MousePreferences& mouse)
{
    // Entry i belongs to MouseItems[4 + i], so entry 0, the double left button, goes with
    // MouseItems[4].
    return {&mouse.doubleLeftButton, &mouse.leftButton, &mouse.middleButton, &mouse.rightButton,
            &mouse.doubleRightButton};
}
} // namespace

// The settings keep the language's code, not its index, so both are updated here. The fonts are
// reloaded after the new language is current.
void Core::SetLanguage(uint32_t index)
{
    SetCurrentLanguage(index);
    settings.common.language = LanguageCode(index);
    renderer.ReloadFonts();
}

void Core::BindLanguageItems()
{
    menu.SetOnActivateList(LanguageItems, [this] { OnLanguageItemsChanged(); });
    menu.SetOnRefreshList(LanguageItems, [this] { RefreshLanguageItems(); });
}

// Runs for either item, so switching the blood setting also sets the language again, reloads the
// fonts and restarts the current dialogue.
void Core::OnLanguageItemsChanged()
{
    settings.common.redBlood = IsOnIndex(menu.GetIndex("RedBloodOnItem"));
    SetLanguage(uint32_t(menu.GetIndex("LanguageItem")));
    dialogues.RestartCurrent();
}

// Turns the stored code back into an index and makes that language current, without the font
// reload that SetLanguage does.
void Core::RefreshLanguageItems()
{
    menu.SetIndex("RedBloodOnItem", OnOffIndex(settings.common.redBlood));
    uint32_t language = LanguageIndex(settings.common.language);
    SetCurrentLanguage(language);
    menu.SetIndex("LanguageItem", int32_t(language));
}

void Core::BindVideoItems()
{
    BindVideomodeItem();
    menu.SetOnChange("VsyncItem",
                     [this]
                     {
                         settings.video.vsync = IsOnIndex(menu.GetIndex("VsyncItem"));
                         // Applied at once: interval 1 makes a buffer swap wait for the display's
                         // refresh, 0 does not wait.
                         drawEngine.GetPresenter().SetSwapInterval(settings.video.vsync ? 1 : 0);
                     });
    menu.SetOnRefresh("VsyncItem", [this] { menu.SetIndex("VsyncItem", OnOffIndex(settings.video.vsync)); });
}

// Used by both the launch page and the video settings. Index 0 is full screen and index 1 is
// windowed, so the index is compared directly instead of going through IsOnIndex.
void Core::BindVideomodeItem()
{
    menu.SetOnChange("VideomodeItem",
                     [this]
                     {
                         settings.video.windowed = menu.GetIndex("VideomodeItem") == 1;
                         window.SetFullScreen(!settings.video.windowed);
                     });
    menu.SetOnRefresh("VideomodeItem", [this] { menu.SetIndex("VideomodeItem", settings.video.windowed ? 1 : 0); });
}

void Core::BindSoundItems()
{
    menu.SetOnActivateList(SoundItems, [this] { OnSoundItemsChanged(); });
    menu.SetOnRefreshList(SoundItems, [this] { RefreshSoundItems(); });
}

// Reads all five items whichever one changed. An item added to SoundItems needs a line here and
// one in RefreshSoundItems, or its value is not carried over.
void Core::OnSoundItemsChanged()
{
    AudioPreferences& audio = settings.audio;
    audio.masterVol = VolumeOfIndex(menu.GetIndex("MasterVolumeItem"));
    audio.musicVol = VolumeOfIndex(menu.GetIndex("MusicVolItem"));
    audio.effectsVol = VolumeOfIndex(menu.GetIndex("EffectsVolItem"));
    audio.haveMusic = IsOnIndex(menu.GetIndex("MusicOnItem"));
    audio.haveEffects = IsOnIndex(menu.GetIndex("EffectsOnItem"));
    // The settings alone change no sound; this applies the values just stored.
    ApplyVolumes();
}

void Core::RefreshSoundItems()
{
    const AudioPreferences& audio = settings.audio;
    menu.SetIndex("MasterVolumeItem", IndexOfVolume(audio.masterVol));
    menu.SetIndex("MusicVolItem", IndexOfVolume(audio.musicVol));
    menu.SetIndex("EffectsVolItem", IndexOfVolume(audio.effectsVol));
    menu.SetIndex("MusicOnItem", OnOffIndex(audio.haveMusic));
    menu.SetIndex("EffectsOnItem", OnOffIndex(audio.haveEffects));
}

void Core::BindMouseItems()
{
    menu.SetOnActivateList(MouseItems, [this] { OnMouseItemsChanged(); });
    menu.SetOnRefreshList(MouseItems, [this] { RefreshMouseItems(); });
}

// The inverse of RefreshMouseItems: each item must use the same position and the matching
// conversion in both.
void Core::OnMouseItemsChanged()
{
    MousePreferences& mouse = settings.mouse;
    mouse.sensibility = SensitivityOfIndex(menu.GetIndex(MouseItems[0]));
    mouse.isSharpTurns = IsOnIndex(menu.GetIndex(MouseItems[1]));
    mouse.isFirstPlayer = IsOnIndex(menu.GetIndex(MouseItems[2]));
    mouse.isSecondPlayer = IsOnIndex(menu.GetIndex(MouseItems[3]));
    std::array<int32_t*, 5> buttons = MouseButtons(mouse);
    // For i = 2 this reads MouseItems[6], the middle button item, into mouse.middleButton.
    for (size_t i = 0; i < buttons.size(); ++i)
        *buttons[i] = MouseActionOfIndex(menu.GetIndex(MouseItems[4 + i]));
}

void Core::RefreshMouseItems()
{
    MousePreferences& mouse = settings.mouse;
    menu.SetIndex(MouseItems[0], IndexOfSensitivity(mouse.sensibility));
    menu.SetIndex(MouseItems[1], OnOffIndex(mouse.isSharpTurns));
    menu.SetIndex(MouseItems[2], OnOffIndex(mouse.isFirstPlayer));
    menu.SetIndex(MouseItems[3], OnOffIndex(mouse.isSecondPlayer));
    std::array<int32_t*, 5> buttons = MouseButtons(mouse);
    // Stored actions are not menu indices, hence the conversion in each direction.
    for (size_t i = 0; i < buttons.size(); ++i)
        menu.SetIndex(MouseItems[4 + i], IndexOfMouseAction(*buttons[i]));
}

// The ids are built once per player and the player is captured, so one pair of handlers serves
// both players.
void Core::BindGamepadItems(int player)
{
    std::vector<std::string> ids = WithSuffix(GamepadItems, player);
    menu.SetOnActivateList(ids, [this, player] { OnGamepadItemsChanged(player); });
    menu.SetOnRefreshList(ids, [this, player] { RefreshGamepadItems(player); });
}

void Core::OnGamepadItemsChanged(int player)
{
    std::vector<std::string> ids = WithSuffix(GamepadItems, player);
    UserAccount::GamepadPreferences& pad = settings.Gamepad(player);
    pad.sensibility = SensitivityOfIndex(menu.GetIndex(ids[0]));
    // The menu index is one higher than the stored value: entry 0 stores -1 and entry 1 stores 0.
    // RefreshGamepadItems adds the 1 back.
    pad.index = menu.GetIndex(ids[1]) - 1;
    pad.isVibrationOn = IsOnIndex(menu.GetIndex(ids[2]));
    // The vibration volume uses the same index scale as the sensitivity.
    pad.vibrationVolume = SensitivityOfIndex(menu.GetIndex(ids[3]));
    pad.isRightStickEnabled = IsOnIndex(menu.GetIndex(ids[4]));
    std::array<int32_t*, 8> buttons = GamepadButtons(pad);
    // For i = 3 this reads ids[8], the RB item, into pad.rb.
    for (size_t i = 0; i < buttons.size(); ++i)
        *buttons[i] = GamepadActionOfIndex(menu.GetIndex(ids[5 + i]));
}

void Core::RefreshGamepadItems(int player)
{
    std::vector<std::string> ids = WithSuffix(GamepadItems, player);
    UserAccount::GamepadPreferences& pad = settings.Gamepad(player);
    menu.SetIndex(ids[0], IndexOfSensitivity(pad.sensibility));
    menu.SetIndex(ids[1], pad.index + 1);
    menu.SetIndex(ids[2], OnOffIndex(pad.isVibrationOn));
    menu.SetIndex(ids[3], IndexOfSensitivity(pad.vibrationVolume));
    menu.SetIndex(ids[4], OnOffIndex(pad.isRightStickEnabled));
    std::array<int32_t*, 8> buttons = GamepadButtons(pad);
    for (size_t i = 0; i < buttons.size(); ++i)
        menu.SetIndex(ids[5 + i], IndexOfGamepadAction(*buttons[i]));
}

// The mode item gets its own pair of hooks. The control items get one change hook each but share a
// refresh, which redraws the whole set of a player. The ids are captured by value because they are
// locals.
void Core::BindKeyboardItems(int player)
{
    std::string modeId = "KeyboardModeItem" + Suffix(player);
    menu.SetOnChange(modeId, [this, player, modeId]
                     { settings.Keyboard(player).isEnabled = IsOnIndex(menu.GetIndex(modeId)); });
    menu.SetOnRefresh(modeId, [this, player, modeId]
                      { menu.SetIndex(modeId, OnOffIndex(settings.Keyboard(player).isEnabled)); });
    std::vector<std::string> ids;
    for (size_t i = 0; i < KeyboardControlItems.size(); ++i)
    {
        std::string id = KeyboardControlItems[i] + Suffix(player);
        // Controls are numbered from 1, so array entry 0 is control 1. RefreshKeyboardItems makes
        // the same shift.
        int control = int(i) + 1;
        menu.SetOnChange(id, [this, player, control, id] { AssignKey(player, control, id); });
        ids.push_back(id);
    }
    menu.SetOnRefreshList(ids, [this, player] { RefreshKeyboardItems(player); });
}

void Core::RefreshKeyboardItems(int player)
{
    const UserAccount::KeyboardPreferences& keyboard = settings.Keyboard(player);
    for (size_t i = 0; i < KeyboardControlItems.size(); ++i)
    {
        std::vector<std::string> names;
        // One name per slot, cleared slots included, so a name's place in the item matches its
        // slot in the settings.
        for (int32_t key : keyboard.Control(int(i) + 1))
            names.push_back(KeyName(uint32_t(key)));
        menu.SetValues(KeyboardControlItems[i] + Suffix(player), names);
    }
}

// For these items the menu index is the key code itself. The newest key goes first, the others
// move down one slot and the third is dropped: assigning 68 to {65, 66, 67} gives {68, 65, 66}.
void Core::AssignKey(int player, int control, const std::string& id)
{
    int32_t key = menu.GetIndex(id);
    // Must run before the new key is stored, or it would clear that one too. It keeps a key from
    // serving two controls or both players.
    RemoveKeyEverywhere(key);
    UserAccount::KeyboardPreferences::ControlKeys& keys = settings.Keyboard(player).Control(control);
    // Shifted from the end, so that no slot is overwritten before it has been copied.
    keys[2] = keys[1];
    keys[1] = keys[0];
    keys[0] = key;
    menu.Refresh(id);
}

// Clears the key from every control of both players by writing 0, the value of an empty slot. The
// other keys keep their slots.
void Core::RemoveKeyEverywhere(int32_t key)
{
    for (int player = 0; player < 2; ++player)
    {
        for (UserAccount::KeyboardPreferences::ControlKeys& keys : settings.Keyboard(player).keys)
        {
            for (int32_t& slot : keys)
            {
                if (slot == key)
                    slot = 0;
            }
        }
    }
}

// The gamepad and mouse resets restore only the button actions; sensitivity, player choice and
// vibration stay as they are.
void Core::BindResetItems()
{
    for (int player = 0; player < 2; ++player)
    {
        menu.SetOnActivate("KeyboardSetDefaults" + Suffix(player),
                           [this, player]
                           {
                               settings.Keyboard(player).SetDefaults();
                               menu.Tick();
                           });
        menu.SetOnActivate("GamepadDefaultsItem" + Suffix(player),
                           [this, player]
                           {
                               std::array<int32_t*, 8> buttons = GamepadButtons(settings.Gamepad(player));
                               // Action values, not menu indices, in the order of GamepadButtons:
                               // lt gets 5, rt 1, lb 1, rb 4, and so on.
                               constexpr std::array<int32_t, 8> Defaults = {5, 1, 1, 4, 4, 1, 4, 1};
                               for (size_t i = 0; i < buttons.size(); ++i)
                                   *buttons[i] = Defaults[i];
                               menu.Tick();
                           });
    }
    menu.SetOnActivate("MouseDefaultsItem",
                       [this]
                       {
                           MousePreferences& mouse = settings.mouse;
                           mouse.leftButton = 1;
                           mouse.doubleLeftButton = 5;
                           mouse.middleButton = 0;
                           mouse.rightButton = 4;
                           mouse.doubleRightButton = 0;
                           menu.Tick();
                       });
}
} // namespace Vermora::Virevoru
