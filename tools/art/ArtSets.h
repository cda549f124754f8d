#pragma once

#include "tools/art/SpriteDrawing.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Vermora::Art
{
// One sprite set as written: "Sprites/<name>.xml" and one texture per map suffix.
struct ArtSet
{
    std::string name;
    // The texture name of each map, after the set name ("" for the colour map, "_2", "_3", "_4").
    std::vector<std::string> mapSuffixes;
    int gutter = 2;
    int mips = 1;
    std::function<SpriteList()> paint;
};

// Every sprite set of the game, terrain atlases included.
std::vector<ArtSet> GameArtSets(const std::filesystem::path& terrainFile);

// Paints, packs and writes one set below the output folder.
void WriteArtSet(const ArtSet& set, const std::filesystem::path& output);
} // namespace Vermora::Art
