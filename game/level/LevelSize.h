#pragma once

#include "zloat/Zloat.h"

#include <cstdint>

namespace Vermora::Game {

// Terrain cells and the ramp frame measure 240 world units.
inline constexpr zloat LevelCellSize = ZloatFromInt(240);

// The ramp needs a corner and one side cell at each end of a side; the upper bound
// keeps a damaged file from asking for grids of absurd size.
inline constexpr int32_t MinLevelCells = 3;
inline constexpr int32_t MaxLevelCells = 256;

// Cells along one side of a level: world size / 240, rounded up (saturating).
int32_t LevelCellCount(zloat worldSize);

// Raises Common::Exception unless both counts lie within MinLevelCells..MaxLevelCells.
void CheckLevelCells(int32_t columns, int32_t rows);

// The same check on a level's size in world units.
void CheckLevelSize(zloat worldWidth, zloat worldHeight);

} // namespace Vermora::Game
