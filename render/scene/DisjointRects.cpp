/*
 * Turns possibly overlapping rectangles into ones that cover the same area without overlapping.
 * The edges of the input cut the plane into a grid, covered cells are joined into horizontal runs,
 * and equal runs in neighbouring bands are merged downwards.
 */
#include "render/scene/DisjointRects.h"

#include <algorithm>

namespace Vermora::Render
{
namespace
{
// Member pointers let one function serve both axes. Repeated edges are dropped, so neighbouring
// entries differ and no grid cell is empty.
std::vector<float> SortedEdges(const std::vector<Graphics::Rect>& rects, float Graphics::Rect::*low,
                               float Graphics::Rect::*high)
{
    std::vector<float> edges;
    for (const Graphics::Rect& rect : rects)
    {
        edges.push_back(rect.*low);
        edges.push_back(rect.*high);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

// Testing for one rectangle that holds the whole cell is enough: no edge runs through a grid cell,
// so a rectangle covers it fully or not at all.
bool Covers(const std::vector<Graphics::Rect>& rects, float x0, float y0, float x1, float y1)
{
    return std::any_of(rects.begin(), rects.end(),
                       [&](const Graphics::Rect& rect)
                       { return rect.left <= x0 && x1 <= rect.right && rect.top <= y0 && y1 <= rect.bottom; });
}
} // namespace

// Squares (0,0)-(2,2) and (1,1)-(3,3) give three bands with runs 0-2, 0-3 and 1-3, hence three
// rectangles. Empty input gives an empty result.
std::vector<Graphics::Rect> DisjointRects(const std::vector<Graphics::Rect>& rects)
{
    std::vector<Graphics::Rect> solid;
    std::copy_if(rects.begin(), rects.end(), std::back_inserter(solid), Graphics::HasArea);
    const std::vector<float> xs = SortedEdges(solid, &Graphics::Rect::left, &Graphics::Rect::right);
    const std::vector<float> ys = SortedEdges(solid, &Graphics::Rect::top, &Graphics::Rect::bottom);
    // One band per pair of neighbouring y edges, each cut into runs of covered columns; a run that continues
    // one of the band above with the same sides grows that rectangle downwards.
    std::vector<Graphics::Rect> result;
    std::vector<size_t> above;
    for (size_t j = 0; j + 1 < ys.size(); ++j)
    {
        std::vector<size_t> band;
        for (size_t i = 0; i + 1 < xs.size(); ++i)
        {
            if (!Covers(solid, xs[i], ys[j], xs[i + 1], ys[j + 1]))
                continue;
            size_t end = i + 1;
            while (end + 1 < xs.size() && Covers(solid, xs[end], ys[j], xs[end + 1], ys[j + 1]))
                ++end;
            const Graphics::Rect run{xs[i], ys[j], xs[end], ys[j + 1]};
            // Exact comparison works because the sides are copied from the same edge lists, not
            // computed.
            auto same = std::find_if(above.begin(), above.end(),
                                     [&](size_t k) {
                                         return result[k].left == run.left && result[k].right == run.right &&
                                                result[k].bottom == run.top;
                                     });
            if (same != above.end())
            {
                result[*same].bottom = run.bottom;
                band.push_back(*same);
            }
            else
            {
                band.push_back(result.size());
                result.push_back(run);
            }
            // The loop's ++i resumes at end, the first column after the run.
            i = end - 1;
        }
        // Replaced even by an empty band, so a gap stops rectangles from growing across it.
        above = std::move(band);
    }
    return result;
}
} // namespace Vermora::Render
