/*
 * Fills a table of sprite ids during loading and answers Get from it afterwards. The terrain set
 * says which variations a tile has, the atlases supply their pictures, and BuildSlot joins the two
 * by name. The tasks must run in the order pushed, since the table needs both sources, and they
 * capture this, so the object must outlive them.
 */
#include "render/TerrainTiles.h"

#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/SpriteRegistry.h"
#include "common/Exception.h"
#include "common/TaskQueue.h"
#include "game/level/TerrainSet.h"

#include <algorithm>

namespace Vermora::Render
{
namespace
{
const char* const AtlasNames[4] = {"Sprites/terrain_tiles1", "Sprites/terrain_tiles2", "Sprites/terrain_tiles3",
                                   "Sprites/terrain_tile_masks"};
}

TerrainTiles::TerrainTiles(Graphics::DrawEngine& drawEngine, GameFiles& files) : drawEngine(drawEngine), files(files)
{
    // Treats the four-dimensional array as one run of 7 * 16 * 3 * 12 = 4032 entries, so a place
    // that is not written later reads as -1.
    std::fill(&table[0][0][0][0], &table[0][0][0][0] + sizeof(table) / sizeof(int32_t), -1);
}

TerrainTiles::~TerrainTiles() = default;

void TerrainTiles::RegisterLoadingTasks(Common::TaskQueue& taskList)
{
    taskList.Push([this] {
        terrainSet = std::make_unique<Game::TerrainSet>();
        terrainSet->Load(files, "Levels/terrain.xml");
    });
    for (int32_t atlas = 0; atlas < Atlases; ++atlas)
        taskList.Push([this, atlas] { LoadAtlas(atlas); });
    taskList.Push([this] {
        for (int32_t slot : {0, 5, 1, 2, 3, 4, 6})
            BuildSlot(slot);
    });
    // Only BuildSlot reads the terrain set; the table keeps plain ids and no longer needs it.
    taskList.Push([this] { terrainSet.reset(); });
}

int32_t TerrainTiles::Get(int32_t slot, int32_t edgeTile, List list, int32_t variation) const
{
    if (slot < 0 || slot >= Slots || edgeTile < 0 || edgeTile >= EdgeTiles || variation < 0 || variation >= Variations)
        return -1;
    return table[slot][edgeTile][list][variation];
}

void TerrainTiles::LoadAtlas(int32_t atlas)
{
    std::string name = AtlasNames[atlas];
    sets[atlas] = drawEngine.registry->ReadSpriteSet(name + ".xml");
    atlasTextures[atlas] = drawEngine.registry->AddTexture(name + ".png");
}

int32_t TerrainTiles::FindAtlas(const std::string& name) const
{
    for (int32_t atlas = 0; atlas < Atlases; ++atlas)
        if (sets[atlas].Contains(name))
            return atlas;
    throw Common::Exception("There is no tile '" + name + "' in terrain sprite set");
}

void TerrainTiles::BuildSlot(int32_t slot)
{
    const Game::TerrainRecord& record = terrainSet->GetByIndex(slot);
    for (int32_t edge = 0; edge < EdgeTiles; ++edge)
    {
        int32_t regular = record.variationCounts[edge];
        int32_t unique = record.uniqueVariationCounts[edge];
        // Both kinds share the 12 places of one tile, so 8 regular and 5 unique ones raise the
        // exception before anything is written past the row.
        if (regular < 0 || unique < 0 || regular + unique > Variations)
            throw Common::Exception("Terrain '" + record.name + "' has more than 12 variations of tile " +
                                    std::to_string(edge));
        std::string base = record.name + "_" + std::to_string(edge);
        auto place = [&](int32_t variation, const std::string& name) {
            int32_t atlas = FindAtlas(name);
            table[slot][edge][TileSprite][variation] =
                drawEngine.registry->CreateSprite(atlasTextures[atlas], sets[atlas].Get(name));
            table[slot][edge][AtlasTexture][variation] = atlasTextures[atlas];
            // A tile without a mask keeps -1 in its MaskSprite entry.
            if (record.mask[edge][variation])
            {
                std::string mask = name + "_mask";
                int32_t maskAtlas = FindAtlas(mask);
                table[slot][edge][MaskSprite][variation] =
                    drawEngine.registry->CreateSprite(atlasTextures[maskAtlas], sets[maskAtlas].Get(mask));
            }
        };
        for (int32_t k = 1; k <= regular; ++k)
            place(k - 1, base + "_var" + std::to_string(k));
        // Names count from 1 and places from 0, with the unique ones after the regular. Three
        // regular and two unique variations put _var1 to _var3 at 0 to 2, and _uniq1 and _uniq2 at
        // 3 and 4.
        for (int32_t k = 1; k <= unique; ++k)
            place(regular + k - 1, base + "_uniq" + std::to_string(k));
    }
}
} // namespace Vermora::Render
