#pragma once

namespace Vermora::Render
{
// Where and how big the edge arrow toward an off-screen object is drawn.
struct TrackArrow
{
    float x = 0, y = 0; // the arrow point on the screen, pixels
    float size = 0;     // scale of the frame sprite; the fill is drawn at 0.9 of it
    float alpha = 0;    // factor on the colours' alpha
    float angle = 0;    // radians; the sprites point left at angle 0
};

// The camera the arrow is placed for: its visible world rectangle, zoom (pixels per world unit), output
// width in pixels and the layout scale of the screen class.
struct TrackArrowView
{
    float left = 0, top = 0, right = 0, bottom = 0;
    float zoom = 1;
    float outputWidth = 0;
    float layoutScale = 1;
};

// The arrow on the margin of the view toward the world point (x, y): where the line from the view's
// centre leaves the view shrunk by the margin; it grows and becomes opaque as the object comes closer.
TrackArrow PlaceTrackArrow(const TrackArrowView& view, float x, float y, float scale);
} // namespace Vermora::Render
