/*
 * Checks that DisjointRects turns a list of rectangles into ones that do not overlap yet cover the
 * same points. Each case is tested three ways: pairwise overlap, summed area, and point by point
 * against the input on a grid.
 */
#include "render/scene/DisjointRects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Vermora::Render
{
namespace
{
using Graphics::Rect;

float Area(const Rect& rect)
{
    return std::max(rect.right - rect.left, 0.0f) * std::max(rect.bottom - rect.top, 0.0f);
}

// Rectangles that are apart come out with right left of left or bottom above top; Area clamps such
// sides to zero.
Rect Overlap(const Rect& a, const Rect& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

bool Inside(const std::vector<Rect>& rects, float x, float y)
{
    // Right and bottom edges are left out, so a point on a side shared by two rectangles belongs
    // to just one, and an empty rectangle holds no point.
    return std::any_of(rects.begin(), rects.end(), [&](const Rect& rect) {
        return rect.left <= x && x < rect.right && rect.top <= y && y < rect.bottom;
    });
}

TEST(DisjointRects, CoverTheUnionOnceAndNothingElse)
{
    struct Case
    {
        std::vector<Rect> rects;
        float unionArea;
        size_t most;
        const char* what;
    };
    // The last area is 1000 + 2200 + 750 less the shared 200 and 50, which gives 3700.
    const Case cases[] = {
        {{}, 0, 0, "nothing"},
        {{{0, 0, 10, 10}, {5, 5, 5, 20}, {3, 3, 1, 8}}, 100, 1, "empty rectangles cover nothing"},
        {{{0, 0, 10, 10}, {20, 0, 30, 10}}, 200, 2, "apart: the gap between them is left out"},
        {{{0, 0, 10, 10}, {5, 5, 15, 15}}, 175, 3, "overlapping"},
        {{{0, 0, 10, 10}, {2, 2, 8, 8}}, 100, 1, "one inside the other"},
        {{{0, 0, 10, 10}, {0, 10, 10, 20}}, 200, 1, "stacked with the same sides: one rectangle"},
        {{{0, 0, 100, 10}, {40, -50, 60, 60}, {90, 5, 120, 30}}, 3700, 7, "a cross and a corner"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::vector<Rect> result = DisjointRects(c.rects);
        EXPECT_LE(result.size(), c.most);
        float area = 0;
        for (size_t i = 0; i < result.size(); ++i)
        {
            area += Area(result[i]);
            for (size_t j = i + 1; j < result.size(); ++j)
                EXPECT_EQ(Area(Overlap(result[i], result[j])), 0.0f) << i << " and " << j << " overlap";
        }
        EXPECT_FLOAT_EQ(area, c.unionArea);
        // The grid reaches past the rectangles of every case, so stray cover outside them is
        // caught too.
        for (float x = -60; x < 130; x += 2.5f)
            for (float y = -60; y < 70; y += 2.5f)
                ASSERT_EQ(Inside(result, x, y), Inside(c.rects, x, y)) << x << ", " << y;
    }
}
} // namespace
} // namespace Vermora::Render
