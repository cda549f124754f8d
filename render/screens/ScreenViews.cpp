/*
 * Joins the separate screen views to the engine and passes the frames' calls on to them. The views
 * are built on one shared context and on sprite tables owned here, and Refresh rewrites these in
 * place, so the views see new values without being told. Draw and mouse calls refresh first, while
 * most updates just advance time. The editor's view exists only between EditorCreate and
 * EditorDestroy, and its calls do nothing or return false outside that span.
 */
#include "render/screens/ScreenViews.h"

#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/SpriteDrawer.h"
#include "dialogues/DialogueEngine.h"
#include "game/Box.h"
#include "game/Viewport.h"
#include "game/editor/BoxEditor.h"
#include "game/GameEngine.h"
#include "game/ILevelScript.h"
#include "game/LevelScript.h"
#include "input/InputDeviceIndicator.h"
#include "render/BlinkTimers.h"
#include "render/DottedCircle.h"
#include "render/FadeView.h"
#include "render/PresentationSwitches.h"
#include "render/PreloadedSprites.h"
#include "render/screens/PresentationTables.h"
#include "render/WorldFloat.h"
#include "render/screens/WriggleWorm.h"
#include "render/sound/SoundRenderer.h"

#include <cstdlib>

namespace Vermora::Render
{
// The members are built in their order of declaration, so the context and sprite tables exist
// before the views that are given them. Some callbacks hold this object's address, which is one
// reason it must stay where it was built.
ScreenViews::ScreenViews(const Sources& sources)
    : sources(sources), constants(sources.constants),
      context{*sources.drawEngine.drawer,
              *sources.drawEngine.metrics,
              *sources.drawEngine.registry,
              sources.gameEngine.GetViewport(),
              [this](const std::string& key) { return constants.Get(key); },
              [soundRenderer = sources.soundRenderer](int id, float pan) {
                  if (soundRenderer)
                      soundRenderer->PlayEffect(id, pan);
              }},
      hudState({sources.gameEngine, sources.core, sources.levels, sources.dialogues, sources.fader, sources.indicator,
                sources.drawEngine.GetBatcher(), sources.framesPerSecond}),
      noticePopup(context, sources.levels), messageView(context), menuView(sources.menu, noticePopup, sources.settings, context),
      hud(
          context, hudSprites, [&fader = sources.fader] { fader.Cover(); },
          [&dialogues = sources.dialogues] { dialogues.Close(); }),
      dialogueView(sources.dialogues, context, sources.indicator, dialogueSprites, [] { return std::rand(); }),
      wrigglingHelperView(context), tutorialView(context, sources.indicator, tutorialSprites)
{
    // The tables get their first values here, after the views are built and before a caller can
    // use them.
    Refresh();
}

void ScreenViews::Refresh()
{
    // The tables are written into the existing members, never replaced by new objects, because the
    // views were constructed with these very ones.
    ApplyPresentationTables(context);
    ApplyPresentationTables(hudSprites);
    ApplyPresentationTables(dialogueSprites);
    ApplyPresentationTables(tutorialSprites);
    ApplyPresentationTables(wriggleSprites);
    // Switches and blink phases are copied too, so a change in either shows from the next refresh
    // on.
    context.interfaceOn = Switches.interface;
    context.fastBlink = sources.blinkTimers.fastPhase;
    context.slowBlink = sources.blinkTimers.slowPhase;
    hud.showPerformance = Switches.debug[1];
    hud.showWormStatistics = Switches.debug[2];
}

bool ScreenViews::CanReplay() const
{
    const Game::Box* box = sources.gameEngine.GetBox();
    // The cast gives null both for a missing script and for one that is not a LevelScript; either
    // way there is no replay.
    const auto* script = box ? dynamic_cast<const Game::LevelScript*>(box->GetScript()) : nullptr;
    return script && script->CanReplay();
}

void ScreenViews::SetBox(Game::Box*)
{
    // The box passed in is not used: the HUD is told of the change, and the callback below asks
    // the engine for its box when it runs.
    hud.SetBox();
    // The script of the box current when the lesson is learnt hears it.
    wrigglingHelperView.GetHelper().SetBox(
        [&engine = sources.gameEngine] {
            // Box and script are both checked at the moment of the call, since either may be
            // absent by then.
            if (Game::Box* current = engine.GetBox(); current && current->GetScript())
                current->GetScript()->CallWatchEvent("wriggle_ok", -1, "", -1, "");
        },
        &wrigglingHelperView);
}

void ScreenViews::OnGameEvent(const std::string& name)
{
    // Whether a replay is possible is worked out at the time of the event and handed over with it.
    hud.OnGameEvent(name, CanReplay());
}

void ScreenViews::MenuOnMenuEvents()
{
    Refresh();
    menuView.OnMenuEvents();
}

void ScreenViews::MenuDraw()
{
    Refresh();
    menuView.Draw();
}

void ScreenViews::MenuDrawTitle()
{
    Refresh();
    menuView.DrawTitle();
}

void ScreenViews::MenuDrawNoticeAndHeader()
{
    Refresh();
    menuView.DrawNoticeAndHeader();
}

bool ScreenViews::MenuOnMouseMove(int x, int y)
{
    Refresh();
    return menuView.OnMouseMove(float(x), float(y));
}

bool ScreenViews::MenuOnMouseDown(int x, int y, bool left)
{
    Refresh();
    return menuView.OnMouseDown(float(x), float(y), left);
}

bool ScreenViews::MenuOnMouseUp(int x, int y, bool left)
{
    Refresh();
    return menuView.OnMouseUp(float(x), float(y), left);
}

void ScreenViews::DialogueUpdate(float dt)
{
    // No refresh here: the context stays as the last refreshing call left it.
    dialogueView.Update(dt);
}

void ScreenViews::DialogueDraw()
{
    Refresh();
    dialogueView.Draw();
}

void ScreenViews::HudDraw()
{
    Refresh();
    // The state is read anew for each drawing, so the HUD gets the values of this very frame.
    hud.Draw(hudState.Read());
}

void ScreenViews::HudDrawCorners()
{
    Refresh();
    hud.DrawCorners();
}

void ScreenViews::NoticeDraw(bool full)
{
    Refresh();
    noticePopup.Draw(full);
}

void ScreenViews::MessageShow(const std::string& key)
{
    messageView.Show(key);
}

void ScreenViews::MessageUpdate(float dt)
{
    messageView.Update(dt);
}

void ScreenViews::MessageDraw()
{
    Refresh();
    messageView.Draw();
}

void ScreenViews::TutorialUpdate(float dt)
{
    if (tutorialView.IsVisible())
        tutorialView.Update(dt);
}

void ScreenViews::TutorialDraw()
{
    Refresh();
    tutorialView.Draw();
}

void ScreenViews::WrigglingHelperUpdate(float dt)
{
    const float slowMotion = ToFloat(sources.gameEngine.GetSlowMotionAmount());
    WriggleInputs inputs;
    WriggleWorm worm;
    // The reader fills both structures, but only the inputs matter for the update. When it reports
    // false, null is passed in place of the untouched or partial locals.
    const bool read = ReadWriggleWorm(sources.gameEngine, inputs, worm);
    wrigglingHelperView.Update(dt, slowMotion, read ? &inputs : nullptr);
}

void ScreenViews::WrigglingHelperDraw()
{
    Refresh();
    WriggleInputs inputs;
    WriggleWorm worm;
    // The drawing needs the other half, the worm, and reads it again instead of keeping it from
    // the update.
    const bool read = ReadWriggleWorm(sources.gameEngine, inputs, worm);
    wrigglingHelperView.Draw(read ? &worm : nullptr, sources.indicator.GetCurrent(), wriggleSprites);
}

void ScreenViews::EditorCreate()
{
    // A second call keeps the existing editor view and its state.
    if (editorView)
        return;
    Refresh();
    // The callback looks up the dash sprite each time it draws, so it follows a reload of the
    // preloaded sprites.
    editorView = std::make_unique<EditorView>(
        sources.gameEngine.GetBoxEditor(), sources.gameEngine.GetViewport(), context, constants,
        [this](const Graphics::Colour& colour, float cx, float cy, float r)
        { DrawDottedCircle(context.drawer, Preloaded.dash, colour, cx, cy, r); });
}

void ScreenViews::EditorLayout()
{
    if (!editorView)
        return;
    Refresh();
    editorView->Layout();
}

void ScreenViews::EditorUpdate(float dt)
{
    if (!editorView)
        return;
    Refresh();
    editorView->Update(dt);
}

void ScreenViews::EditorDraw()
{
    if (!editorView)
        return;
    Refresh();
    editorView->Draw();
}

bool ScreenViews::EditorOnMouseMove(int x, int y)
{
    Refresh();
    // The null check comes first, so without an editor the event counts as not handled.
    return editorView && editorView->OnMouseMove(x, y);
}

bool ScreenViews::EditorOnMouseDown(int x, int y, bool left)
{
    Refresh();
    return editorView && editorView->OnMouseDown(x, y, left);
}

bool ScreenViews::EditorOnMouseUp(int x, int y, bool left)
{
    Refresh();
    return editorView && editorView->OnMouseUp(x, y, left);
}
} // namespace Vermora::Render
