#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/shaders/Node.h"
#include "engine/graphics/shaders/UniformGroup.h"

#include <cstdint>

namespace Corvane::Graphics::Shaders
{
// A uniform declaration: a value (or array of count values) at a byte offset of a group's data.
class UniformNode : public Node
{
public:
    UniformNode(const ptr<UniformGroup>& group, DataType dataType, int32_t offset, int32_t count)
        : group(group), dataType(dataType), offset(offset), count(count)
    {
    }

    NodeType GetType() const override { return NodeType::Uniform; }
    const ptr<UniformGroup>& GetGroup() const { return group; }
    DataType GetDataType() const { return dataType; }
    int32_t GetOffset() const { return offset; }
    int32_t GetCount() const { return count; }

private:
    ptr<UniformGroup> group;
    DataType dataType;
    int32_t offset;
    int32_t count;
};
} // namespace Corvane::Graphics::Shaders
