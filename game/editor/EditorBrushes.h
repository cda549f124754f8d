#pragma once

#include "zloat/Zloat.h"

#include <cstdint>

namespace Vermora::Game
{

class GameEngine;
class Object;

// The editor's brushes: what each brush of the terrain, creature and device tools makes.

// Brush 0 of the terrain tool steps a cell's variation instead of painting.
inline constexpr int32_t CycleVariationBrush = 0;
// The terrain a terrain-tool brush paints: brushes 1 to 7 paint terrains 0 to 6, any other 0.
int32_t TerrainOfBrush(int32_t brush);

// The creature of a creature-tool brush at (x, y), size 0 (its minimum), computer driven;
// null for a brush that makes nothing. Worm and larva bodies are made in the current layer.
Object* BuildCreature(GameEngine& engine, int32_t brush, zloat x, zloat y);

// The device or plant of a device-tool brush at (x, y), size 0; terrain is the terrain index
// under the point, which decides pots and mounts. Null for a brush that makes nothing.
Object* BuildDevice(GameEngine& engine, int32_t brush, zloat x, zloat y, int32_t terrain);

} // namespace Vermora::Game
