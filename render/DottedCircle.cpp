#include "render/DottedCircle.h"

#include "DrawEngine/SpriteDrawer.h"

#include <cmath>

namespace Vermora::Render
{
void DrawDottedCircle(Graphics::SpriteDrawer& drawer, int32_t dash, const Graphics::Colour& colour, float cx, float cy,
                      float r)
{
    // A negative radius would step backwards for ever, a NaN or infinite one never step.
    if (!(r > 0) || !std::isfinite(r))
        return;
    constexpr float TwoPi = 6.2831855f;
    const float step = 6 / r;
    // Counted steps: adding a tiny step to the angle could stop changing it.
    for (int64_t i = 0; float(double(i) * step) < TwoPi; ++i)
    {
        const float a = float(double(i) * step);
        drawer.DrawSpriteRotated(cx + r * std::cos(a), cy + r * std::sin(a), dash, 1, a, colour,
                                 Graphics::BlendMode::Alpha);
    }
}
} // namespace Vermora::Render
