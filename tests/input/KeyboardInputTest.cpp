/*
 * Sends key and character events through InputFixture and checks what they cause. Results are read
 * from four places: the log of calls made on the core, menu, window and renderer, the creature's
 * pending controls as five digits, the device indicator, and the box editor with its camera. The
 * mode set by core.Switch decides what a key does, so each test switches first. TakeLog returns
 * the log and empties it, which is why it is often called just before the key under test, to drop
 * the calls made by the set-up.
 */
#include "input/KeyboardInput.h"

#include "engine/input/Keys.h"
#include "game/Viewport.h"
#include "game/editor/BoxEditor.h"
#include "tests/input/InputFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vermora::UserInput::Testing
{
namespace
{
namespace Keys = Corvane::Input::Keys;
using namespace Virevoru;

struct KeyCase
{
    int mode;
    int32_t key;
    // True for a press, false for a release; many keys act on just one of the two.
    bool down;
    // The whole log in order, so an extra call fails too; an empty list means the key must cause
    // no call.
    Log calls;
};

// Menus move and press on key down but activate and go back on key up. A release also sends
// DialogueKey, whose first flag is set for Escape and whose second is set for Enter or Space;
// other keys send false for both. The editor differs: Escape goes back on the press there, and its
// release sends the dialogue key alone. While loading, even that is not sent.
const KeyCase KeyCases[] = {
    {ModeMainMenu, Keys::Enter, true, {"menu Press"}},
    {ModeMainMenu, Keys::Space, true, {"menu Press"}},
    {ModeLaunch, Keys::Left, true, {"menu Left"}},
    {ModeEditorMenu, Keys::Right, true, {"menu Right"}},
    {ModeMainMenu, Keys::Up, true, {"menu Up"}},
    {ModeMainMenu, Keys::Down, true, {"menu Down"}},
    {ModeMainMenu, Keys::Escape, false, {"menu Back", "core DialogueKey true false"}},
    {ModeMainMenu, Keys::Backspace, false, {"menu Back", "core DialogueKey false false"}},
    {ModeMainMenu, Keys::Enter, false, {"menu Activate", "core DialogueKey false true"}},
    {ModeMainMenu, 'X', false, {"core DialogueKey false false"}},
    {ModeGameMenu, Keys::Space, true, {"menu Press"}},
    {ModeGameMenu, Keys::Escape, false, {"menu Back", "core DialogueKey true false"}},
    {ModeWelcome, Keys::Backspace, true, {"core Backspace"}},
    {ModeWelcome, Keys::Enter, true, {"menu Press"}},
    {ModeWelcome, Keys::Space, true, {}},
    {ModeWelcome, Keys::Enter, false, {"menu Activate", "core DialogueKey false true"}},
    {ModeWelcome, Keys::Escape, false, {"core Back", "core DialogueKey true false"}},
    {ModeCredits, Keys::Enter, true, {}},
    {ModeCredits, Keys::Space, false, {"core DialogueKey false true"}},
    {ModeLevelIntro, Keys::Escape, false, {"core DialogueKey true false"}},
    {ModeLoading, Keys::Escape, false, {}},
    {ModeGame, Keys::Enter, false, {"core MenuKey", "core DialogueKey false true"}},
    {ModeGame, Keys::Escape, false, {"core Back", "core DialogueKey true false"}},
    {ModeGame, Keys::Backspace, true, {}},
    {ModeGame, Keys::Grave, true, {"renderer DebugFlag 27"}},
    {ModeGame, '1', true, {"renderer DebugFlag 26"}},
    {ModeGame, '2', true, {"renderer DebugFlag 25"}},
    {ModeGame, '3', true, {"renderer DebugFlag 24"}},
    {ModeGame, '4', true, {"renderer DebugFlag 32"}},
    {ModeGame, '5', true, {"renderer DebugFlag 28"}},
    {ModeGame, 'G', true, {"renderer DebugFlag 29"}},
    {ModeGame, '7', true, {"renderer DebugFlag 30"}},
    {ModeGame, '8', true, {"renderer DebugFlag 31"}},
    {ModeEditor, Keys::Backspace, true, {"core Backspace"}},
    {ModeEditor, Keys::Escape, true, {"core Back"}},
    {ModeEditor, Keys::Space, true, {"core MenuKey"}},
    {ModeEditor, 'G', true, {}},
    {ModeEditor, Keys::Escape, false, {"core DialogueKey true false"}},
};

TEST(KeyboardInput, KeysOfEachModeMakeTheirCalls)
{
    for (const KeyCase& c : KeyCases)
    {
        // A new fixture for each row, so no held key or mode is carried into the next one.
        InputFixture fixture;
        fixture.core.Switch(c.mode);
        // Switching the mode can log a window call of its own, which is not part of the row.
        fixture.TakeLog();
        fixture.Key(c.key, c.down);
        EXPECT_EQ(fixture.TakeLog(), c.calls) << "mode " << c.mode << " key " << c.key << " down " << c.down;
    }
}

TEST(KeyboardInput, NothingReachesTheLayerBeforeTheStartModeIsLeft)
{
    InputFixture fixture;
    fixture.core.Switch(ModeStart);
    fixture.Key(Keys::Up, true);
    fixture.Character(u'a');
    // The single call comes from the switch to the start mode; neither the key nor the character
    // added one.
    EXPECT_EQ(fixture.TakeLog(), (Log{"window Release"}));
    EXPECT_EQ(fixture.creature->Pending(), "00000");

    fixture.core.Switch(ModeWelcome);
    fixture.Character(u'a');
    // The same character now arrives, as its code 97. No second Release is logged, because the
    // cursor was already free.
    EXPECT_EQ(fixture.TakeLog(), (Log{"core Character 97"}));
}

TEST(KeyboardInput, AKeyAssignmentItemTakesTheReleaseAlone)
{
    InputFixture fixture;
    fixture.core.Switch(ModeMainMenu);
    // With Enter taken by the menu, its release must cause neither the activation nor the dialogue
    // key that the table above expects in this mode.
    fixture.menu.takenKey = Keys::Enter;
    fixture.TakeLog();
    fixture.Key(Keys::Enter, false);
    EXPECT_TRUE(fixture.TakeLog().empty());
}

// Alt+Enter only switches full screen: no menu press or activation, no menu key, no dialogue key.
TEST(KeyboardInput, AltEnterOnlyTogglesFullScreen)
{
    InputFixture fixture;
    // Kept across the loop because one fixture serves every mode: each pass flips the setting left
    // by the pass before.
    bool windowed = fixture.settings.video.windowed;
    for (int mode : {ModeGame, ModeMainMenu, ModeGameMenu, ModeWelcome, ModeCredits, ModeEditor})
    {
        fixture.core.Switch(mode);
        fixture.TakeLog();
        fixture.Key(Keys::LeftAlt, true);
        fixture.Key(Keys::Enter, true);
        fixture.Key(Keys::Enter, false);
        fixture.Key(Keys::LeftAlt, false);
        windowed = !windowed;
        // The call carries the full screen state, which is the opposite of windowed.
        std::string toggle = std::string("window FullScreen ") + (windowed ? "false" : "true");
        Log calls = fixture.TakeLog();
        // Releasing Alt may send a dialogue key with both flags false, which is not what is tested
        // here. One sent by Enter would read "false true", so it would stay in the log and fail
        // the comparison.
        calls.erase(std::remove(calls.begin(), calls.end(), "core DialogueKey false false"), calls.end());
        EXPECT_EQ(calls, (Log{toggle, "menu Tick"})) << "mode " << mode;
        EXPECT_EQ(fixture.settings.video.windowed, windowed) << "mode " << mode;
    }
    fixture.core.Switch(ModeLoading);
    fixture.TakeLog();
    fixture.Key(Keys::RightAlt, true);
    fixture.Key(Keys::Enter, false);
    EXPECT_EQ(fixture.TakeLog(), Log{}) << "nothing while loading";
}

TEST(KeyboardInput, ControlKeysSetThePendingControlsInPlayAndInTheGameMenu)
{
    InputFixture fixture;
    fixture.core.Switch(ModeGame);
    fixture.Key(Keys::W, true);
    fixture.Key(Keys::Left, true);
    fixture.Key('S', true);
    fixture.Key(Keys::Alt, true);
    // The digits are controls 1 to 5 in order: W sets the first, Left the second, S the fourth and
    // Alt the fifth. The third, the right turn, was not pressed.
    EXPECT_EQ(fixture.creature->Pending(), "11011");
    EXPECT_EQ(fixture.indicator.GetLastUsed(), InputDeviceIndicator::Keyboard);

    // Released while the game menu is open: nothing stays held when play resumes.
    fixture.core.Switch(ModeGameMenu);
    // The game menu must still pass releases on to the controls. If it dropped them, all four
    // would stay set with no key down to clear them.
    fixture.Key(Keys::W, false);
    fixture.Key(Keys::Left, false);
    fixture.Key('S', false);
    fixture.Key(Keys::Alt, false);
    EXPECT_EQ(fixture.creature->Pending(), "00000");
}

TEST(KeyboardInput, AKeyBoundToTwoControlsSetsBoth)
{
    InputFixture fixture;
    // W keeps its own binding to control 1, so one press must set digits one and three.
    fixture.settings.player1Keyboard.Control(3)[2] = Keys::W;
    fixture.core.Switch(ModeGame);
    fixture.Key(Keys::W, true);
    EXPECT_EQ(fixture.creature->Pending(), "10100");
}

TEST(KeyboardInput, EnterBoundToAControlIsNoMenuKeyUntilTheLevelIsOver)
{
    InputFixture fixture;
    // Once Enter is a control key, its release in play no longer calls MenuKey, while the dialogue
    // key is still sent.
    fixture.settings.player1Keyboard.Control(4)[1] = Keys::Enter;
    fixture.core.Switch(ModeGame);
    fixture.Key(Keys::Enter, true);
    // Drops whatever the press logged, so that the release is judged alone.
    fixture.TakeLog();
    fixture.Key(Keys::Enter, false);
    EXPECT_EQ(fixture.TakeLog(), (Log{"core DialogueKey false true"}));
    EXPECT_EQ(fixture.creature->Pending(), "00000");

    // The binding is unchanged; the end of the level alone gives Enter its menu role back.
    fixture.core.levelOver = true;
    fixture.Key(Keys::Enter, true);
    fixture.TakeLog();
    fixture.Key(Keys::Enter, false);
    EXPECT_EQ(fixture.TakeLog(), (Log{"core MenuKey", "core DialogueKey false true"}));
}

TEST(KeyboardInput, ControlKeysNeedAnEnabledKeyboardAndACreature)
{
    InputFixture fixture;
    // Rules out the settings switch first, with a creature attached, so the two conditions are
    // tested apart.
    fixture.settings.player1Keyboard.isEnabled = false;
    fixture.core.Switch(ModeGame);
    fixture.Key(Keys::W, true);
    EXPECT_EQ(fixture.creature->Pending(), "00000");

    fixture.settings.player1Keyboard.isEnabled = true;
    // Detaches the player from the engine, but the fixture still owns the creature, so its digits
    // can show that nothing reached it.
    fixture.engine.AttachPlayer(nullptr);
    fixture.Key(Keys::W, true);
    EXPECT_EQ(fixture.creature->Pending(), "00000");
    EXPECT_EQ(fixture.indicator.GetLastUsed(), InputDeviceIndicator::Keyboard);
}

TEST(KeyboardInput, TurnKeysWaitForTheSwitchLockButTheOthersDoNot)
{
    InputFixture fixture;
    fixture.core.Switch(ModeGame);
    // Makes the gamepad current, which starts the lock that holds back turns from another device.
    ASSERT_TRUE(fixture.indicator.SetDevice(InputDeviceIndicator::Gamepad));
    fixture.Key(Keys::Left, true);
    fixture.Key('D', true);
    fixture.Key(Keys::Up, true);
    fixture.Key('S', true);
    fixture.Key(Keys::Alt, true);
    // Left and D are the turns, and digits two and three stay 0. Forward, back and special are set
    // at once despite the lock.
    EXPECT_EQ(fixture.creature->Pending(), "10011");

    // Enough time for the lock to run out. The next turn key is then accepted and makes the
    // keyboard current. Digits one, four and five are still held from before, and D is not pressed
    // again, so the third stays 0.
    fixture.indicator.Update(2.0f);
    fixture.Key(Keys::Left, true);
    EXPECT_EQ(fixture.creature->Pending(), "11011");
    EXPECT_EQ(fixture.indicator.GetCurrent(), InputDeviceIndicator::Keyboard);
}

TEST(KeyboardInput, DebugKeysDriveTheWorldSwitchesAndTheCursor)
{
    InputFixture fixture;
    fixture.core.Switch(ModeGame);
    fixture.Key('K', true);
    EXPECT_TRUE(fixture.engine.IsWorldFrozen());
    fixture.Key('0', true);
    EXPECT_FALSE(fixture.engine.IsWorldFrozen());
    // Clears the switch into play, which captured the cursor, so that the Release can only come
    // from C.
    fixture.TakeLog();
    fixture.Key('C', true);
    EXPECT_EQ(fixture.TakeLog(), (Log{"window Release"}));
}

TEST(KeyboardInput, EditorDebugKeysWaitForZ)
{
    InputFixture fixture;
    fixture.core.Switch(ModeEditor);
    fixture.TakeLog();
    // Pressed before Z, this must do nothing. The log below holds one flag call for the two
    // presses of the key.
    fixture.Key(Keys::Grave, true);
    fixture.Key('Z', true);
    fixture.Key(Keys::Grave, true);
    EXPECT_EQ(fixture.TakeLog(), (Log{"renderer DebugFlag 27"}));
}

TEST(KeyboardInput, WhileRenamingOnlyBackspaceReturnAndEscapeActAsKeys)
{
    InputFixture fixture;
    fixture.core.Switch(ModeEditor);
    Game::BoxEditor& editor = fixture.engine.GetBoxEditor();
    // This drag mode stands for a rename in progress; EndDragMode below ends it.
    editor.SetDragMode(Game::DragInert);
    fixture.TakeLog();
    // Most of these keys have a job in the editor at other times: Space calls MenuKey, 1 and Q
    // pick a brush, Tab changes the layer, F1 + 1 picks a tool, and Z turns the debug keys on.
    for (int32_t key : {int32_t(Keys::Space), int32_t(Keys::Delete), int32_t('1'), int32_t('Q'), int32_t(Keys::Tab),
                        int32_t(Keys::F1 + 1), int32_t('Z'), int32_t(Keys::Grave)})
        fixture.Key(key, true);
    EXPECT_EQ(fixture.TakeLog(), (Log{})) << "no key ends the rename, changes the brush or reaches the debug keys";
    EXPECT_EQ(editor.GetBrush(), -1);
    EXPECT_EQ(editor.GetTool(), Game::ToolObjects);
    EXPECT_TRUE(editor.IsFrontLayer());
    EXPECT_EQ(editor.GetDragMode(), Game::DragInert);
    // These three still act on the press during a rename, and their calls must come in the order
    // of the keys.
    fixture.Key(Keys::Backspace, true);
    fixture.Key(Keys::Enter, true);
    fixture.Key(Keys::Escape, true);
    EXPECT_EQ(fixture.TakeLog(), (Log{"core Backspace", "core MenuKey", "core Back"}));

    editor.EndDragMode();
    // Shows that the earlier Z was ignored and not remembered: if it had counted, this key would
    // now log a debug flag.
    fixture.Key(Keys::Grave, true);
    EXPECT_EQ(fixture.TakeLog(), (Log{})) << "Z pressed while renaming switched nothing on";
}

// The editor's state after one key press in a new editor. That editor starts with the objects
// tool, no brush and the front layer, so each row changes one of these at most.
struct EditorCase
{
    int32_t key;
    int32_t tool;
    // An index from 0, or -1 while no brush is picked.
    int32_t brush;
    bool front;
};

// Brushes follow two keyboard rows of ten keys: 1 to 9 give 0 to 8, 0 gives 9, and Q to P give 10
// to 19. The tools sit on consecutive codes from F1.
const EditorCase EditorCases[] = {
    {Keys::F1, Game::ToolObjects, -1, true},     {Keys::F1 + 1, Game::ToolCreatures, -1, true},
    {Keys::F1 + 2, Game::ToolTerrain, -1, true}, {Keys::F1 + 3, Game::ToolDevices, -1, true},
    {Keys::F1 + 4, Game::ToolRamp, -1, true},    {Keys::Tab, Game::ToolObjects, -1, false},
    {'1', Game::ToolObjects, 0, true},           {'9', Game::ToolObjects, 8, true},
    {'0', Game::ToolObjects, 9, true},           {'Q', Game::ToolObjects, 10, true},
    {'P', Game::ToolObjects, 19, true},
};

TEST(KeyboardInput, EditorKeysSetToolsBrushesAndTheLayer)
{
    for (const EditorCase& c : EditorCases)
    {
        InputFixture fixture;
        fixture.core.Switch(ModeEditor);
        fixture.Key(c.key, true);
        Game::BoxEditor& editor = fixture.engine.GetBoxEditor();
        EXPECT_EQ(editor.GetTool(), c.tool) << "key " << c.key;
        EXPECT_EQ(editor.GetBrush(), c.brush) << "key " << c.key;
        EXPECT_EQ(editor.IsFrontLayer(), c.front) << "key " << c.key;
        // An event must be waiting even if the state looks the same. F1 picks the tool that is
        // already set, so only the event tells its row from a key that did nothing.
        EXPECT_NE(editor.PopEvent(), Game::EditorNoEvent) << "key " << c.key;
    }
}

TEST(KeyboardInput, TabTogglesTheEditedLayerBackAndForth)
{
    InputFixture fixture;
    fixture.core.Switch(ModeEditor);
    // Two presses with no release between them: each press flips the layer, so the second returns
    // to the front.
    fixture.Key(Keys::Tab, true);
    fixture.Key(Keys::Tab, true);
    EXPECT_TRUE(fixture.engine.GetBoxEditor().IsFrontLayer());
}

TEST(KeyboardInput, EditorArrowsHoldTheCameraFlags)
{
    InputFixture fixture;
    fixture.core.Switch(ModeEditor);
    Game::Viewport& camera = fixture.engine.GetViewport();
    fixture.Key(Keys::PageUp, true);
    EXPECT_TRUE(camera.IsZoomingIn());
    // PageUp is still held here. The later key wins and clears the other direction, so the camera
    // is never asked to zoom both ways.
    fixture.Key(Keys::PageDown, true);
    EXPECT_TRUE(camera.IsZoomingOut());
    EXPECT_FALSE(camera.IsZoomingIn());
    // Releasing the key ends its zoom, and the earlier PageUp does not come back.
    fixture.Key(Keys::PageDown, false);
    EXPECT_FALSE(camera.IsZoomingOut());
}
} // namespace
} // namespace Vermora::UserInput::Testing
