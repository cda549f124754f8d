/*
 * Runs one frame for each mode: moves the camera where the mode uses one, advances the views by
 * dt, then opens a SceneDrawing scope and draws from back to front. The fade cover is drawn last
 * in each frame, so it lies over everything else. Modes that show the scene call PrepareLayers
 * before that scope opens. The welcome, main menu and credits frames share orbitAngle, so the
 * orbit goes on from one to the next.
 */
#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/Drawing.h"
#include "game/Box.h"
#include "game/GameEngine.h"
#include "game/Viewport.h"
#include "game/editor/BoxEditor.h"
#include "render/BlinkTimers.h"
#include "render/FadeView.h"
#include "render/FontSet.h"
#include "render/ISceneRenderer.h"
#include "render/IScreenViews.h"
#include "render/LaunchScreenView.h"
#include "render/LoadingScreenView.h"
#include "render/Renderer.h"
#include "render/WorldFloat.h"
#include "render/sound/ISoundEngine.h"
#include "render/sound/SoundRenderer.h"
#include "render/sound/VibrationRenderer.h"

#include <algorithm>
#include <cmath>

namespace Vermora::Render
{
namespace
{
constexpr float TwoPi = 6.2831855f;
constexpr float LoadingFrameTime = 0.018181818f; // 1/55 s
} // namespace

void Renderer::MenuCamera(float dt, bool turning)
{
    Game::Box* box = gameEngine.GetBox();
    if (!box)
        return;
    float width = ToFloat(box->front.width), height = ToFloat(box->front.height);
    // The point circles the centre of the front layer at a distance of 500. With a layer 3000 by
    // 2000 and an angle of 0 it is (2000, 1000).
    viewport.PlaceAt(width / 2 + 500 * std::cos(orbitAngle), height / 2 + 500 * std::sin(orbitAngle), 0.8f);
    if (turning)
    {
        // A tenth of a radian per second makes a full turn in about 63 seconds.
        orbitAngle += 0.1f * dt;
        // Wrapping keeps the angle small, where a float still resolves tiny steps. One subtraction
        // is enough while a step stays below a full turn.
        if (orbitAngle > TwoPi)
            orbitAngle -= TwoPi;
    }
}

void Renderer::FadeNotice(float dt)
{
    // Falls by 0.2 a second, so a notice at alpha 1 is gone after five seconds. The floor at 0
    // stops an overshoot from going negative, and a null pointer means there is nothing to fade.
    if (float* alpha = screens->NoticeAlpha(); alpha && *alpha != 0)
        *alpha = std::max(*alpha - 0.2f * dt, 0.0f);
}

bool Renderer::IsFrontEditing() const
{
    // The box is tested first, so the editor is asked only while a box exists; without one the
    // answer is false.
    return gameEngine.GetBox() && gameEngine.GetBoxEditor().IsFrontLayer();
}

bool Renderer::IsRampTool() const
{
    return gameEngine.GetBox() && gameEngine.GetBoxEditor().GetTool() == Game::ToolRamp;
}

void Renderer::FrameLaunch(float dt)
{
    fadeView->Update(dt);
    screens->MenuOnMenuEvents();
    Graphics::SceneDrawing scene(drawEngine);
    launchScreen->Draw();
    screens->MenuDraw();
    fadeView->DrawCover();
}

void Renderer::FrameLoading(float dt)
{
    loadingAccumulator += dt;
    // Short frames only add up their time and draw nothing. With dt at 0.010 the first call
    // returns and the second draws with 0.020.
    if (loadingAccumulator < LoadingFrameTime)
        return;
    fadeView->Update(loadingAccumulator);
    fadeView->StepTransition(loadingAccumulator);
    loadingScreen->Update(loadingAccumulator);
    Graphics::SceneDrawing scene(drawEngine);
    loadingScreen->Draw();
    fadeView->DrawCover();
    // The views were given the whole sum, so no remainder is carried over.
    loadingAccumulator = 0;
}

void Renderer::FrameWelcome(float dt)
{
    MenuCamera(dt, false);
    viewport.Update(dt);
    screens->MenuOnMenuEvents();
    fadeView->Update(dt);
    blinkTimers->Update(dt);
    screens->DialogueUpdate(dt);
    sceneRenderer->PrepareLayers(true, true);
    Graphics::SceneDrawing scene(drawEngine);
    sceneRenderer->DrawBackLayer(true);
    sceneRenderer->DrawFrontLayer(false);
    fadeView->DrawGlass();
    screens->MenuDraw();
    screens->DialogueDraw();
    fadeView->DrawCover();
}

void Renderer::FrameMainMenu(float dt)
{
    MenuCamera(dt, true);
    viewport.Update(dt);
    fadeView->StepGlassSnap(dt);
    fadeView->Update(dt);
    screens->MenuOnMenuEvents();
    blinkTimers->Update(dt);
    screens->DialogueUpdate(dt);
    screens->MessageUpdate(dt);
    sceneRenderer->PrepareLayers(true, true);
    Graphics::SceneDrawing scene(drawEngine);
    sceneRenderer->DrawBackLayer(true);
    sceneRenderer->DrawFrontLayer(false);
    fadeView->DrawGlass();
    screens->MenuDrawTitle();
    screens->MenuDraw();
    screens->DialogueDraw();
    screens->MessageDraw();
    fadeView->DrawCover();
}

void Renderer::FrameCredits(float dt)
{
    MenuCamera(dt, true);
    viewport.Update(dt);
    fadeView->Update(dt);
    fadeView->StepGlassSnap(dt);
    screens->DialogueUpdate(dt);
    sceneRenderer->PrepareLayers(true, true);
    Graphics::SceneDrawing scene(drawEngine);
    sceneRenderer->DrawBackLayer(true);
    sceneRenderer->DrawFrontLayer(false);
    fadeView->DrawGlass();
    screens->DialogueDraw();
    fadeView->DrawCover();
}

void Renderer::FrameEditor(float dt)
{
    viewport.Update(dt);
    screens->EditorUpdate(dt);
    screens->MessageUpdate(dt);
    blinkTimers->Update(dt);
    fadeView->Update(dt);
    fadeView->StepGlassGlide(dt);
    // Read once, after EditorUpdate, so that a layer change made there counts at once and the
    // prepared and drawn layers agree.
    bool frontEditing = IsFrontEditing();
    sceneRenderer->PrepareLayers(frontEditing, frontEditing);
    Graphics::SceneDrawing scene(drawEngine);
    sceneRenderer->DrawBackLayer(frontEditing);
    if (frontEditing)
        sceneRenderer->DrawFrontLayer(IsRampTool());
    screens->EditorDraw();
    fadeView->DrawGlass();
    screens->HudDraw();
    screens->MessageDraw();
    fadeView->DrawCover();
}

void Renderer::FrameEditorMenu(float dt)
{
    viewport.Update(dt);
    fadeView->Update(dt);
    screens->MenuOnMenuEvents();
    blinkTimers->Update(dt);
    bool frontEditing = IsFrontEditing();
    sceneRenderer->PrepareLayers(frontEditing, frontEditing);
    Graphics::SceneDrawing scene(drawEngine);
    sceneRenderer->DrawBackLayer(frontEditing);
    if (frontEditing)
    {
        sceneRenderer->DrawFrontLayer(false);
        // The front pass drew the parallax layer already; the ramp tool adds the ramp without parallax.
        if (IsRampTool())
            sceneRenderer->DrawParallaxLayer(true);
    }
    fadeView->DrawGlass();
    screens->MenuDrawNoticeAndHeader();
    screens->MenuDraw();
    fadeView->DrawCover();
}

void Renderer::FrameLevelIntro(float dt)
{
    viewport.CenterOnPlayer(dt);
    fadeView->Update(dt);
    fadeView->StepGlassSnap(dt);
    FadeNotice(dt);
    screens->DialogueUpdate(dt);
    sceneRenderer->PrepareLayers(true, true);
    Graphics::SceneDrawing scene(drawEngine);
    sceneRenderer->DrawBackLayer(true);
    sceneRenderer->DrawFrontLayer(false);
    // Drawn before the glass, which therefore lies over the corners here; FrameGame draws them
    // after it.
    screens->HudDrawCorners();
    fadeView->DrawGlass();
    screens->DialogueDraw();
    fadeView->DrawCover();
}

void Renderer::FrameGame(float dt)
{
    viewport.FollowPlayer(dt);
    sceneRenderer->UpdateEffects(dt);
    // The vibration renderer, sound renderer and sound engine may each be null, and the frame then
    // goes on without them.
    if (vibrationRenderer)
        vibrationRenderer->Update(dt);
    fadeView->Update(dt);
    blinkTimers->Update(dt);
    screens->DialogueUpdate(dt);
    if (soundRenderer)
        soundRenderer->Update();
    // Amount 1 lowers the sound speed to 0.6 and amount 0.5 to 0.8. The stomach slide below slows
    // more strongly, to 15 percent of its rate at amount 1.
    float slowMotion = ToFloat(gameEngine.GetSlowMotionAmount());
    if (soundEngine)
        // Back to full speed once slow motion has ended.
        soundEngine->SetSpeed(slowMotion > 0 ? 1 - 0.4f * slowMotion : 1.0f);
    fadeView->StepGlassGlide(dt);
    FadeNotice(dt);
    if (float* slide = screens->HudStomachSlide(); slide && *slide != 0)
        *slide = std::max(*slide - ScreenMetrics[2] * 10 * (1 - 0.85f * slowMotion) * dt, 0.0f);
    screens->TutorialUpdate(dt);
    screens->WrigglingHelperUpdate(dt);
    sceneRenderer->PrepareLayers(true, true);
    Graphics::SceneDrawing scene(drawEngine);
    sceneRenderer->DrawBackLayer(true);
    sceneRenderer->DrawFrontLayer(false);
    fadeView->DrawGlass();
    screens->HudDrawCorners();
    screens->HudDraw();
    screens->DialogueDraw();
    screens->TutorialDraw();
    screens->WrigglingHelperDraw();
    screens->NoticeDraw(false);
    fadeView->DrawCover();
}

void Renderer::FramePauseMenu(float dt)
{
    if (Game::Object* player = PlayerCreature())
    {
        viewport.SetGlideSpeedFactor(2.0f);
        // The target is the view's top-left corner, found by taking half the visible world size
        // from the player's position. With the player at x 1000, a width of 800 and a zoom of 2,
        // the view spans 400 units and the target x is 800.
        viewport.SetTarget(ToFloat(player->GetX()) - viewport.GetWidth() / viewport.GetZoom() / 2,
                           ToFloat(player->GetY()) - viewport.GetHeight() / viewport.GetZoom() / 2);
        viewport.MoveTowardTarget(dt);
    }
    fadeView->Update(dt);
    screens->MenuOnMenuEvents();
    blinkTimers->Update(dt);
    screens->DialogueUpdate(dt);
    sceneRenderer->PrepareLayers(true, true);
    Graphics::SceneDrawing scene(drawEngine);
    sceneRenderer->DrawBackLayer(true);
    sceneRenderer->DrawFrontLayer(false);
    screens->HudDrawCorners();
    fadeView->DrawGlass();
    screens->MenuDrawNoticeAndHeader();
    screens->MenuDraw();
    screens->DialogueDraw();
    fadeView->DrawCover();
}
} // namespace Vermora::Render
