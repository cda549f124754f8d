/*
 * Computes the textures that are delivered as separate image files: noise, glints, metal, water,
 * glass, a brick wall, the cursors and the window icon. The textures are built by Texels, which
 * asks a function for the colour of one pixel at a time, while the cursors and the icon are drawn
 * as shapes through a Painter. Each result pairs a path with a bitmap. The patterns are calculated
 * from fixed seeds and coordinates alone, with periods chosen to fit the 256-pixel size.
 */
#include "tools/art/sets/LooseArt.h"

#include "tools/art/Noise.h"
#include "tools/art/Painter.h"
#include "tools/art/SpriteDrawing.h"
#include "tools/art/sets/TerrainArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Vermora::Art
{
namespace
{
constexpr int Size = 256;

Bitmap Texels(int size, const std::function<Colour(float, float)>& texel)
{
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.At(x, y) = texel(float(x) + 0.5f, float(y) + 0.5f);
    return ToBitmap(image);
}

// Value noise repeating every `size` pixels with `cells` lattice cells across.
float Tiled(uint32_t seed, int cells, float x, float y, int octaves)
{
    Noise noise(seed, cells);
    // Converts pixels to lattice cells: with 8 cells, a cell is 32 pixels wide and x = 256 lands
    // on cell 8, where the pattern starts again.
    return noise.Fractal(x * float(cells) / Size, y * float(cells) / Size, octaves);
}

// A grey level in 0..1 for the texel, scattered by an integer hash.
float Grain(uint32_t seed, uint32_t x, uint32_t y)
{
    // Multiplication binds tighter than the exclusive or, so three products are mixed. Unsigned
    // overflow simply wraps, which the hash relies on.
    uint32_t h = seed * 0x9E3779B9u ^ x * 0x85EBCA6Bu ^ y * 0xC2B2AE35u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return float(h & 0xFF) / 255.0f;
}

// Terrain texels repeat every 240; stretch them onto the 256 grid so the texture tiles.
Colour Stretched(int terrain, float x, float y)
{
    // One terrain period covers the whole texture: x = 128 reads terrain position 120, and x = 256
    // would read 240, the start of the next period.
    return TerrainTexel(terrain, x * 240.0f / Size, y * 240.0f / Size);
}

Colour Glint(float x, float y, float sharpness)
{
    // Sparse small highlights that stay well below white: it is added over whole tiles.
    float n = Tiled(31, 8, x, y, 3);
    // Noise up to 0.62 gives black and from 0.84 the full 0.4. A higher sharpness narrows the
    // spots: at n = 0.73 the base is 0.5, giving 0.2 for sharpness 1 but 0.025 for 4. The clamp
    // must come before the power, since an even power would turn negative values into highlights.
    float g = 0.4f * std::pow(std::clamp((n - 0.62f) / 0.22f, 0.0f, 1.0f), sharpness);
    return {g, g, g, 1.0f};
}
} // namespace

std::vector<LooseTexture> PaintLooseTextures()
{
    std::vector<LooseTexture> textures;
    // Television static: grey grains of one texel, a different picture per texture; tiles by itself.
    for (int i = 1; i <= 3; ++i)
        textures.push_back({"Sprites/noise" + std::to_string(i) + ".png",
                            Texels(Size,
                                   [=](float x, float y)
                                   {
                                       // The casts drop the half-pixel offset, so 12.5 hashes as
                                       // 12 and each pixel gets its own grain.
                                       float n = Grain(uint32_t(i), uint32_t(x), uint32_t(y));
                                       return Colour{n, n, n, 1.0f};
                                   })});
    textures.push_back({"Sprites/blink_soft.png", Texels(Size, [](float x, float y) { return Glint(x, y, 1.0f); })});
    textures.push_back({"Sprites/blink_sharp.png", Texels(Size, [](float x, float y) { return Glint(x, y, 4.0f); })});
    textures.push_back({"Sprites/reflection.png",
                        Texels(Size,
                               [](float x, float y)
                               {
                                   // Three whole waves fit into 256 pixels along either axis, so
                                   // the diagonal streaks continue across the tile's borders.
                                   float streak = 0.5f + 0.5f * std::sin((x + y) * 6.2831853f * 3 / Size);
                                   float n = Tiled(41, 8, x, y, 3);
                                   float v = std::clamp(0.25f + streak * 0.35f + (n - 0.5f) * 0.4f, 0.0f, 1.0f);
                                   return Colour{v, v, std::min(v * 1.1f, 1.0f), 1.0f};
                               })});
    textures.push_back({"Sprites/metall_plate.png", Texels(Size, [](float x, float y) { return Stretched(1, x, y); })});
    textures.push_back(
        {"Sprites/rusty_metall_plate.png", Texels(Size, [](float x, float y) { return Stretched(3, x, y); })});
    textures.push_back({"Sprites/puddle.png", Texels(Size,
                                                     [](float x, float y)
                                                     {
                                                         float n = Tiled(51, 8, x, y, 4);
                                                         return Mix(Rgb(0x6080A0), Rgb(0xC8E0F0), n);
                                                     })});
    textures.push_back({"Sprites/glass.png", Texels(Size,
                                                    [](float x, float y)
                                                    {
                                                        // The turned coordinates still tile, because 256
                                                        // pixels along x or y move both of them by a whole
                                                        // period. Note that x - y goes down to -255, so the
                                                        // noise has to accept negative positions.
                                                        float n = Tiled(61, 4, x + y, x - y, 2);
                                                        return Mix(Rgb(0xB8E0F4, 0.4f), Rgb(0xF0FAFF, 0.7f),
                                                                   std::clamp((n - 0.5f) * 3, 0.0f, 1.0f));
                                                    })});
    textures.push_back({"Sprites/loading_background.png",
                        Texels(Size,
                               [](float x, float y)
                               {
                                   // A wall of dark tiles with mortar lines.
                                   float px = std::fmod(x + (std::fmod(y, 128.0f) < 64 ? 0.0f : 64.0f), 128.0f);
                                   float py = std::fmod(y, 64.0f);
                                   float n = Tiled(71, 16, x, y, 3);
                                   Colour brick = Shade(Mix(Rgb(0x2A2E36), Rgb(0x3A404A), n), 1.0f);
                                   if (px < 3 || py < 3)
                                       return Rgb(0x181A20);
                                   return brick;
                               })});
    return textures;
}

std::vector<LooseTexture> PaintCursors()
{
    std::vector<LooseTexture> cursors;
    for (bool selected : {false, true})
    {
        Image image(32, 32);
        Painter p(image);
        // The first point is the tip, in the top left pixel. Both cursors use the same outline and
        // differ only in fill, so the tip does not move when they are swapped.
        Shape arrow = Polygon({{0.5f, 0.5f}, {0.5f, 24}, {6.5f, 18.5f}, {11, 28}, {15, 26}, {10.5f, 17}, {18, 17}});
        p.Outlined(arrow, selected ? Rgb(0x9CE060) : Rgb(0xFFFFFF), Rgb(0x101010), 1.5f);
        cursors.push_back({selected ? "Cursors/cursor_sel.png" : "Cursors/cursor.png", ToBitmap(image), true, false});
    }
    return cursors;
}
LooseTexture PaintWindowIcon()
{
    Image image(32, 32);
    Painter p(image);
    p.Outlined(Circle({16, 16}, 13), Ball({16, 16}, 13, Rgb(0x4DAA36), {12, 11}), Rgb(0x1F5A16), 1.5f);
    // The eyes lie one above the other on the right side, with the pupils 1.5 pixels further
    // right, so the head is seen from above and looks right. Both eyes fit inside the disc of
    // radius 13.
    for (float y : {10.0f, 22.0f})
    {
        p.Fill(Circle({22, y}, 4), Rgb(0xFFFFFF));
        p.Fill(Circle({23.5f, y}, 2), Rgb(0x101010));
    }
    return {"WindowIcon.png", ToBitmap(image), true, false};
}
} // namespace Vermora::Art
