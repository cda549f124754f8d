/*
 * Replaces the renderer, fader, sound, music, draw engine and window with recording objects, so
 * the game flow can run without a device. Calls are kept in public vectors, counters and flags for
 * a test to read, and some answers, such as missing glyphs or the rating, are public fields for it
 * to set. Time matters only to the fader, whose levels stand still until Update is called. The
 * renderer owns the hint objects and hands the same ones to the Core and to the dialogues.
 */
#pragma once

#include "core/IDrawEngine4Core.h"
#include "core/IFader.h"
#include "core/IMainWindow4Core.h"
#include "core/IMusicPlayer.h"
#include "core/IRenderer4Core.h"
#include "core/ISoundEngine4Core.h"
#include "dialogues/IDialogueRenderer.h"
#include "engine/base/ptr.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/FrameBuffer.h"
#include "engine/graphics/MonitorMode.h"
#include "engine/graphics/Presenter.h"
#include "game/IViewer.h"
#include "input/IAppWindow4Input.h"
#include "input/IRenderer4Input.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

// Stand-ins for the presentation the Core talks to; they record what they are told.
namespace Vermora::Virevoru::Testing
{

// Three channels whose levels move toward their targets at 2 per second in Update, as the fade
// view's do; it starts covered with the glass shown.
class FakeFader : public IFader
{
public:
    // The target is what was asked for and the level is how far the fade has come. A state counts
    // as reached only when both agree, so a query turns false as soon as the opposite is
    // requested.
    struct Channel
    {
        bool target = false;
        float level = 0;
    };

    void ShowGlass() override { glass.target = true; }
    void HideGlass() override { glass.target = false; }
    bool IsGlassShown() override { return glass.target && glass.level == 1; }
    void Uncover() override { cover.target = false; }
    bool IsUncovered() override { return !cover.target && cover.level == 0; }
    void CoverThen(std::function<void()> then) override;
    // Leaves a continuation stored by CoverThen in place, as Uncover does; it stays due until the
    // cover is next full.
    void Cover() override { cover.target = true; }
    bool IsCovered() override { return cover.target && cover.level == 1; }
    void BeginTransition() override { transition.target = true; }
    void EndTransition() override { transition.target = false; }
    bool IsTransitionOn() override { return transition.target && transition.level == 1; }
    bool IsTransitionOff() override { return !transition.target && transition.level == 0; }

    // The fader's own update in the presentation's frame (seconds); runs a due continuation.
    void Update(float dt);

    // With target and level both at the covered end, IsCovered holds before the first Update, and
    // a CoverThen made now runs its continuation in the very next one.
    Channel cover{true, 1};
    Channel glass{true, 1};
    // Starts at target false and level 0, so IsTransitionOff holds from construction.
    Channel transition;
    // There is one slot: a second CoverThen before the cover is full replaces the first
    // continuation, which then does not run.
    std::function<void()> continuation;
};

// Keeps the history of variants apart from the current visibility, so hiding the hint does not
// erase what was shown before.
class FakeTutorialHint : public Dialogues::ITutorialHint
{
public:
    void Show(int32_t variant) override
    {
        shownVariants.push_back(variant);
        shown = true;
    }
    void SetShown(bool value) override { shown = value; }
    void SetDeviceSelection(bool selecting) override { deviceSelection = selecting; }

    std::vector<int32_t> shownVariants;
    bool shown = false;
    bool deviceSelection = false;
};

class FakeWrigglingHelper : public IWrigglingHelper
{
public:
    void Show() override { shown = true; }
    // Rating also makes the helper visible. Hiding it later through SetShown leaves the rating
    // flag set.
    void StartRating() override { shown = rating = true; }
    void SetShown(bool value) override { shown = value; }
    bool IsRating() const override { return rating; }
    float GetRating() const override { return ratingValue; }

