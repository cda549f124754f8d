#pragma once

#include <functional>

namespace Vermora::Game
{
class Layer;
class Object;
struct MapCell;
} // namespace Vermora::Game

namespace Vermora::Render
{
// The object layer a pass draws and the cells of it the view covers: first and last column and row, as the
// scene renderer computes them (floats, truncated when visited; cut to the grid).
struct VisibleCells
{
    Game::Layer* layer = nullptr;
    float x0 = 0, y0 = 0, x1 = -1, y1 = -1;

    // Every visible cell with its column and row.
    void ForEachCell(const std::function<void(int column, int row, Game::MapCell& cell)>& visit) const;
    // Clears the gathered mark of every object of the layer, then visits each object of the visible cells once
    // (by its display circle), setting its mark.
    void ForEachObject(const std::function<void(Game::Object&)>& visit) const;
};
} // namespace Vermora::Render
