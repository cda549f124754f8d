#pragma once

#include "DrawEngine/Rect.h"

#include <vector>

namespace Vermora::Render
{
// The area the rectangles cover, as rectangles that do not overlap: a pass that must touch each pixel at
// most once draws these instead of the rectangles or their bounding box. Empty rectangles cover nothing.
std::vector<Graphics::Rect> DisjointRects(const std::vector<Graphics::Rect>& rects);
} // namespace Vermora::Render