    bool shown = false;
    bool rating = false;
    // Nothing in the class changes this; a test sets the rating it wants the Core to read.
    float ratingValue = 0;
};

// The presentation root: the Core's renderer, the dialogue engine's hints, the input layer's
// renderer and the game engine's viewer, which marks the level won or failed when the engine
// reports it (as the HUD would). No mode has mouse handlers.
class FakeRenderer : public IRenderer4Core,
                     public Dialogues::IDialogueRenderer,
                     public UserInput::IRenderer4Input,
                     public Game::IViewer
{
public:
    // Queues taskCount tasks, each noting "renderer task".
    void RegisterLoadingTasks(Common::TaskQueue& tasks) override;
    bool IsLevelWon() override { return won; }
    bool IsLevelFailed() override { return failed; }
    FakeTutorialHint& GetTutorialView() override { return tutorial; }
    // Two interfaces ask for the helper under different names. Both getters give the same object,
    // so what a dialogue step shows is what the Core reads back.
    FakeWrigglingHelper& GetWrigglingHelper() override { return wriggle; }
    FakeWrigglingHelper& GetWriggleHelper() override { return wriggle; }
    void ReloadFonts() override { ++fontReloads; }
    void ShowMessage(const std::string& key) override { log.push_back("message " + key); }

    void ToggleSceneDrawing() override {}
    void ToggleObjectDrawing() override {}
    void ToggleInterface() override {}
    void ToggleDebugFlag(int) override {}
    // Shares the log with messages and loading tasks, so the order between the kinds can be
    // checked; the prefix tells them apart.
    void PostHudEvent(const std::string& name) override { log.push_back("hud " + name); }
    bool OnMouseMove(int, int) override { return false; }
    bool OnMouseDown(int, int, bool) override { return false; }
    bool OnMouseUp(int, int, bool) override { return false; }

    void SetBox(Game::Box* box) override;
    void OnObjectEvent(Game::Object* source, const std::string& event, Game::Object* other) override;
    // Objects get no view here, so whoever calls this has to accept null.
    Game::IObjectView* CreateObjectView(Game::Object&) override { return nullptr; }
    void DestroyObjectView(Game::IObjectView* view) override;

    // Read when RegisterLoadingTasks runs, so a change after that call has no effect on the tasks
    // already queued.
    int taskCount = 2;
    std::vector<std::string> log;
    // Set by a "win" event and cleared by SetBox, so the result of one level does not carry over
    // into the next.
    bool won = false;
    bool failed = false;
    int fontReloads = 0;
    int boxesShown = 0;
    FakeTutorialHint tutorial;
    FakeWrigglingHelper wriggle;
};

class FakeMusicPlayer : public IMusicPlayer
{
public:
    void Play(const std::string& name) override { played.push_back(name); }

    std::vector<std::string> played;
};

// Both volume setters write to one list, which keeps their relative order: a sample volume of 50
// is noted as "sample 50".
class FakeSoundEngine : public ISoundEngine4Core
{
public:
    bool IsDisabled() const override { return disabled; }
    void SetGlobalSampleVolume(int32_t volume) override { calls.push_back("sample " + std::to_string(volume)); }
    void SetGlobalStreamVolume(int32_t volume) override { calls.push_back("stream " + std::to_string(volume)); }

    bool disabled = false;
    std::vector<std::string> calls;
};

// Records the swap intervals; draws nothing.
class FakePresenter : public Corvane::Graphics::Presenter
{
public:
    // The device and the frame buffer are null and the size is 0 by 0, so code that draws or
    // divides by the size cannot run over this presenter.
    Corvane::ptr<Corvane::Graphics::Device> GetDevice() override { return nullptr; }
    int32_t GetWidth() override { return 0; }
    int32_t GetHeight() override { return 0; }
    Corvane::ptr<Corvane::Graphics::FrameBuffer> GetFrameBuffer() override { return nullptr; }
    void SetMode(const Corvane::ptr<Corvane::Graphics::MonitorMode>&) override {}
    void SetSwapInterval(int32_t interval) override { intervals.push_back(interval); }
    void Present() override {}
    void Resize(int32_t, int32_t) override {}

    std::vector<int32_t> intervals;
};

class FakeDrawEngine : public IDrawEngine4Core
{
public:
    FakeDrawEngine();
    // A glyph exists unless its code is in missingGlyphs, so the empty default means a font with
    // full coverage.
    bool HasGlyph(char16_t code) override { return !missingGlyphs.count(code); }
    Corvane::Graphics::Presenter& GetPresenter() override { return *presenter; }

    std::set<char16_t> missingGlyphs;
    // Held by its fake type, so that a test can read the swap intervals that went through the
    // Presenter interface.
    Corvane::ptr<FakePresenter> presenter;
};

// The window holder of the Core and of the input layer.
class FakeMainWindow : public IMainWindow4Core, public UserInput::IAppWindow4Input
{
public:
    void SetFullScreen(bool on) override { fullScreen.push_back(on); }
    void Close() override { closed = true; }
    void CaptureCursor() override { captured = true; }
    void ReleaseCursor() override { captured = false; }
    void ShowSelectionCursor(bool) override {}
    // The last request counts as the current state, and no request at all means windowed. After
    // SetFullScreen(true) and SetFullScreen(false) the list is {true, false} and the answer is
    // false.
    bool IsFullScreen() const override { return !fullScreen.empty() && fullScreen.back(); }

    std::vector<bool> fullScreen;
    bool closed = false;
    bool captured = false;
};

} // namespace Vermora::Virevoru::Testing
