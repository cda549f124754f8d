/*
 * Converts level sizes from world units to whole terrain cells and refuses counts outside the
 * permitted range, so that grids and the ramp frame can rely on it.
 */
#include "game/level/LevelSize.h"

#include "common/Exception.h"

#include <string>

namespace Vermora::Game {

// Rounding up keeps a partly covered cell: 720 units give 3 cells, 721 give 4.
int32_t LevelCellCount(zloat worldSize)
{
    return Binary32ToInt32(Binary32RoundToInt(worldSize / LevelCellSize, RoundingDirection::Up));
}

void CheckLevelCells(int32_t columns, int32_t rows)
{
    auto inRange = [](int32_t cells) { return cells >= MinLevelCells && cells <= MaxLevelCells; };
    if (!inRange(columns) || !inRange(rows))
        throw Common::Exception("Level size " + std::to_string(columns) + " x " + std::to_string(rows) +
                                " cells is outside " + std::to_string(MinLevelCells) + " to " +
                                std::to_string(MaxLevelCells) + " cells each way");
}

// 61440 units make 256 cells and pass; 61441 round up to 257 and raise.
void CheckLevelSize(zloat worldWidth, zloat worldHeight)
{
    CheckLevelCells(LevelCellCount(worldWidth), LevelCellCount(worldHeight));
}

} // namespace Vermora::Game
