#pragma once

#include "tools/art/Image.h"
#include "tools/art/SpriteDrawing.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Vermora::Art
{
// A terrain of the terrain file: its index, name, lower terrain and the variation count of each tile.
struct TerrainInfo
{
    int index = 0;
    std::string name;
    int lower = -1;
    bool transparent = false;
    int variations[16] = {};
};

// Reads the terrains of "Levels/terrain.xml". Raises std::runtime_error when it cannot.
std::vector<TerrainInfo> ReadTerrains(const std::filesystem::path& path);

// The tiles of the given terrains, named "N_e_varK", 240 x 240 with the pivot at (0, 0).
SpriteList PaintTerrainTiles(const std::vector<TerrainInfo>& all, const std::vector<int>& indices);
// The masks atlas: one small placeholder (no terrain has masks).
SpriteList PaintTerrainMasks();

// The seamless texture of a terrain at a point (pixels; repeats every 240).
Colour TerrainTexel(int terrain, float x, float y);
} // namespace Vermora::Art
