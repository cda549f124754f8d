#pragma once

#include "engine/graphics/shaders/Node.h"

#include <cstdint>

namespace Corvane::Graphics::Shaders
{
// A sampler declaration: a texture and sampler slot with the type of one sample.
class SamplerNode : public Node
{
public:
    enum CoordType : int32_t
    {
        Coord1D = 0,
        Coord2D = 1,
        Coord3D = 2,
        CoordCube = 3,
    };

    SamplerNode(int32_t slot, DataType valueType, int32_t coordType)
        : slot(slot), valueType(valueType), coordType(coordType)
    {
    }

    NodeType GetType() const override { return NodeType::Sampler; }
    int32_t GetSlot() const { return slot; }
    DataType GetValueType() const { return valueType; }
    int32_t GetCoordType() const { return coordType; }

private:
    int32_t slot;
    DataType valueType;
    int32_t coordType;
};
} // namespace Corvane::Graphics::Shaders
