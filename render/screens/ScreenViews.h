#pragma once

#include "render/ConstantsAccessor.h"
#include "render/screens/DialogueView.h"
#include "render/editor/EditorView.h"
#include "render/screens/HudStateReader.h"
#include "render/screens/HudView.h"
#include "render/IScreenViews.h"
#include "render/screens/MenuView.h"
#include "render/screens/MessageView.h"
#include "render/screens/NoticePopupView.h"
#include "render/screens/TutorialView.h"
#include "render/ViewContext.h"
#include "render/screens/WrigglingHelperView.h"

#include <cstdint>
#include <memory>

namespace Vermora
{
class InputDeviceIndicator;
class LevelSet;
class LocalizedConstants;
class UserSettings;
namespace Dialogues
{
class DialogueEngine;
}
namespace Game
{
class GameEngine;
}
namespace Graphics
{
class DrawEngine;
}
namespace Menus
{
class Menu;
}
} // namespace Vermora

namespace Vermora::Render
{
struct BlinkTimers;
class FadeView;
class ICore4Renderer;
class SoundRenderer;

// The screens over the game as the mode frames call them: owns the menu view, the HUD, the dialogue view,
// the notice popup and the two hints, and the context they read, refreshed from the font set's tables, the
// blink timers and the interface switch before each use.
class ScreenViews : public IScreenViews
{
public:
    // Borrowed for the views' whole life.
    struct Sources
    {
        Graphics::DrawEngine& drawEngine;
        Game::GameEngine& gameEngine;
        ICore4Renderer& core;
        const LocalizedConstants& constants;
        Menus::Menu& menu;
        const UserSettings& settings;
        LevelSet& levels;
        Dialogues::DialogueEngine& dialogues;
        InputDeviceIndicator& indicator;
        SoundRenderer* soundRenderer; // null: silent
        FadeView& fader;
        const BlinkTimers& blinkTimers;
        // The frames of the last whole second.
        const int32_t& framesPerSecond;
    };

    explicit ScreenViews(const Sources& sources);
    ScreenViews(const ScreenViews&) = delete;
    ScreenViews& operator=(const ScreenViews&) = delete;

    Dialogues::ITutorialHint& GetTutorialView() { return tutorialView; }
    Virevoru::IWrigglingHelper& GetWrigglingHelper() { return wrigglingHelperView.GetHelper(); }
    MenuView& GetMenuView() { return menuView; }
    HudView& GetHud() { return hud; }

    void SetBox(Game::Box* box) override;
    void OnGameEvent(const std::string& name) override;
    bool IsLevelWon() override { return hud.IsWon(); }
    bool IsLevelFailed() override { return hud.IsFailed(); }

    void MenuOnMenuEvents() override;
    void MenuDraw() override;
    void MenuDrawTitle() override;
    void MenuDrawNoticeAndHeader() override;
    void MenuShowBanner() override { menuView.ShowBanner(); }
    void MenuResetHover() override { menuView.ResetHover(); }
    bool MenuOnMouseMove(int x, int y) override;
    bool MenuOnMouseDown(int x, int y, bool left) override;
    bool MenuOnMouseUp(int x, int y, bool left) override;

    void DialogueUpdate(float dt) override;
    void DialogueDraw() override;

    void HudDraw() override;
    void HudDrawCorners() override;
    float* HudStomachSlide() override { return &hud.slideOffset; }

    float* NoticeAlpha() override { return &noticePopup.alpha; }
    void NoticeDraw(bool full) override;
    void MessageShow(const std::string& key) override;
    void MessageUpdate(float dt) override;
    void MessageDraw() override;
    const MessageView& GetMessageView() const { return messageView; }

    void TutorialUpdate(float dt) override;
    void TutorialDraw() override;
    void WrigglingHelperUpdate(float dt) override;
    void WrigglingHelperDraw() override;

    void EditorCreate() override;
    void EditorDestroy() override { editorView.reset(); }
    void EditorLayout() override;
    void EditorUpdate(float dt) override;
    void EditorDraw() override;
    bool EditorOnMouseMove(int x, int y) override;
    bool EditorOnMouseDown(int x, int y, bool left) override;
    bool EditorOnMouseUp(int x, int y, bool left) override;

private:
    // The context and the sprite tables as the font set, the blink timers and the switches stand now.
    void Refresh();
    bool CanReplay() const;

    Sources sources;
    ConstantsAccessor constants;
    ViewContext context;
    HudSprites hudSprites;
    DialogueSprites dialogueSprites;
    TutorialSprites tutorialSprites;
    WriggleSprites wriggleSprites;
    HudStateReader hudState;
    NoticePopupView noticePopup;
    MessageView messageView;
    MenuView menuView;
    HudView hud;
    DialogueView dialogueView;
    WrigglingHelperView wrigglingHelperView;
    TutorialView tutorialView;
    // Only in the editor's two modes.
    std::unique_ptr<EditorView> editorView;
};
} // namespace Vermora::Render
