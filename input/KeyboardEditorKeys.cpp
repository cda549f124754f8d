// The editor keys and the debug keys of the keyboard part.
#include "engine/input/State.h"
#include "game/GameEngine.h"
#include "game/Viewport.h"
#include "game/editor/BoxEditor.h"
#include "input/ICore4Input.h"
#include "input/IRenderer4Input.h"
#include "input/KeyboardInput.h"
#include "input/MouseInput.h"

namespace Vermora::UserInput
{
namespace Keys = Corvane::Input::Keys;
using Corvane::Input::State;

namespace
{
// The brush of a digit or of a letter of the top row: 1 to 9 and 0 give 0 to 9, Q to P 10 to 19.
int32_t BrushOf(int32_t key)
{
    // The loop below stops at the string's terminating zero, so a key code of 0 matches no letter.
    constexpr char TopRow[] = "QWERTYUIOP";
    // The digits run from 1, so '3' gives brush 2 and '9' gives brush 8; '0' is then left for
    // brush 9.
    if (key >= '1' && key <= '9')
        return key - '1';
    if (key == '0')
        return 9;
    // The place in the row is added to 10: 'E' is at index 2 and gives brush 12, 'P' at index 9
    // gives 19.
    for (int32_t i = 0; TopRow[i]; ++i)
    {
        if (key == TopRow[i])
            return 10 + i;
    }
    // A negative result tells EditorDown to leave the brush as it is.
    return -1;
}

// The renderer's debug switch of a key, 0 for none.
int DebugFlagOf(int32_t key)
{
    // The flags don't follow the order of the digits, so they are listed one by one. 9 and 0 are
    // absent because DebugKeyDown gives them other work, which it reaches only when this returns
    // 0.
    switch (key)
    {
    case Keys::Grave:
        return 27;
    case '1':
        return 26;
    case '2':
        return 25;
    case '3':
        return 24;
    case '4':
        return 32;
    case '5':
        return 28;
    case '6':
    case 'G':
        return 29;
    case '7':
    case 'H':
        return 30;
    case '8':
        return 31;
    default:
        return 0;
    }
}

// Asked on both the press and the release, so that the same keys that start slow motion also end
// it.
bool IsSlowMotionKey(int32_t key)
{
    return key == '9' || key == 'J';
}

// The drag mode of an object being renamed.
constexpr int32_t DragRenaming = Game::DragInert;
} // namespace

// Runs up to three steps for one key: the brush, the key's own command, then the debug action. A
// rename in progress takes the key before all of them.
void KeyboardInput::EditorDown(int32_t key, const State&)
{
    Game::BoxEditor& editor = services.engine.GetBoxEditor();
    // While a name is typed, its letters must not work as commands: Q would otherwise pick brush
    // 10 and Delete would remove the selection.
    if (editor.GetDragMode() == DragRenaming)
    {
        RenamingDown(key);
        return;
    }
    Game::Viewport& camera = services.engine.GetViewport();
    int32_t brush = BrushOf(key);
    if (brush >= 0)
        editor.SetBrush(brush);
    // Each scroll or zoom key clears the opposite direction, so of two held keys the later one
    // wins. Releasing the later one doesn't bring the earlier direction back; that takes another
    // key-down of the earlier key.
    switch (key)
    {
    case Keys::Backspace:
        services.core.OnBackspace();
        break;
    case Keys::Escape:
        services.core.OnBack();
        break;
    case Keys::Enter:
    case Keys::Space:
        services.core.OnMenuKey();
        break;
    case Keys::Left:
        camera.SetScrollLeft(true);
        camera.SetScrollRight(false);
        break;
    case Keys::Right:
        camera.SetScrollRight(true);
        camera.SetScrollLeft(false);
        break;
    case Keys::Up:
        camera.SetScrollUp(true);
        camera.SetScrollDown(false);
        break;
    case Keys::Down:
        camera.SetScrollDown(true);
        camera.SetScrollUp(false);
        break;
    case Keys::PageUp:
        camera.SetZoomIn(true);
        camera.SetZoomOut(false);
        break;
    case Keys::PageDown:
        camera.SetZoomOut(true);
        camera.SetZoomIn(false);
        break;
    case Keys::F1:
        editor.SetTool(Game::ToolObjects);
        break;
    // The function keys are reached by counting from F1, which relies on their codes being
    // consecutive: F1 + 1 is F2 and F1 + 5, the save, is F6.
    case Keys::F1 + 1:
        editor.SetTool(Game::ToolCreatures);
        break;
    case Keys::F1 + 2:
        editor.SetTool(Game::ToolTerrain);
        break;
    case Keys::F1 + 3:
        editor.SetTool(Game::ToolDevices);
        break;
    case Keys::F1 + 4:
        editor.SetTool(Game::ToolRamp);
        break;
    case Keys::F1 + 5:
        // A failed save keeps the previous file and queues no saved event for the editor view.
        static_cast<void>(editor.Save());
        break;
    case Keys::Tab:
        editor.SetLayer(!editor.IsFrontLayer());
        break;
    case Keys::Delete:
        editor.DeleteSelected();
        break;
    // Nothing in this class clears the flag again, so the editor's debug keys stay on as long as
    // this object lives.
    case Keys::Z:
        debugKeysEnabled = true;
        break;
    default:
        break;
    }
    // Debug actions come on top of the normal ones: with them on, '1' selects brush 0 and also
    // toggles debug flag 26.
    if (debugKeysEnabled)
        DebugKeyDown(key);
}

// The typed characters come as text; of the keys, only these act on the name.
void KeyboardInput::RenamingDown(int32_t key)
{
    if (key == Keys::Backspace)
        services.core.OnBackspace();
    else if (key == Keys::Enter)
        services.core.OnMenuKey();
    else if (key == Keys::Escape)
        services.core.OnBack();
}

// Unlike EditorDown, this doesn't test for a rename, so a camera key that was held when the rename
// began still stops the camera when it is let go. Each release clears just its own direction.
void KeyboardInput::EditorUp(int32_t key, const State& state)
{
    Game::Viewport& camera = services.engine.GetViewport();
    if (key == Keys::Left)
        camera.SetScrollLeft(false);
    else if (key == Keys::Right)
        camera.SetScrollRight(false);
    else if (key == Keys::Up)
        camera.SetScrollUp(false);
    else if (key == Keys::Down)
        camera.SetScrollDown(false);
    else if (key == Keys::PageUp)
        camera.SetZoomIn(false);
    else if (key == Keys::PageDown)
        camera.SetZoomOut(false);
    CommonUp(key, state);
    // Needed to end a slow motion that DebugKeyDown started.
    if (debugKeysEnabled)
        DebugKeyUp(key);
}

// The first matching test takes the key. Debug flags and the frozen world flip on each press,
// while slow motion lasts until DebugKeyUp sees the release.
void KeyboardInput::DebugKeyDown(int32_t key)
{
    Game::GameEngine& engine = services.engine;
    // DebugFlagOf gives 0 for keys without a flag, which sends them on to the tests below.
    if (int flag = DebugFlagOf(key))
        services.renderer.ToggleDebugFlag(flag);
    else if (IsSlowMotionKey(key))
        engine.SetForcedSlowMotion(true);
    else if (key == '0' || key == 'K')
        engine.SetWorldFrozen(!engine.IsWorldFrozen());
    else if (key == 'C')
        mouse.ShowCursor();
    else if (key == Keys::F1 + 10)
        engine.Win();
}

void KeyboardInput::DebugKeyUp(int32_t key)
{
    // Either key ends it: letting go of '9' stops slow motion even while 'J' is still down.
    if (IsSlowMotionKey(key))
        services.engine.SetForcedSlowMotion(false);
}
} // namespace Vermora::UserInput
