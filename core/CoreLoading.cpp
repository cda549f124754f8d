/*
 * Builds the start-up work as a queue of small tasks and drains it behind the loading screen.
 * StartLoading fills and closes the queue before it switches to ModeLoading; UpdateLoading then
 * runs one step per call between the fader's opening and closing transitions and ends in
 * FinishLoading. BindMenuItems is itself a queued task, because it needs the menus that earlier
 * tasks load.
 */
#include "core/Core.h"

#include "common/Log.h"
#include "core/IDialogue4Core.h"
#include "core/IFader.h"
#include "core/IMenu4Core.h"
#include "core/IRenderer4Core.h"
#include "core/LevelSet.h"
#include "core/LocalizedConstants.h"

namespace Vermora::Virevoru
{
namespace
{
// In this order: an include can name only items loaded before it.
const char* const MenuFiles[] = {
    "Menus/Welcome.xml",    "Menus/Settings.xml", "Menus/GameMenu.xml",
    "Menus/EditorMenu.xml", "Menus/MainMenu.xml", "Menus/ExitMenu.xml",
};
} // namespace

void Core::StartLoading()
{
    Common::TaskQueue& tasks = loading.tasks;
    LogMessage("Level set loading");
    // Loaded at once, not queued: the loop over GetLevels below needs the list to know which texts
    // to queue.
    levels.Load(files, "Levels/levels.xml");
    tasks.Push([] { LogMessage("Common localized constants loading"); });
    for (const char* base : {"Texts/Menu/menu", "Texts/GUI/gui", "Texts/Editor/editor"})
        texts.QueueCommon(tasks, base);
    tasks.Push([] { LogMessage("Levels dialogues and constants loading"); });
    for (const LevelInfo& level : levels.GetLevels())
        texts.QueueCommon(tasks, level.infoBase);
    tasks.Push([] { LogMessage("Menus loading"); });
    for (const char* path : MenuFiles)
        tasks.Push([this, path] { menu.Load(path); });
    tasks.Push([this] { BindMenuItems(); });
    dialogues.QueueLoadingTasks(tasks);
    renderer.RegisterLoadingTasks(tasks);
    // Queued last, after the texts, dialogues and renderer tasks, because it loads a whole level.
    tasks.Push(
        [this]
        {
            LogMessage("Menu level creating");
            CreateMenuLevel();
        });
    loading.FinishQueuing();
    SetMode(ModeLoading);
}

void Core::UpdateLoading()
{
    if (loading.progress == 0)
    {
        fader.Uncover();
        if (fader.IsUncovered())
            fader.BeginTransition();
    }
    if (fader.IsTransitionOn())
        loading.RunStep();
    // Past the queue's end only once a step ran with the transition on.
    if (!loading.tasks.IsEmpty() || loading.progress == 0)
        return;
    // From here the function may return early on several calls in a row, first until the
    // transition is off, then until the cover is complete.
    fader.EndTransition();
    if (!fader.IsTransitionOff())
        return;
    fader.Cover();
    if (fader.IsCovered())
        FinishLoading();
}

void Core::BindMenuItems()
{
    BindLanguageItems();
    BindVideoItems();
    BindSoundItems();
    BindMouseItems();
    BindGamepadItems(0);
    BindGamepadItems(1);
    BindKeyboardItems(0);
    BindKeyboardItems(1);
    BindMenuActions();
    // Ticked after the bindings, so the refresh hooks are already in place.
    menu.Tick();
    ApplyVolumes();
}
} // namespace Vermora::Virevoru
