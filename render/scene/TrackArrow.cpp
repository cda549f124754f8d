/*
 * Finds where the line from the view's centre to an object leaves the view, inset by a margin, and
 * puts an arrow there that fades and shrinks with the object's distance.
 */
#include "render/scene/TrackArrow.h"

#include <algorithm>
#include <cmath>

namespace Vermora::Render
{
namespace
{
constexpr float Pi = 3.1415927f;
constexpr float MarginPixels = 45; // at layout scale 1
} // namespace

TrackArrow PlaceTrackArrow(const TrackArrowView& view, float x, float y, float scale)
{
    // In world units, so the margin stays the same on screen: 45 pixels at zoom 0.5 are 90 units.
    const float margin = view.layoutScale * MarginPixels * scale / view.zoom;
    const float left = view.left + margin, top = view.top + margin;
    const float right = view.right - margin, bottom = view.bottom - margin;
    const float cx = (view.left + view.right) / 2, cy = (view.top + view.bottom) / 2;
    const float dx = x - cx, dy = y - cy;
    // The first edge the segment from the centre to the object crosses: the smallest parameter in 0..1.
    float first = 2;
    // A segment parallel to the edge never crosses it, and skipping it avoids dividing by zero.
    // The starting value 2 lies outside 0..1 and means no crossing yet.
    auto cross = [&](float edge, float from, float delta, float otherFrom, float otherDelta, float low, float high)
    {
        if (delta == 0)
            return;
        const float t = (edge - from) / delta;
        const float other = otherFrom + otherDelta * t;
        if (t >= 0 && t <= 1 && t < first && other >= low && other <= high)
            first = t;
    };
    cross(left, cx, dx, cy, dy, top, bottom);
    cross(right, cx, dx, cy, dy, top, bottom);
    cross(top, cy, dy, cx, dx, left, right);
    cross(bottom, cy, dy, cx, dx, left, right);
    float px = scale, py = scale;
    if (first <= 1)
    {
        px = cx + dx * first;
        py = cy + dy * first;
    }
    // Falls from 1 at the arrow to 0 at one screen width away or more. Half a width gives 0.5, so
    // alpha 0.9 and size factor 1.1.
    const float closeness = 1 - std::min(1.0f, std::hypot(x - px, y - py) / (view.outputWidth / view.zoom));
    TrackArrow arrow;
    arrow.x = (px - view.left) * view.zoom;
    arrow.y = (py - view.top) * view.zoom;
    arrow.alpha = 0.8f + 0.2f * closeness;
    arrow.size = (0.8f + 0.6f * closeness) * view.layoutScale * scale;
    arrow.angle = std::atan2(y - py, x - px) - Pi;
    return arrow;
}
} // namespace Vermora::Render
