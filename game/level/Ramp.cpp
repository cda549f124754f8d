/*
 * Keeps the ring of decorative cells around a level consistent while pieces and objects are
 * placed, removed, loaded and saved. A side piece records which of its two neighbours it joins, so
 * a change to one cell walks outwards through Extend or Shrink and adjusts the cells next to it.
 * Next defines the walking order and Neighbours pairs both directions, on which the two walks
 * rest. Objects are created through the engine's factory and handed to the engine, while the cell
 * keeps a pointer to them. Lists fixes the cell order shared by reading and writing.
 */
#include "game/level/Ramp.h"

#include "common/Exception.h"
#include "game/GameEngine.h"
#include "game/level/LevelFormat.h"
#include "game/level/LevelSize.h"
#include "game/Object.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace Vermora::Game {

namespace {

// A full piece is joined on both sides. Corner pieces are not counted, although they too join both
// ways.
bool IsFull(int32_t tile)
{
    return tile == RampSidePieceA || tile == RampSidePieceB;
}

int32_t RandomFullPiece()
{
    return std::rand() % 2 == 0 ? RampSidePieceA : RampSidePieceB;
}

} // namespace

Ramp::Ramp(GameEngine& engine, int32_t columns, int32_t rows) : engine(engine), columns(columns), rows(rows)
{
    // The check must come before the resizes: with fewer than 2 columns, columns - 2 would be
    // negative and turn into a huge size_t.
    CheckLevelCells(columns, rows);
    top.resize(size_t(columns - 2));
    bottom.resize(size_t(columns - 2));
    left.resize(size_t(rows - 2));
    right.resize(size_t(rows - 2));
}

bool Ramp::IsCorner(int32_t x, int32_t y) const
{
    return (x == 0 || x == columns - 1) && (y == 0 || y == rows - 1);
}

RampCell* Ramp::MutableCellAt(int32_t x, int32_t y)
{
    if (x < 0 || y < 0 || x >= columns || y >= rows)
        return nullptr;
    // Corners are settled first, because x - 1 or y - 1 would index a side vector out of range
    // there. The index adds 1 for the right and 2 for the bottom, so (columns - 1, rows - 1) is 3.
    if (IsCorner(x, y))
        return &corners[size_t((x == 0 ? 0 : 1) + (y == 0 ? 0 : 2))];
    if (y == 0)
        return &top[size_t(x - 1)];
    if (y == rows - 1)
        return &bottom[size_t(x - 1)];
    if (x == 0)
        return &left[size_t(y - 1)];
    if (x == columns - 1)
        return &right[size_t(y - 1)];
    return nullptr;
}

const RampCell* Ramp::CellAt(int32_t x, int32_t y) const
{
    // The cast is sound because MutableCellAt changes nothing itself; it lets both versions share
    // one lookup.
    return const_cast<Ramp*>(this)->MutableCellAt(x, y);
}

// Expects a cell on the frame. A corner counts to the side being entered: going clockwise from
// (lastX, 0), the first test fails and the second gives (lastX, 1).
Ramp::Position Ramp::Next(Position from, bool clockwise) const
{
    const int32_t lastX = columns - 1, lastY = rows - 1;
    const auto [x, y] = from;
    if (clockwise) {
        if (y == 0 && x < lastX)
            return {x + 1, 0};
        if (x == lastX && y < lastY)
            return {lastX, y + 1};
        if (y == lastY && x > 0)
            return {x - 1, lastY};
        return {0, y - 1};
    }
    if (x == 0 && y < lastY)
        return {0, y + 1};
    if (y == lastY && x < lastX)
        return {x + 1, lastY};
    if (x == lastX && y > 0)
        return {lastX, y - 1};
    return {x - 1, 0};
}

// Every joint carries the direction walked to reach it, so the receiving cell knows that the joint
// lies on its opposite side. The order of the pair also decides in which order Extend and Shrink
// visit the cells, and with it the order of rand() draws.
std::array<Ramp::Joint, 2> Ramp::Neighbours(Position cell) const
{
    const Joint counterClockwise{Next(cell, false), false};
    const Joint clockwise{Next(cell, true), true};
    // The bottom-left corner joins its clockwise neighbour first.
    if (cell.x == 0 && cell.y == rows - 1)
        return {clockwise, counterClockwise};
    return {counterClockwise, clockwise};
}

void Ramp::Clear()
{
    for (std::vector<RampCell>* side : {&top, &bottom, &left, &right})
        for (RampCell& cell : *side)
            cell = RampCell();
    corners.fill(RampCell());
}

