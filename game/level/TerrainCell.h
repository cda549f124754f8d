#pragma once

#include <cstdint>

namespace Vermora::Game {

// One 240 x 240 cell of a terrain grid; grids store them column by column.
struct TerrainCell {
    int32_t terrain = 0; // terrain index in the terrain set
    // Corner mask: bit 8 top-left, 4 top-right, 2 bottom-right, 1 bottom-left.
    // A set bit means the cell's terrain covers that corner.
    int32_t tile = 0;
    // Copies of the terrain set's flags for (terrain, tile, variation).
    uint8_t transparent = 0;
    uint8_t blinks = 0;
    uint8_t mask = 0;
    int32_t variation = 0; // variation slot of (terrain, tile)
};

} // namespace Vermora::Game
