/*
 * Derives a swizzle's type from its operand's base type and the mask length: "xxy" on a four-float
 * vector gives three floats.
 */
#include "engine/graphics/shaders/SwizzleNode.h"

#include <utility>

namespace Corvane::Graphics::Shaders
{
SwizzleNode::SwizzleNode(const ptr<ValueNode>& value, std::string mask) : value(value), mask(std::move(mask)) {}

DataType SwizzleNode::GetValueType() const
{
    return DataTypes::MakeVector(DataTypes::GetBaseType(value->GetValueType()), int32_t(mask.size()));
}
} // namespace Corvane::Graphics::Shaders