// Joins a cell to the neighbour it was reached from; walking clockwise, that neighbour lies on its
// counter-clockwise side. With a piece placed at (3, 0) on an empty, wide top, (2, 0) becomes
// RampEndClockwise and (4, 0) RampEndCounterClockwise. A later piece at (4, 0) makes that cell
// full and (5, 0) the new end.
void Ramp::Extend(Position cell, bool clockwise)
{
    for (;;) {
        RampCell& ramp = *MutableCellAt(cell.x, cell.y);
        if (ramp.tile == RampCornerPiece || IsFull(ramp.tile))
            return;
        // The end piece was joined on its far side and now gains the near one, so it becomes full.
        if ((ramp.tile == RampEndCounterClockwise && !clockwise) || (ramp.tile == RampEndClockwise && clockwise)) {
            ramp.tile = RandomFullPiece();
            return;
        }
        if (!IsCorner(cell.x, cell.y)) {
            ramp.tile = clockwise ? RampEndCounterClockwise : RampEndClockwise;
            return;
        }
        // A corner has no one-sided form, so it must join both neighbours. One is the cell the
        // walk came from, which is normally full already and stops at once. At least 3 cells per
        // side guarantee a side cell between corners, so the walk ends there.
        ramp.tile = RampCornerPiece;
        const std::array<Joint, 2> joints = Neighbours(cell);
        Extend(joints[0].position, joints[0].clockwise);
        cell = joints[1].position;
        clockwise = joints[1].clockwise;
    }
}

// Takes away the joint towards the neighbour the walk came from. A full cell reached clockwise
// keeps its clockwise joint and becomes RampEndClockwise; an end whose joint lies on the other
// side keeps its tile.
void Ramp::Shrink(Position cell, bool clockwise)
{
    RampCell& ramp = *MutableCellAt(cell.x, cell.y);
    if (ramp.tile == RampNoPiece)
        return;
    if (IsCorner(cell.x, cell.y)) {
        // Cleared before the neighbours are visited, so a walk that comes back here finds no piece
        // and stops.
        ramp.tile = RampNoPiece;
        for (const Joint& joint : Neighbours(cell))
            Shrink(joint.position, joint.clockwise);
        return;
    }
    if ((ramp.tile == RampEndCounterClockwise && clockwise) || (ramp.tile == RampEndClockwise && !clockwise))
        ramp.tile = RampNoPiece; // its only joint is gone
    else
        ramp.tile = clockwise ? RampEndClockwise : RampEndCounterClockwise;
    // Objects stand on full pieces, and the cell has just stopped being one, so its object has to
    // go too.
    if (ramp.object != nullptr && !IsFull(ramp.tile))
        RemoveObjectOf(ramp);
}

void Ramp::PlacePiece(int32_t x, int32_t y)
{
    RampCell* ramp = MutableCellAt(x, y);
    if (ramp == nullptr)
        return;
    // Placing on a full piece swaps its look between A and B. Its joints stay as they are, so the
    // neighbours need no visit.
    if (IsFull(ramp->tile)) {
        ramp->tile = ramp->tile == RampSidePieceA ? RampSidePieceB : RampSidePieceA;
        return;
    }
    ramp->tile = IsCorner(x, y) ? RampCornerPiece : RandomFullPiece();
    for (const Joint& joint : Neighbours({x, y}))
        Extend(joint.position, joint.clockwise);
}

bool Ramp::CanHoldObject(int32_t x, int32_t y) const
{
    const RampCell* ramp = CellAt(x, y);
    return ramp != nullptr && !IsCorner(x, y) && ramp->object == nullptr;
}

void Ramp::PlaceObject(int32_t x, int32_t y, ObjectKind kind)
{
    if (!CanHoldObject(x, y))
        return;
    RampCell& ramp = *MutableCellAt(x, y);
    // The test matters, since PlacePiece on a full piece would flip its look instead of leaving it
    // alone.
    if (!IsFull(ramp.tile))
        PlacePiece(x, y);

    // Top objects keep facing zero, left ones get -pi/2, right ones pi/2 and bottom ones pi.
    // Corners cannot reach this point.
    const zloat half = zloat::FromBits(0x3F000000u);
    zloat facing = zloat();
    if (x == 0)
        facing = (zloat() - ZloatPi) * half;
    else if (x == columns - 1)
        facing = ZloatPi * half;
    else if (y == rows - 1)
        facing = ZloatPi;
    // Adding a half puts the object at the cell's centre: column 2 gives 2.5 * 240 = 600.
    const ObjectParams params(kind, (ZloatFromInt(x) + half) * LevelCellSize, (ZloatFromInt(y) + half) * LevelCellSize,
        ZloatFromInt(1), facing, zloat());

    // Ramp lamps and humidifiers appear once their families are registered.
    const ObjectCreator& creator = engine.GetFactory().GetObjectCreator(kind);
    // Without a creator the cell stays free of an object, but a piece laid above remains.
    if (!creator)
        return;
    Object* object = creator(params, engine, nullptr);
    engine.AddUnfiledObject(object);
    ramp.object = object;
}

