#pragma once

#include <string>

namespace Vermora::Game
{
class Box;
}

namespace Vermora::Render
{
// The screens over the game that the mode frames update and draw (HUD, menu view, dialogue view, notice
// popup, hints, editor view), named by the views' own calls. Each does nothing until its view exists.
class IScreenViews
{
public:
    virtual ~IScreenViews() = default;

    virtual void SetBox(Game::Box*) {}
    virtual void OnGameEvent(const std::string&) {}
    virtual bool IsLevelWon() { return false; }
    virtual bool IsLevelFailed() { return false; }

    virtual void MenuOnMenuEvents() {}
    virtual void MenuDraw() {}
    virtual void MenuDrawTitle() {}
    virtual void MenuDrawNoticeAndHeader() {}
    virtual void MenuShowBanner() {}
    virtual void MenuResetHover() {}
    virtual bool MenuOnMouseMove(int, int) { return false; }
    virtual bool MenuOnMouseDown(int, int, bool) { return false; }
    virtual bool MenuOnMouseUp(int, int, bool) { return false; }

    virtual void DialogueUpdate(float) {}
    virtual void DialogueDraw() {}

    virtual void HudDraw() {}
    virtual void HudDrawCorners() {}
    // The stomach bars' slide offset in pixels.
    virtual float* HudStomachSlide() { return nullptr; }

    virtual float* NoticeAlpha() { return nullptr; }
    virtual void NoticeDraw(bool) {}

    // The message over the screen: a localized text's key.
    virtual void MessageShow(const std::string&) {}
    virtual void MessageUpdate(float) {}
    virtual void MessageDraw() {}

    virtual void TutorialUpdate(float) {}
    virtual void TutorialDraw() {}
    virtual void WrigglingHelperUpdate(float) {}
    virtual void WrigglingHelperDraw() {}

    virtual void EditorCreate() {}
    virtual void EditorDestroy() {}
    virtual void EditorLayout() {}
    virtual void EditorUpdate(float) {}
    virtual void EditorDraw() {}
    virtual bool EditorOnMouseMove(int, int) { return false; }
    virtual bool EditorOnMouseDown(int, int, bool) { return false; }
    virtual bool EditorOnMouseUp(int, int, bool) { return false; }
};
} // namespace Vermora::Render
