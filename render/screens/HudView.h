#pragma once

#include "DrawEngine/Rect.h"
#include "render/screens/HudState.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Vermora::Render
{
struct ViewContext;

// The HUD's sprites: size variants chosen by screen class.
struct HudSprites
{
    int32_t corner = 0;
    int32_t strip = 0;
    int32_t stripEmpty = 0;
    int32_t worm = 0;
    int32_t wormEmpty = 0;
    int32_t egg = 0;
    int32_t eggFrame = 0;
    int32_t hbarLeft = 0;
    int32_t hbarMiddle = 0;
    int32_t hbarRight = 0;
    int32_t arrow = 0;
};

// The in-game overlay: progress lines, the player worm's panel, the boss bar, the end captions, the corner
// shading and two debug overlays; remembers the level's win or failure.
class HudView
{
public:
    // On a failure without replay: cover the screen and close the running dialogue.
    using Action = std::function<void()>;

    HudView(const ViewContext& context, const HudSprites& sprites, Action coverScreen, Action closeDialogue);

    // A new box: both flags cleared.
    void SetBox();
    // "win" or "fail", the first of them per box.
    void OnGameEvent(const std::string& name, bool canReplay);
    bool IsWon() const { return won; }
    bool IsFailed() const { return failed; }

    void DrawCorners() const;
    void Draw(const HudState& state);

    // Grown while gone items lead the stomach; the game frame lets it fall back to 0.
    float slideOffset = 0;
    // Debug switches 1 (performance) and 2 (worm statistics).
    bool showPerformance = false;
    bool showWormStatistics = false;

    // The statistics' value texts.
    static std::string SpeedText(const HudWorm& worm);
    static std::string AccelerationText(float acceleration);
    static std::string MassText(const HudWorm& worm);
    // The length shown for a worm's size, one decimal, never below 0.
    static std::string LengthText(float size);

private:
    // Draws the level end's caption; returns the box of its line, empty at the origin when none is drawn.
    Graphics::Rect DrawEndCaptions(const HudState& state) const;
    // The right edge of the player worm's panel, or 0 when it is not drawn.
    float PanelRight(const HudState& state) const;
    // Right-aligned lines, clear of the panel (left of `left`) and of the caption.
    void DrawProgressLines(const std::array<std::string, 3>& lines, float left, const Graphics::Rect& caption) const;
    void DrawContinueLine(const std::string& key, const std::string& hint) const;
    float DrawWormPanel(const HudState& state);
    float DrawEggIndicator(const HudWorm& worm, float x, float y) const;
    void DrawStomachBars(const HudWorm& worm, float x, float y);
    void DrawBossBar(const HudState& state) const;
    void DrawHorizontalBar(float x, float y, float width, float value, const Graphics::Colour& colour) const;
    float DrawWormStatistics(const HudWorm& worm, float y0) const;
    void DrawStatLine(const std::string& label, const std::string& value, float y) const;
    void DrawBlock(float x, float y, const Graphics::Colour& colour) const;

    const ViewContext& context;
    const HudSprites& sprites;
    Action coverScreen;
    Action closeDialogue;
    bool won = false;
    bool failed = false;
};
} // namespace Vermora::Render
