#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Common
{
class TaskQueue;
}

namespace Vermora
{
namespace Graphics
{
class SpriteRegistry;
}
} // namespace Vermora

namespace Vermora::Render
{
class TerrainTiles;

// Puts the loading tasks that fill Render::Preloaded on the loading list; does nothing by itself.
class GraphicsPreloader
{
public:
    GraphicsPreloader(Graphics::SpriteRegistry& registry, TerrainTiles& terrainTiles);

    // Tasks 1 to 13, the terrain tile tasks, then tasks 14 to 20; each completes in one run.
    void RegisterTasks(Common::TaskQueue& taskList);

private:
    using Names = std::vector<std::pair<std::string, int32_t*>>;

    // The set's sprites, in list order, into their fields; the parsed set is released afterwards.
    void LoadSet(const std::string& xml, const std::string& texture, const Names& names);

    static Names CreatureNames();
    static Names ConstructionNames();
    static Names MaskNames();
    static Names TopShadowNames();
    static Names TreeNames();
    static Names RampNames();
    static Names DecalNames();
    static Names GuiNames();
    static Names LanguageNames();
    static Names EditorNames();
    static Names DialogueNames();

    Graphics::SpriteRegistry& registry;
    TerrainTiles& terrainTiles;
    Common::TaskQueue* taskList = nullptr;
};
} // namespace Vermora::Render
