#include "tools/art/ArtSets.h"

#include "tools/art/AtlasPacker.h"
#include "tools/art/sets/CreatureArt.h"
#include "tools/art/sets/DeviceArt.h"
#include "tools/art/sets/DialogueArt.h"
#include "tools/art/sets/EditorArt.h"
#include "tools/art/sets/InterfaceArt.h"
#include "tools/art/Maps.h"
#include "tools/art/sets/NatureArt.h"
#include "tools/art/SpriteSetFile.h"
#include "tools/art/sets/TerrainArt.h"
#include "tools/art/TextureFile.h"
#include "tools/art/fonts/TypeFace.h"

#include <memory>

namespace Vermora::Art
{
namespace
{
// World atlases are seen zoomed out: mips, with gutters wide enough for them.
constexpr int WorldGutter = 8;
constexpr int WorldMips = 4;
const char* const BoldFace = "DejaVuSans-Bold.ttf";
} // namespace

std::vector<ArtSet> GameArtSets(const std::filesystem::path& terrainFile)
{
    auto terrains = std::make_shared<std::vector<TerrainInfo>>(ReadTerrains(terrainFile));
    auto tiles = [terrains](std::vector<int> indices)
    { return [terrains, indices] { return PaintTerrainTiles(*terrains, indices); }; };
    auto withText = [](SpriteList (*paint)(TypeFace&))
    {
        return [paint]
        {
            TypeFace face(BoldFace);
            return paint(face);
        };
    };
    return {
        {"creatures",
         {"", "_2", "_3", "_4"},
         WorldGutter,
         WorldMips,
         []
         {
             SpriteList list = PaintCreatures();
             AddWorldMaps(list);
             return list;
         }},
        {"blob", {"", "_3", "_4"}, 0, WorldMips, PaintBlob},
        {"constructions", {""}, WorldGutter, WorldMips, PaintConstructions},
        {"masks", {""}, WorldGutter, WorldMips, PaintMasks},
        {"top_shadows", {""}, WorldGutter, WorldMips, PaintTopShadows},
        {"trees", {""}, WorldGutter, WorldMips, PaintTrees},
        {"ramp", {""}, WorldGutter, WorldMips, PaintRamp},
        {"light", {""}, 0, WorldMips, PaintLight},
        {"decals", {""}, WorldGutter, WorldMips, PaintDecals},
        {"gui", {""}, 2, 1, PaintGui},
        {"launching", {""}, 2, 1, PaintLaunching},
        {"editor_gui", {""}, 2, 1, withText(PaintEditorGui)},
        {"dialogues", {""}, 2, 1, PaintDialogues},
        {"table", {""}, 2, 1, PaintTable},
        {"chairs", {""}, 2, 1, PaintChairs},
        {"loading", {""}, 2, 1, withText(PaintLoading)},
        {"loading_lamp", {""}, 2, 1, PaintLoadingLamp},
        {"loading_darkness", {""}, 0, 1, PaintLoadingDarkness},
        // Terrain cells carry 4 pixels a side, so at most 3 mips.
        {"terrain_tiles1", {""}, 4, 3, tiles({0, 1, 2})},
        {"terrain_tiles2", {""}, 4, 3, tiles({3, 4})},
        {"terrain_tiles3", {""}, 4, 3, tiles({5, 6})},
        {"terrain_tile_masks", {""}, 2, 1, PaintTerrainMasks},
    };
}

void WriteArtSet(const ArtSet& set, const std::filesystem::path& output)
{
    Atlas atlas = PackAtlas(set.paint(), set.gutter);
    std::filesystem::path folder = output / "Sprites";
    WriteSpriteSetFile(atlas.placements, folder / (set.name + ".xml"));
    for (size_t map = 0; map < set.mapSuffixes.size(); ++map)
    {
        const Bitmap& page = atlas.pages[map];
        WriteTextureFile(page, folder / (set.name + set.mapSuffixes[map] + ".png"), MipsFor(page, set.mips), false);
    }
}
} // namespace Vermora::Art
