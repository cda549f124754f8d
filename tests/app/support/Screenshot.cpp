/*
 * Measures a captured window picture so that it can be judged by shares and counts instead of by
 * an exact image. Each measure walks a region, clipped to the picture, through one shared loop and
 * returns a ratio or a number of colours. The two brightness measures differ only in the test they
 * hand to the common counting routine. Saving splits the same packed pixels into channels and
 * passes them on as a four-channel bitmap.
 */
#include "tests/app/support/Screenshot.h"

#include "tools/art/PngFile.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace Vermora::Testing
{
namespace
{
int Channel(uint32_t pixel, int shift)
{
    return int((pixel >> shift) & 0xFF);
}

// Clips the region on all four sides, so At, which checks nothing, is never asked for a pixel
// outside the picture. A region at x -5 with width 20 on a picture 10 wide visits columns 0 to 9;
// one wholly outside visits nothing.
template <typename Visit> void ForEachPixel(const Region& region, int width, int height, Visit visit)
{
    int right = std::min(region.x + region.width, width);
    int bottom = std::min(region.y + region.height, height);
    for (int y = std::max(region.y, 0); y < bottom; ++y)
        for (int x = std::max(region.x, 0); x < right; ++x)
            visit(x, y);
}
} // namespace

Screenshot::Screenshot(int width, int height, std::vector<uint32_t> pixels)
    : width(width), height(height), pixels(std::move(pixels))
{
}

double Screenshot::ShareBrighterThan(const Region& region, int threshold) const
{
    return ShareWhere(region, [threshold](int r, int g, int b) { return std::max({r, g, b}) > threshold; });
}

double Screenshot::ShareWhiterThan(const Region& region, int threshold) const
{
    return ShareWhere(region, [threshold](int r, int g, int b) { return std::min({r, g, b}) > threshold; });
}

double Screenshot::ShareWhere(const Region& region, const std::function<bool(int, int, int)>& holds) const
{
    long all = 0;
    long held = 0;
    ForEachPixel(region, width, height,
                 [&](int x, int y)
                 {
                     uint32_t pixel = At(x, y);
                     ++all;
                     if (holds(Channel(pixel, 16), Channel(pixel, 8), Channel(pixel, 0)))
                         ++held;
                 });
    // A region that clips to nothing gives 0 instead of a division by zero.
    return all == 0 ? 0.0 : double(held) / double(all);
}

int Screenshot::CountColours(const Region& region, int limit) const
{
    std::set<uint32_t> colours;
    ForEachPixel(region, width, height,
                 [&](int x, int y)
                 {
                     // A full set takes no more colours, which bounds its size, though the rest of
                     // the region is still walked.
                     if (int(colours.size()) < limit)
                         colours.insert(At(x, y));
                 });
    return int(colours.size());
}

double Screenshot::ShareDifferentFrom(const Screenshot& other, const Region& region, int tolerance) const
{
    // Shots of unequal size count as wholly different. The return also guards other.At below,
    // since the region is clipped to this shot's size alone.
    if (other.width != width || other.height != height)
        return 1.0;
    long all = 0;
    long different = 0;
    ForEachPixel(region, width, height,
                 [&](int x, int y)
                 {
                     uint32_t a = At(x, y);
                     uint32_t b = other.At(x, y);
                     ++all;
                     for (int shift : {16, 8, 0})
                     {
                         if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance)
                         {
                             ++different;
                             // One channel is enough: the pixel counts once, however many of its
                             // channels differ.
                             break;
                         }
                     }
                 });
    return all == 0 ? 0.0 : double(different) / double(all);
}

void Screenshot::Save(const std::filesystem::path& path) const
{
    Art::Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            uint8_t* out = bitmap.At(x, y);
            uint32_t pixel = At(x, y);
            out[0] = uint8_t(Channel(pixel, 16));
            out[1] = uint8_t(Channel(pixel, 8));
            out[2] = uint8_t(Channel(pixel, 0));
            out[3] = 0xFF;
        }
    }
    Art::WritePng(bitmap, path);
}
} // namespace Vermora::Testing
