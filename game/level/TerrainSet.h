#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace Vermora {
class GameFiles;
}

namespace Vermora::Game {

inline constexpr int TerrainTileCount = 16;     // corner masks 0..15
inline constexpr int TerrainVariationSlots = 12; // regular variations first, then unique ones

// One terrain of the set.
struct TerrainRecord {
    std::string name;
    int32_t index = 0;
    int32_t variationCounts[TerrainTileCount] = {};       // regular variations per tile
    int32_t uniqueVariationCounts[TerrainTileCount] = {}; // unique variations per tile
    uint8_t transparent[TerrainTileCount][TerrainVariationSlots] = {};
    uint8_t blinks[TerrainTileCount][TerrainVariationSlots] = {};
    uint8_t mask[TerrainTileCount][TerrainVariationSlots] = {};
    const TerrainRecord* lowerTerrain = nullptr; // the terrain this one lies on, or none

    // Regular plus unique variations of a tile: the valid variation numbers lie below it.
    int32_t VariationSlotCount(int32_t tile) const { return variationCounts[tile] + uniqueVariationCounts[tile]; }
};

// Answer of TerrainSet::FindTransition.
struct TransitionResult {
    int32_t terrain = 0;
    bool firstAtDivergence = false;
    bool sameBranch = false;
};

// The catalogue of terrains that terrain grids are painted with.
class TerrainSet {
public:
    TerrainSet() = default;
    TerrainSet(const TerrainSet&) = delete;
    TerrainSet& operator=(const TerrainSet&) = delete;

    // Appends the terrains of the file; raises Common::Exception on a malformed file.
    void Load(GameFiles& files, const std::string& path);

    // The first record with that index; raises when there is none.
    const TerrainRecord& GetByIndex(int32_t index) const;

    // Which terrain shows between a cell of terrain a and a corner painted with b.
    TransitionResult FindTransition(int32_t a, int32_t b) const;

    const std::deque<TerrainRecord>& Records() const { return records; }

private:
    std::deque<TerrainRecord> records; // file order; a deque keeps lowerTerrain pointers valid
};

} // namespace Vermora::Game
