/*
 * Reads terrain descriptions from XML and paints their square tiles: sixteen corner combinations,
 * each in as many variations as the XML lists. TerrainTexel supplies a terrain's surface colour,
 * and PaintTerrainTiles lays it over the lower terrain's surface along a wavy edge. A terrain's
 * number serves both as its position in the vector from ReadTerrains and as the case in
 * TerrainTexel, so the XML order must agree with those cases.
 */
#include "tools/art/sets/TerrainArt.h"

#include "tools/art/Noise.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Vermora::Art
{
namespace
{
// The 120-pixel plates divide this evenly, so their seams fall at the same places in each tile.
constexpr int TileSize = 240;

// A missing attribute (null) counts as false, and so does a spelling other than these three, such
// as "TRUE".
bool IsTrue(const char* text)
{
    std::string value = text ? text : "";
    return value == "true" || value == "True" || value == "1";
}

// Eases from 0 at edge0 to 1 at edge1, flat at both ends; the edges must differ, since their
// difference is the divisor.
float Smooth(float edge0, float edge1, float x)
{
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Noise that repeats every tile: `cells` lattice cells across one tile.
float TileNoise(uint32_t seed, int cells, float x, float y, int octaves)
{
    // The scale maps 240 pixels onto the lattice's period: 12 cells give 0.05 cells a pixel, so x
    // = 240 lands on cell 12, where the noise starts again.
    Noise noise(seed, cells);
    float k = float(cells) / float(TileSize);
    return noise.Fractal(x * k, y * k, octaves);
}

// Paints 120-pixel plates with a dark seam two pixels wide along the left and top, a highlight
// beside it and a bolt in each corner. Coordinates must not be negative: fmod keeps the sign, so
// they would count as seam.
Colour Plate(float x, float y, Colour base, uint32_t seed)
{
    // Shrinking y tenfold stretches the noise into streaks that run up and down.
    float brushed = TileNoise(seed, 60, x, y * 0.1f, 2);
    Colour c = Shade(base, 0.9f + brushed * 0.2f);
    float px = std::fmod(x, 120.0f);
    float py = std::fmod(y, 120.0f);
    if (px < 2 || py < 2)
        c = Shade(c, 0.55f);
    else if (px < 4 || py < 4)
        c = Shade(c, 1.2f);
    for (float cx : {10.0f, 110.0f})
        for (float cy : {10.0f, 110.0f})
        {
            float d = Length({px - cx, py - cy});
            // The weight shades the bolt towards its rim, fully on the lower right half but only
            // to 0.3 on the other, so the light seems to come from the upper left.
            if (d < 5)
                c = Mix(Shade(base, 1.35f), Shade(base, 0.6f), Smooth(0, 5, d) * (px - cx + py - cy > 0 ? 1.0f : 0.3f));
        }
    return c;
}
} // namespace

// Keeps the terrains in document order. A terrain without a lower one gets -1, and a single
// variation marked transparent makes the whole terrain transparent.
std::vector<TerrainInfo> ReadTerrains(const std::filesystem::path& path)
{
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.string().c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        throw std::runtime_error("Can't read " + path.string());
    std::vector<TerrainInfo> terrains;
    for (auto* terrain = document.RootElement()->FirstChildElement("terrain"); terrain;
         terrain = terrain->NextSiblingElement("terrain"))
    {
        TerrainInfo info;
        info.index = terrain->IntAttribute("index");
        info.name = terrain->Attribute("name") ? terrain->Attribute("name") : "";
        info.lower = terrain->IntAttribute("lower-terrain", -1);
        for (auto* tile = terrain->FirstChildElement("tile"); tile; tile = tile->NextSiblingElement("tile"))
        {
            int index = tile->IntAttribute("index", -1);
            // A missing index reads as -1 and is refused too; the check guards the write into the
            // 16 counters.
            if (index < 0 || index > 15)
                throw std::runtime_error("Bad tile index in " + path.string());
            for (auto* variation = tile->FirstChildElement("variation"); variation;
                 variation = variation->NextSiblingElement("variation"))
            {
                ++info.variations[index];
                info.transparent = info.transparent || IsTrue(variation->Attribute("is-transparent"));
            }
        }
        terrains.push_back(info);
    }
    return terrains;
}

// The seed depends on the terrain, so two terrains with the same recipe still differ in pattern.
// Numbers without a case of their own are drawn as grass.
Colour TerrainTexel(int terrain, float x, float y)
{
    uint32_t seed = uint32_t(terrain) * 101u + 7u;
    float n = TileNoise(seed, 12, x, y, 4);
    float fine = TileNoise(seed + 50, 48, x, y, 2);
    switch (terrain)
    {
    case 0: // mud
        return Shade(Mix(Rgb(0x3E2A1A), Rgb(0x5E4228), n), 0.85f + fine * 0.3f);
    case 1: // steel
        return Plate(x, y, Rgb(0x8C949C), seed);
    case 2: // glass over steel
        // Sampling at x + y and x - y slants the streaks and still repeats, as one tile's step in
        // x or y moves both by a whole period.
        return Mix(Rgb(0xA8D8F0, 0.5f), Rgb(0xE8F8FF, 0.7f), Smooth(0.55f, 0.8f, TileNoise(seed, 4, x + y, x - y, 2)));
    case 3: // rusty plate
    {
        Colour steel = Plate(x, y, Rgb(0x807468), seed);
        // Noise below 0.4 leaves bare steel, above 0.65 gives full rust, and between them the two
        // blend.
        float rust = Smooth(0.4f, 0.65f, n);
        return Mix(steel, Shade(Mix(Rgb(0x8A4420), Rgb(0xB86A30), fine), 0.9f), rust);
    }
    case 4: // rusty glass
        return Mix(Rgb(0x88B888, 0.5f), Rgb(0xC8E8B0, 0.7f), Smooth(0.55f, 0.8f, TileNoise(seed, 4, x + y, x - y, 2)));
    case 5: // dirt
        return Shade(Mix(Rgb(0x8A6A40), Rgb(0xB08A58), n), 0.85f + fine * 0.3f);
    default: // grass
    {
        float blades = TileNoise(seed + 9, 80, x, y, 1);
        return Shade(Mix(Rgb(0x3C7E28), Rgb(0x62AE3E), n), 0.8f + blades * 0.4f);
    }
    }
}

SpriteList PaintTerrainTiles(const std::vector<TerrainInfo>& all, const std::vector<int>& indices)
{
    // Every texture and edge wobble repeats every tile: work them out once per terrain, at pixel centres.
    auto pattern = [](int terrain)
    {
        std::vector<Colour> texels(size_t(TileSize) * TileSize);
        for (int y = 0; y < TileSize; ++y)
            for (int x = 0; x < TileSize; ++x)
                texels[size_t(y) * TileSize + size_t(x)] = TerrainTexel(terrain, float(x) + 0.5f, float(y) + 0.5f);
        return texels;
    };
    SpriteList list;
    for (int index : indices)
    {
        // A number outside the vector throws std::out_of_range, a negative one included, as it
        // turns into a huge size_t.
        const TerrainInfo& terrain = all.at(size_t(index));
        std::vector<Colour> own = pattern(index);
        // Without a lower terrain the copy only fills the array: cover stays 1 below, so it does
        // not show.
        std::vector<Colour> lower = terrain.lower >= 0 ? pattern(terrain.lower) : own;
        // One wobble field per terrain, so neighbouring edges meet.
        std::vector<float> wobble(size_t(TileSize) * TileSize);
        for (int y = 0; y < TileSize; ++y)
            for (int x = 0; x < TileSize; ++x)
                wobble[size_t(y) * TileSize + size_t(x)] =
                    (TileNoise(uint32_t(index) * 13u + 5u, 6, float(x) + 0.5f, float(y) + 0.5f, 3) - 0.5f) * 0.35f;
        for (int tile = 0; tile < 16; ++tile)
        {
            // Corners: 8 top-left, 4 top-right, 2 bottom-right, 1 bottom-left.
            float tl = (tile & 8) ? 1.0f : 0.0f;
            float tr = (tile & 4) ? 1.0f : 0.0f;
            float br = (tile & 2) ? 1.0f : 0.0f;
            float bl = (tile & 1) ? 1.0f : 0.0f;
            // Blends the four corner values across the tile; the terrain's edge runs where the
            // result is 0.5. Tile 12 (both top corners) gives 1 - v, an edge at half height. On a
            // tile's side only that side's two corners count, so neighbours sharing them agree.
            auto field = [&](int x, int y)
            {
                float u = (float(x) + 0.5f) / TileSize;
                float v = (float(y) + 0.5f) / TileSize;
                float f = (tl * (1 - u) + tr * u) * (1 - v) + (bl * (1 - u) + br * u) * v;
                // The slope below asks for pixels -1 and 240, which wrap to 239 and 0.
                float w = wobble[size_t((y + TileSize) % TileSize) * TileSize + size_t((x + TileSize) % TileSize)];
                // The factor 4f(1 - f) is 1 at the edge and 0 where f is 0 or 1, so full and empty
                // areas are left alone.
                return f + w * 4 * f * (1 - f);
            };
            for (int k = 1; k <= terrain.variations[tile]; ++k)
            {
                SpriteArt sprite{terrain.name + "_" + std::to_string(tile) + "_var" + std::to_string(k),
                                 {Image(TileSize, TileSize)},
                                 {0, 0}};
                Image& image = sprite.maps[0];
                for (int y = 0; y < TileSize; ++y)
                {
                    for (int x = 0; x < TileSize; ++x)
                    {
                        size_t at = size_t(y) * TileSize + size_t(x);
                        Colour top = own[at];
                        float cover = 1.0f;
                        if (terrain.lower >= 0)
                        {
                            // Dividing by the slope turns field values into pixels: at a slope of
                            // 1/240, a field of 0.5125 lies 3 pixels inside. Tiles 0 and 15 have
                            // no slope, and the floor of 1e-4 avoids dividing by zero, giving
                            // -5000 and 5000.
                            float gradient = std::max(
                                Length({field(x + 1, y) - field(x - 1, y), field(x, y + 1) - field(x, y - 1)}) / 2,
                                1e-4f);
                            float distance = (field(x, y) - 0.5f) / gradient;
                            // Softens the edge over one pixel, from distance -0.5 to 0.5.
                            cover = std::clamp(distance + 0.5f, 0.0f, 1.0f);
                            // A dark rim just inside the edge.
                            if (distance > 0 && distance < 4)
                                top = Shade(top, 0.55f + 0.45f * distance / 4);
                        }
                        // Glass keeps its own alpha over an opaque lower terrain.
                        Colour out = Mix(WithAlpha(lower[at], 1.0f), top, cover);
                        if (!terrain.transparent)
                            out.a = 1.0f;
                        image.At(x, y) = out;
                    }
                }
                if (k > 1)
                {
                    // Further variations differ inside, away from the edges that must meet.
                    Painter painter(image);
                    // The seed leaves out the tile number, so variation k gets the same blotches
                    // on each tile of a terrain.
                    Blotches(painter, {120, 120}, 60, 5 * k, uint32_t(index * 31 + k),
                             Colour{0, 0, 0, terrain.transparent ? 0.1f : 0.18f}, 10);
                }
                // `image` refers into the sprite, so the move has to follow its last use.
                list.push_back(std::move(sprite));
            }
        }
    }
    return list;
}

SpriteList PaintTerrainMasks()
{
    SpriteList list;
    // The box reaches 5 from the centre of an 8-pixel image, past its border, so no soft edge
    // falls inside.
    Add(list, "placeholder_mask", 8, 8, {0, 0}, [](Painter& p) { p.Fill(RoundBox({4, 4}, {5, 5}, 0), Rgb(0xFFFFFF)); });
    return list;
}
} // namespace Vermora::Art
