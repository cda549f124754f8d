#pragma once

#include "core/IFader.h"

#include <cstdint>
#include <functional>

namespace Common
{
class Screen;
}

namespace Vermora::Graphics
{
class SpriteDrawer;
class SpriteMetrics;
} // namespace Vermora::Graphics

namespace Vermora::Render
{
class SoundRenderer;

// The screen fader: a black cover every mode change passes through (the music fades with it), the glass
// pane over the world under menus, and the loading screen's transition. Starts covered with the glass shown.
class FadeView : public Virevoru::IFader
{
public:
    // A target and a level in [0, 1] moving toward it.
    struct FadeChannel
    {
        bool target;
        float level;
        bool IsFullyOn() const { return target && level == 1.0f; }
        bool IsFullyOff() const { return !target && level == 0.0f; }
    };

    FadeView(Graphics::SpriteDrawer& drawer, Graphics::SpriteMetrics& metrics, const Common::Screen& output,
             SoundRenderer* soundRenderer);
    ~FadeView() override;

    void ShowGlass() override;
    void HideGlass() override;
    bool IsGlassShown() override;
    void Uncover() override;
    bool IsUncovered() override;
    void CoverThen(std::function<void()> continuation) override;
    void Cover() override;
    bool IsCovered() override;
    void BeginTransition() override;
    void EndTransition() override;
    bool IsTransitionOn() override;
    bool IsTransitionOff() override;

    // The cover step; a pending continuation runs once the cover is full, also when it already was.
    void Update(float dt);
    // The glass steps of the mode frames: snap shows at once, glide at 2 per second; both hide at 2 per second.
    void StepGlassSnap(float dt);
    void StepGlassGlide(float dt);
    // The loading frame's transition step, 0.5 per second.
    void StepTransition(float step);

    void DrawGlass();
    void DrawCover();

    const FadeChannel& GetCover() const { return cover; }
    const FadeChannel& GetGlass() const { return glass; }
    const FadeChannel& GetTransition() const { return transition; }

private:
    void ApplyMusicFade(float factor);

    Graphics::SpriteDrawer& drawer;
    Graphics::SpriteMetrics& metrics;
    const Common::Screen& output;
    SoundRenderer* soundRenderer;
    FadeChannel cover{true, 1.0f};
    std::function<void()> pending;
    FadeChannel glass{true, 1.0f};
    FadeChannel transition{false, 0.0f};
};
} // namespace Vermora::Render
