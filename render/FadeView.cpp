/*
 * Moves three levels toward their on/off targets and draws two of them over the screen. The public
 * setters change only a target; a level moves when Update or one of the Step methods is called, so
 * a caller has to keep stepping until the matching query turns true. Update also ties the music to
 * the cover and runs the stored continuation, while the Draw methods only read the levels.
 */
#include "render/FadeView.h"

#include "DrawEngine/SpriteDrawer.h"
#include "DrawEngine/SpriteMetrics.h"
#include "common/Screen.h"
#include "render/PreloadedSprites.h"
#include "render/sound/SoundRenderer.h"

#include <algorithm>
#include <cmath>

namespace Vermora::Render
{
namespace
{
// The clamp lands on exactly 1.0f, the value IsFullyOn compares with: 0.9 raised by 0.2 ends at 1,
// not at 1.1.
void Raise(FadeView::FadeChannel& channel, float amount)
{
    channel.level = std::min(channel.level + amount, 1.0f);
}

void Lower(FadeView::FadeChannel& channel, float amount)
{
    channel.level = std::max(channel.level - amount, 0.0f);
}
} // namespace

FadeView::FadeView(Graphics::SpriteDrawer& drawer, Graphics::SpriteMetrics& metrics, const Common::Screen& output,
                   SoundRenderer* soundRenderer)
    : drawer(drawer), metrics(metrics), output(output), soundRenderer(soundRenderer)
{
}

FadeView::~FadeView() = default;

void FadeView::ShowGlass() { glass.target = true; }
void FadeView::HideGlass() { glass.target = false; }
bool FadeView::IsGlassShown() { return glass.IsFullyOn(); }
void FadeView::Uncover() { cover.target = false; }
bool FadeView::IsUncovered() { return cover.IsFullyOff(); }

// Does not run the continuation itself, even under a full cover; a later Update does. A second
// call before that replaces the first continuation.
void FadeView::CoverThen(std::function<void()> continuation)
{
    cover.target = true;
    pending = std::move(continuation);
}

void FadeView::Cover() { cover.target = true; }
bool FadeView::IsCovered() { return cover.IsFullyOn(); }
void FadeView::BeginTransition() { transition.target = true; }
void FadeView::EndTransition() { transition.target = false; }
bool FadeView::IsTransitionOn() { return transition.IsFullyOn(); }
bool FadeView::IsTransitionOff() { return transition.IsFullyOff(); }

void FadeView::Update(float dt)
{
    if (cover.target)
    {
        // Taken before the raise, so that without a continuation the music is set to 0 once, on
        // the step that fills the cover.
        bool wasFull = cover.level >= 1.0f;
        Raise(cover, 2 * dt);
        if (cover.level < 1.0f)
        {
            ApplyMusicFade(1 - cover.level);
            return;
        }
        if (pending)
        {
            // Moved out first: a continuation stored while it runs is dropped with this one.
            std::function<void()> continuation = std::move(pending);
            pending = nullptr;
            ApplyMusicFade(0);
            continuation();
            pending = nullptr;
        }
        else if (!wasFull)
            ApplyMusicFade(0);
    }
    else if (cover.level > 0.0f)
    {
        // Unlike covering, where the music follows the level, uncovering gives factor 1 from its
        // first step.
        Lower(cover, 2 * dt);
        ApplyMusicFade(1);
    }
}

void FadeView::StepGlassSnap(float dt)
{
    if (glass.target)
        glass.level = 1.0f;
    else
        Lower(glass, 2 * dt);
}

void FadeView::StepGlassGlide(float dt)
{
    if (glass.target)
        Raise(glass, 2 * dt);
    else
        Lower(glass, 2 * dt);
}

void FadeView::StepTransition(float step)
{
    if (transition.target)
        Raise(transition, 0.5f * step);
    else
        Lower(transition, 0.5f * step);
}

void FadeView::DrawGlass()
{
    if (glass.level <= 0.0f || glass.level > 1.0f)
        return;
    float side = metrics.GetSpriteWidth(Preloaded.glass);
    if (side <= 0)
        return;
    float width = output.GetWidth(), height = output.GetHeight();
    // The sprite's width serves as the step both ways. A width of 1920 and a side of 256 give
    // floor(8.5) = 8 columns, at 0 to 1792.
    int32_t columns = int32_t(std::floor(width / side + 1)), rows = int32_t(std::floor(height / side + 1));
    for (int32_t column = 0; column < columns; ++column)
        for (int32_t row = 0; row < rows; ++row)
            drawer.DrawSpriteRotated(float(column) * side, float(row) * side, Preloaded.glass, 1, 0,
                                     {1, 1, 1, glass.level}, Graphics::BlendMode::Alpha);
}

void FadeView::DrawCover()
{
    if (cover.level <= 0.0f || cover.level > 1.0f)
        return;
    // The white pixel is stretched over the whole output and tinted black, with the level as its
    // opacity.
    drawer.DrawSpriteInRect(Preloaded.white_pixel, {0, 0, output.GetWidth(), output.GetHeight()},
                            {0, 0, 0, cover.level}, Graphics::BlendMode::Alpha);
}

void FadeView::ApplyMusicFade(float factor)
{
    if (soundRenderer)
        soundRenderer->ApplyMusicFade(factor);
}
} // namespace Vermora::Render
