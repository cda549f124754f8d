#pragma once

#include "game/ObjectKind.h"
#include "game/level/RampCell.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace Vermora::Game {

class GameEngine;

// The decorative frame along a level's border, C x R cells like the front terrain grid:
// corner, side and end pieces, with ramp lamps and humidifiers standing on side pieces.
// Clockwise runs along the top towards larger x, down the right side, back along the
// bottom and up the left side. Looks come from the runtime's rand().
class Ramp {
public:
    // Raises Common::Exception unless both counts lie within MinLevelCells..MaxLevelCells.
    Ramp(GameEngine& engine, int32_t columns, int32_t rows);

    int32_t Columns() const { return columns; }
    int32_t Rows() const { return rows; }
    // Corners in the order (0, 0), (C-1, 0), (0, R-1), (C-1, R-1).
    const std::array<RampCell, 4>& Corners() const { return corners; }
    // Side cells from the first after the corner: top and bottom by x - 1, left and right by y - 1.
    const std::vector<RampCell>& Top() const { return top; }
    const std::vector<RampCell>& Bottom() const { return bottom; }
    const std::vector<RampCell>& Left() const { return left; }
    const std::vector<RampCell>& Right() const { return right; }
    // The ramp cell at a grid position, or null inside the frame and outside the grid.
    const RampCell* CellAt(int32_t x, int32_t y) const;

    // No pieces and no objects (the objects themselves are left to the box).
    void Clear();
    void Read(const tinyxml2::XMLElement& ramp);
    void Write(tinyxml2::XMLElement& ramp) const;

    void PlacePiece(int32_t x, int32_t y);
    void PlaceLamp(int32_t x, int32_t y);
    void PlaceHumidifier(int32_t x, int32_t y);
    // Removes the cell's object, or else its piece with the joints of its neighbours.
    void Remove(int32_t x, int32_t y);
    // True for a side cell without an object; the piece does not matter.
    bool CanHoldObject(int32_t x, int32_t y) const;

private:
    struct Position {
        int32_t x;
        int32_t y;
    };
    // A neighbour along the frame and the direction in which it is reached.
    struct Joint {
        Position position;
        bool clockwise;
    };

    RampCell* MutableCellAt(int32_t x, int32_t y);
    bool IsCorner(int32_t x, int32_t y) const;
    Position Next(Position from, bool clockwise) const;
    std::array<Joint, 2> Neighbours(Position cell) const;
    void Extend(Position cell, bool clockwise);
    void Shrink(Position cell, bool clockwise);
    void PlaceObject(int32_t x, int32_t y, ObjectKind kind);
    void RemoveObjectOf(RampCell& cell);
    // The cells of one child of "ramp", in file order.
    struct CellList {
        const char* name;
        std::vector<Position> positions;
    };
    std::array<CellList, 5> Lists() const;
    void ReadCells(const tinyxml2::XMLElement* list, const std::vector<Position>& positions);

    GameEngine& engine;
    int32_t columns;
    int32_t rows;
    std::array<RampCell, 4> corners;
    std::vector<RampCell> top;
    std::vector<RampCell> bottom;
    std::vector<RampCell> left;
    std::vector<RampCell> right;
};

} // namespace Vermora::Game