void Ramp::PlaceLamp(int32_t x, int32_t y)
{
    PlaceObject(x, y, RAMPLAMP);
}

void Ramp::PlaceHumidifier(int32_t x, int32_t y)
{
    PlaceObject(x, y, HUMIDIFIER);
}

void Ramp::RemoveObjectOf(RampCell& ramp)
{
    Object* object = ramp.object;
    // The cell forgets the object before the engine removes it, so no dangling pointer is left
    // behind.
    ramp.object = nullptr;
    engine.RemoveUnfiledObjectNow(object);
}

void Ramp::Remove(int32_t x, int32_t y)
{
    RampCell* ramp = MutableCellAt(x, y);
    if (ramp == nullptr)
        return;
    // An object shields its piece: the first call takes the object, and a second one is needed for
    // the piece.
    if (ramp->object != nullptr) {
        RemoveObjectOf(*ramp);
        return;
    }
    ramp->tile = RampNoPiece;
    for (const Joint& joint : Neighbours({x, y}))
        Shrink(joint.position, joint.clockwise);
}

// Read and Write both go through these lists, so changing the order here changes the file layout
// and misplaces the cells of existing levels.
std::array<Ramp::CellList, 5> Ramp::Lists() const
{
    auto side = [](bool horizontal, int32_t fixed, int32_t count) {
        std::vector<Position> positions;
        for (int32_t i = 1; i <= count; ++i)
            positions.push_back(horizontal ? Position{i, fixed} : Position{fixed, i});
        return positions;
    };
    return {{
        {LevelFormat::CornersElement, {{0, 0}, {columns - 1, 0}, {0, rows - 1}, {columns - 1, rows - 1}}},
        {LevelFormat::TopElement, side(true, 0, columns - 2)},
        {LevelFormat::BottomElement, side(true, rows - 1, columns - 2)},
        {LevelFormat::LeftElement, side(false, 0, rows - 2)},
        {LevelFormat::RightElement, side(false, columns - 1, rows - 2)},
    }};
}

void Ramp::ReadCells(const tinyxml2::XMLElement* list, const std::vector<Position>& positions)
{
    if (list == nullptr)
        return;
    const tinyxml2::XMLElement* element = list->FirstChildElement();
    // Elements are matched to cells by position alone. Surplus elements are ignored, and cells
    // without one keep what they held.
    for (size_t i = 0; element != nullptr && i < positions.size(); ++i, element = element->NextSiblingElement()) {
        const auto [x, y] = positions[i];
        if (const char* tile = element->Attribute(LevelFormat::TileAttribute)) {
            // atol gives 0 for text without a leading number, which reads as no piece.
            const long piece = std::atol(tile);
            if (piece < RampNoPiece || piece > RampEndClockwise)
                throw Common::Exception("Ramp cell (" + std::to_string(x) + ", " + std::to_string(y) +
                                        ") has piece " + std::to_string(piece) + " outside 0..5");
            MutableCellAt(x, y)->tile = static_cast<int32_t>(piece);
        }
        if (const char* object = element->Attribute(LevelFormat::ObjectAttribute)) {
            // Other words place nothing. On a cell whose tile is not full, placing an object also
            // lays a piece and so alters neighbouring tiles, which later elements may then
            // overwrite.
            if (std::strcmp(object, LevelFormat::LampWord) == 0)
                PlaceLamp(x, y);
            else if (std::strcmp(object, LevelFormat::HumidifierWord) == 0)
                PlaceHumidifier(x, y);
        }
    }
}

// Nothing is cleared first: a cell that already holds an object ignores the one in the file.
void Ramp::Read(const tinyxml2::XMLElement& ramp)
{
    for (const CellList& list : Lists())
        ReadCells(ramp.FirstChildElement(list.name), list.positions);
}

void Ramp::Write(tinyxml2::XMLElement& ramp) const
{
    for (const CellList& list : Lists()) {
        tinyxml2::XMLElement* listElement = ramp.InsertNewChildElement(list.name);
        for (const auto [x, y] : list.positions) {
            const RampCell& cell = *CellAt(x, y);
            tinyxml2::XMLElement* element = listElement->InsertNewChildElement(LevelFormat::CellElement);
            element->SetAttribute(LevelFormat::TileAttribute, cell.tile);
            const char* object = LevelFormat::NothingWord;
            if (cell.object != nullptr && cell.object->GetKind() == RAMPLAMP)
                object = LevelFormat::LampWord;
            else if (cell.object != nullptr && cell.object->GetKind() == HUMIDIFIER)
                object = LevelFormat::HumidifierWord;
            element->SetAttribute(LevelFormat::ObjectAttribute, object);
        }
    }
}

} // namespace Vermora::Game
