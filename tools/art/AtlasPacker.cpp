/*
 * Packs the sprites of a set into one atlas, with a page for each map. Sprites are sorted by
 * height and laid on horizontal shelves of a page that doubles until they fit; the same placement
 * then serves every map. Transparent pixels borrow nearby colours and edges are repeated into the
 * gutter, to keep filtering and mipmaps from picking up foreign colours.
 */
#include "tools/art/AtlasPacker.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace Vermora::Art
{
namespace
{
constexpr int LargestPage = 4096;

struct Cell
{
    int x = 0;
    int y = 0;
};

// Places the sizes on shelves of a page of the given size, in the given order; false when they do not fit.
bool PlaceOnShelves(const std::vector<Cell>& sizes, const std::vector<size_t>& order, int width, int height,
                    std::vector<Cell>& cells)
{
    int x = 0;
    int y = 0;
    int shelf = 0;
    for (size_t index : order)
    {
        const Cell& size = sizes[index];
        if (size.x > width)
            return false;
        // The next shelf starts below the tallest cell so far: on a 64 wide page, 40x30 followed
        // by 30x20 puts the second at (0, 30).
        if (x + size.x > width)
        {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        if (y + size.y > height)
            return false;
        cells[index] = {x, y};
        x += size.x;
        shelf = std::max(shelf, size.y);
    }
    return true;
}

void Extrude(Bitmap& page, int left, int top, int width, int height, int gutter)
{
    for (int y = top - gutter; y < top + height + gutter; ++y)
    {
        // Clamping picks the nearest pixel of the sprite, so the corners of the gutter repeat its
        // corner pixels.
        int sy = std::clamp(y, top, top + height - 1);
        for (int x = left - gutter; x < left + width + gutter; ++x)
        {
            int sx = std::clamp(x, left, left + width - 1);
            if (sx != x || sy != y)
                std::copy_n(page.At(sx, sy), 4, page.At(x, y));
        }
    }
}
} // namespace

void FixBleed(Bitmap& bitmap)
{
    // Breadth-first from every coloured pixel: each transparent one takes the colour of the nearest.
    const int w = bitmap.width;
    const int h = bitmap.height;
    std::vector<uint8_t> known(size_t(w) * size_t(h));
    std::vector<int> queue;
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            if (bitmap.At(x, y)[3] > 0)
            {
                known[size_t(y) * size_t(w) + size_t(x)] = 1;
                queue.push_back(y * w + x);
            }
        }
    }
    for (size_t next = 0; next < queue.size(); ++next)
    {
        int x = queue[next] % w;
        int y = queue[next] / w;
        const int neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& [nx, ny] : neighbours)
        {
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || known[size_t(ny) * size_t(w) + size_t(nx)])
                continue;
            // Marked when queued, not when visited, so no pixel enters the queue twice.
            known[size_t(ny) * size_t(w) + size_t(nx)] = 1;
            // Only the colour is copied; alpha stays 0 and the pixel remains invisible.
            std::copy_n(bitmap.At(x, y), 3, bitmap.At(nx, ny));
            queue.push_back(ny * w + nx);
        }
    }
}

Atlas PackAtlas(const std::vector<SpriteArt>& sprites, int gutter)
{
    std::vector<Cell> sizes;
    int64_t area = 0;
    for (const SpriteArt& sprite : sprites)
    {
        Cell size{sprite.maps[0].GetWidth() + 2 * gutter, sprite.maps[0].GetHeight() + 2 * gutter};
        sizes.push_back(size);
        area += int64_t(size.x) * size.y;
    }
    std::vector<size_t> order(sprites.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // Stable, so equal heights keep input order and the same sprites give the same atlas.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].y > sizes[b].y; });

    int width = 64;
    int height = 64;
    while (int64_t(width) * height < area)
        (width == height ? width : height) *= 2;
    std::vector<Cell> cells(sprites.size());
    // The area is only a lower bound, as shelves leave gaps; a failed try leaves cells partly
    // filled, and the next one overwrites them.
    while (!PlaceOnShelves(sizes, order, width, height, cells))
    {
        (width == height ? width : height) *= 2;
        if (width > LargestPage || height > LargestPage)
            throw std::runtime_error("Sprites do not fit one page of " + std::to_string(LargestPage));
    }

    Atlas atlas;
    // The first sprite sets the number of maps, so the others need at least as many, each of the
    // size of map 0.
    size_t mapCount = sprites.empty() ? 1 : sprites[0].maps.size();
    atlas.pages.assign(mapCount, Bitmap(width, height));
    for (size_t i = 0; i < sprites.size(); ++i)
    {
        const SpriteArt& sprite = sprites[i];
        int x = cells[i].x + gutter;
        int y = cells[i].y + gutter;
        int w = sprite.maps[0].GetWidth();
        int h = sprite.maps[0].GetHeight();
        for (size_t map = 0; map < mapCount; ++map)
        {
            Bitmap bitmap = ToBitmap(sprite.maps[map]);
            // Done before the copy, while no neighbouring sprite is in reach; Extrude comes after
            // it because it reads the page.
            FixBleed(bitmap);
            CopyInto(atlas.pages[map], bitmap, x, y);
            Extrude(atlas.pages[map], x, y, w, h, gutter);
        }
        atlas.placements.push_back({sprite.name, x, y, w, h, sprite.pivot});
    }
    return atlas;
}
} // namespace Vermora::Art
