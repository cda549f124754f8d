#pragma once

#include "DrawEngine/SpriteSet.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Common
{
class TaskQueue;
}

namespace Vermora
{
class GameFiles;
namespace Game
{
class TerrainSet;
}
namespace Graphics
{
class DrawEngine;
}
} // namespace Vermora

namespace Vermora::Render
{
// The sprite ids of every terrain tile, built once during loading from the terrain set and four atlases.
class TerrainTiles
{
public:
    static constexpr int32_t Slots = 7;
    static constexpr int32_t EdgeTiles = 16;
    static constexpr int32_t Variations = 12;
    enum List
    {
        TileSprite = 0,
        AtlasTexture = 1,
        MaskSprite = 2
    };

    TerrainTiles(Graphics::DrawEngine& drawEngine, GameFiles& files);
    virtual ~TerrainTiles();
    TerrainTiles(const TerrainTiles&) = delete;
    TerrainTiles& operator=(const TerrainTiles&) = delete;

    // The seven loading tasks: terrain set, four atlases, the table, dropping the terrain set.
    void RegisterLoadingTasks(Common::TaskQueue& taskList);

    // -1 where the terrain set describes no such tile.
    int32_t Get(int32_t slot, int32_t edgeTile, List list, int32_t variation) const;

private:
    static constexpr int32_t Atlases = 4;

    void LoadAtlas(int32_t atlas);
    void BuildSlot(int32_t slot);
    // The first atlas that holds the name; raises "There is no tile '<name>' in terrain sprite set".
    int32_t FindAtlas(const std::string& name) const;

    int32_t table[Slots][EdgeTiles][3][Variations];
    std::unique_ptr<Game::TerrainSet> terrainSet;
    Graphics::SpriteSet sets[Atlases];
    int32_t atlasTextures[Atlases] = {-1, -1, -1, -1};
    Graphics::DrawEngine& drawEngine;
    GameFiles& files;
};
} // namespace Vermora::Render
