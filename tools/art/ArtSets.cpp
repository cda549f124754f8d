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
// World art is block-compressed; screen art with sharp edges and small text keeps its exact texels.
const std::vector<ArtMap> Compressed = {{"", TextureStore::Bc3}};
const std::vector<ArtMap> Exact = {{"", TextureStore::Rgba8}};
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
        // Colour, mature colour, normals and specular; the last two are read without their alpha.
        {"creatures",
         {{"", TextureStore::Bc3}, {"_2", TextureStore::Bc3}, {"_3", TextureStore::Bc1}, {"_4", TextureStore::Bc1}},
         WorldGutter,
         WorldMips,
         []
         {
             SpriteList list = PaintCreatures();
             AddWorldMaps(list);
             return list;
         }},
        // The blob's normal map carries its alpha.
        {"blob", {{"", TextureStore::Bc3}, {"_3", TextureStore::Bc3}, {"_4", TextureStore::Bc1}}, 0, WorldMips, PaintBlob},
        {"constructions", Compressed, WorldGutter, WorldMips, PaintConstructions},
        {"masks", Compressed, WorldGutter, WorldMips, PaintMasks},
        {"top_shadows", Compressed, WorldGutter, WorldMips, PaintTopShadows},
        {"trees", Compressed, WorldGutter, WorldMips, PaintTrees},
        {"ramp", Compressed, WorldGutter, WorldMips, PaintRamp},
        {"light", Compressed, 0, WorldMips, PaintLight},
        {"decals", Compressed, WorldGutter, WorldMips, PaintDecals},
        {"gui", Exact, 2, 1, PaintGui},
        {"launching", Exact, 2, 1, PaintLaunching},
        {"editor_gui", Exact, 2, 1, withText(PaintEditorGui)},
        {"dialogues", Compressed, 2, 1, PaintDialogues},
        {"table", Exact, 2, 1, PaintTable},
        {"chairs", Exact, 2, 1, PaintChairs},
        {"loading", Exact, 2, 1, withText(PaintLoading)},
        {"loading_lamp", Exact, 2, 1, PaintLoadingLamp},
        {"loading_darkness", Exact, 0, 1, PaintLoadingDarkness},
        // Terrain cells carry 4 pixels a side, so at most 3 mips. The terrain covers the view twice a frame:
        // its texels stay exact, since reading block-compressed ones costs a software rasterizer a third of
        // the frame rate.
        {"terrain_tiles1", Exact, 4, 3, tiles({0, 1, 2})},
        {"terrain_tiles2", Exact, 4, 3, tiles({3, 4})},
        {"terrain_tiles3", Exact, 4, 3, tiles({5, 6})},
        {"terrain_tile_masks", Exact, 2, 1, PaintTerrainMasks},
    };
}

void WriteArtSet(const ArtSet& set, const std::filesystem::path& output)
{
    Atlas atlas = PackAtlas(set.paint(), set.gutter);
    std::filesystem::path folder = output / "Sprites";
    WriteSpriteSetFile(atlas.placements, folder / (set.name + ".xml"));
    for (size_t map = 0; map < set.maps.size(); ++map)
    {
        const Bitmap& page = atlas.pages[map];
        WriteTextureFile(page, folder / (set.name + set.maps[map].suffix + ".png"), MipsFor(page, set.mips), false,
                         set.maps[map].store);
    }
}
} // namespace Vermora::Art
