#pragma once

#include <cstdint>

namespace Vermora::Game {

// An inclusive range of grid cells; empty when a first index exceeds its last.
struct CellRange {
    int32_t firstColumn = 0;
    int32_t firstRow = 0;
    int32_t lastColumn = 0;
    int32_t lastRow = 0;

    bool IsEmpty() const { return firstColumn > lastColumn || firstRow > lastRow; }
    bool operator==(const CellRange&) const = default;
};

} // namespace Vermora::Game
