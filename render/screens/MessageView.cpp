/*
 * Keeps one message key and a countdown, and draws the looked-up text centred across the screen.
 * Show restarts the countdown, Update runs it down to zero, and Draw takes its strength from what
 * is left of it.
 */
#include "render/screens/MessageView.h"

#include "render/ViewContext.h"

#include <algorithm>
#include <cmath>

namespace Vermora::Render
{
namespace
{
constexpr float ShownTime = 5.0f;
// The last second of it fades out.
constexpr float FadeTime = 1.0f;
// Below the menu's items, which stay readable.
constexpr float MessageHeight = 0.72f;
} // namespace

void MessageView::Show(const std::string& messageKey)
{
    key = messageKey;
    timeLeft = ShownTime;
}

void MessageView::Update(float dt)
{
    timeLeft = std::max(timeLeft - dt, 0.0f);
}

float MessageView::GetAlpha() const
{
    // Full strength while at least FadeTime is left, then linear: 3 s left gives 1, 0.25 s gives
    // 0.25.
    return std::min(timeLeft / FadeTime, 1.0f);
}

void MessageView::Draw() const
{
    float alpha = GetAlpha();
    if (alpha <= 0)
        return;
    const std::string text = context.Text(key);
    const int32_t font = context.fonts.large;
    float x = std::floor(context.Width() / 2 - context.TextWidth(font, text) / 2);
    float y = std::floor(context.Height() * MessageHeight - context.LineHeight(font) / 2);
    context.DrawShadowedText(x, y, font, text, {1, 1, 1, alpha}, WithAlpha(ViewColours::Shadow, ViewColours::Shadow.a * alpha));
}
} // namespace Vermora::Render
