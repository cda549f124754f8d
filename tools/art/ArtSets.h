#pragma once

#include "tools/art/SpriteDrawing.h"
#include "tools/art/TextureFile.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Vermora::Art
{
// One map of a sprite set: its texture name after the set name ("" for the colour map, "_2", "_3", "_4")
// and how its texels are stored.
struct ArtMap
{
    std::string suffix;
    TextureStore store = TextureStore::Rgba8;
};

// One sprite set as written: "Sprites/<name>.xml" and one texture per map.
struct ArtSet
{
    std::string name;
    std::vector<ArtMap> maps;
    int gutter = 2;
    int mips = 1;
    std::function<SpriteList()> paint;
};

// Every sprite set of the game, terrain atlases included.
std::vector<ArtSet> GameArtSets(const std::filesystem::path& terrainFile);

// Paints, packs and writes one set below the output folder.
void WriteArtSet(const ArtSet& set, const std::filesystem::path& output);
} // namespace Vermora::Art
