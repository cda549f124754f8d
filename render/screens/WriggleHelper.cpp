/*
 * Advances the wriggling lesson frame by frame: a fade, the held side, a rating and two fills that
 * compete for progress. A frame runs UpdateFade, ReadSide, UpdateRating and then Update, because
 * the rating judges the held side by the progress the previous frame left. Holding one side fills
 * it and empties the other, and a full side reports once until it has been emptied again.
 */
#include "render/screens/WriggleHelper.h"

#include "game/objects/base/IEventWatcher.h"

#include <algorithm>

namespace Vermora::Render
{
void WriggleHelper::Reset()
{
    visible = shown = ratingOn = false;
    alpha = ratingAlpha = captionPulse = leftProgress = rightProgress = glow = 0;
    history.fill(0);
    goodTime = badTime = intervalTimer = rating = 0;
    pressedSide = 0;
}

void WriggleHelper::Show()
{
    // A hint that is still fading out keeps its alpha and rating, so showing it again does not
    // jump back to zero.
    if (!visible)
        Reset();
    visible = shown = true;
    leftProgress = rightProgress = 0;
    captionPulse = 1;
}

void WriggleHelper::StartRating()
{
    // Show comes first, since its Reset would clear ratingOn again.
    Show();
    ratingOn = true;
    history.fill(0);
}

void WriggleHelper::SetBox(std::function<void()> onWriggleOk, Game::IEventWatcher* newWatcher)
{
    wriggleOk = std::move(onWriggleOk);
    watcher = newWatcher;
}

bool WriggleHelper::UpdateFade(float dt)
{
    if (!visible)
        return false;
    if (shown && alpha != 1)
        alpha = std::min(alpha + dt, 1.0f);
    if (ratingOn && ratingAlpha != 1)
        ratingAlpha = std::min(ratingAlpha + dt, 1.0f);
    if (!shown && alpha != 0)
    {
        alpha -= dt;
        if (alpha <= 0)
        {
            alpha = 0;
            visible = false;
            ratingAlpha = 0;
            captionPulse = 0;
        }
    }
    if (captionPulse != 0)
        captionPulse = std::max(captionPulse - 0.03f * dt, 0.0f);
    return visible;
}

void WriggleHelper::ReadSide(const WriggleInputs& inputs)
{
    pressedSide = 0;
    if (inputs.left && !inputs.right)
        pressedSide = 1;
    else if (inputs.right && !inputs.left)
        pressedSide = 2;
    else if (inputs.left && inputs.right)
        pressedSide = inputs.turnDirection;
}

void WriggleHelper::UpdateRating(float dt)
{
    if ((pressedSide == 2 && rightProgress > 0) || (pressedSide == 1 && leftProgress > 0))
        goodTime += dt;
    else
        badTime += dt;
    intervalTimer += dt;
    if (intervalTimer < 0.2f)
        return;
    // Subtracting keeps the overshoot: 0.23 s leaves 0.03 s for the next interval. A long dt still
    // closes one interval per call.
    intervalTimer -= 0.2f;
    std::copy_backward(history.begin(), history.end() - 1, history.end());
    history[0] = goodTime >= badTime ? 1 : 0;
    rating = 0;
    // 75 good intervals give 100, 30 give 40.
    if (ratingOn)
        rating = 1.3333334f * float(std::count(history.begin(), history.end(), uint8_t(1)));
    goodTime = badTime = 0;
}

void WriggleHelper::Fill(float& side, float& other, float dt, const char* event)
{
    if (side != 1)
    {
        // Two per second, so a side is full after half a second.
        side += 2 * dt;
        if (side >= 1)
        {
            side = 1;
            if (wriggleOk)
                wriggleOk();
            if (watcher)
                watcher->OnEvent(event);
        }
    }
    if (side == 1 && glow != 1)
        glow = std::min(glow + 2 * dt, 1.0f);
    // Progress left on the other side means the turn has just changed, so the glow starts anew.
    if (other > 0)
        glow = 0;
    other = 0;
}

void WriggleHelper::Update(float dt, const WriggleInputs& inputs)
{
    if (inputs.forward || pressedSide == 0)
    {
        leftProgress = rightProgress = glow = 0;
        return;
    }
    if (pressedSide == 1)
        Fill(leftProgress, rightProgress, dt, "go_wriggle_left");
    else if (pressedSide == 2)
        Fill(rightProgress, leftProgress, dt, "go_wriggle_right");
}
} // namespace Vermora::Render
