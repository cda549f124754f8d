#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/DataType.h"
#include "engine/graphics/shaders/Node.h"

#include <string_view>

namespace Corvane::Graphics
{
class AttributeLayoutElement;
} // namespace Corvane::Graphics

namespace Corvane::Graphics::Shaders
{
class SamplerNode;

// A counted handle to a shader graph node: the currency of graph building. The builder operations
// check their operand types and raise "Can't build shader expression" with the reason on a mismatch.
class Expression
{
public:
    Expression() = default;
    explicit Expression(const ptr<Node>& node) : node(node) {}
    // A float constant.
    Expression(float value);

    const ptr<Node>& GetNode() const { return node; }
    // The node as a value, else "Expression is not a value".
    ptr<ValueNode> GetValue() const;
    // The value's data type.
    DataType GetType() const;

    // Components by a mask of 1 to 4 letters of one set, "xyzw" or "rgba", within the value's components.
    // Scalars can't be swizzled.
    Expression Swizzle(std::string_view mask) const;

    // The variable becomes this + value.
    Expression& operator+=(const Expression& value);

private:
    ptr<Node> node;
};

// Both operands of one type, or a float vector and a float on either side; the result has the vector's type.
Expression operator+(const Expression& a, const Expression& b);
Expression operator-(const Expression& a, const Expression& b);
Expression operator*(const Expression& a, const Expression& b);
Expression operator/(const Expression& a, const Expression& b);
Expression operator-(const Expression& a);

// New vectors from floats, and a float4 from a float3 and a float.
Expression Float2(const Expression& x, const Expression& y);
Expression Float3(const Expression& x, const Expression& y, const Expression& z);
Expression Float4(const Expression& x, const Expression& y, const Expression& z, const Expression& w);
Expression Float4(const Expression& xyz, const Expression& w);

// Of two float vectors of one type, a float.
Expression Dot(const Expression& a, const Expression& b);
// Of a float vector, a float.
Expression Length(const Expression& a);
Expression Normalize(const Expression& a);
// a + (b - a) x weight: a and b of one type, a float weight.
Expression Lerp(const Expression& a, const Expression& b, const Expression& weight);
// Operands of one float type; the result has that type.
Expression Pow(const Expression& a, const Expression& b);
Expression Max(const Expression& a, const Expression& b);
Expression Sqrt(const Expression& a);
Expression Sin(const Expression& a);
Expression Cos(const Expression& a);
// Clamp to 0..1.
Expression Saturate(const Expression& a);
// Clip-space xy (float2) to the texture coordinates of a render target.
Expression ScreenToTexture(const Expression& a);

Expression Attribute(const ptr<AttributeLayoutElement>& element);
// A sample without offset, lod, bias or gradients; the coordinates fit the sampler's dimension.
Expression Sample(const ptr<SamplerNode>& sampler, const Expression& coords);
// Statements: the vertex position and pixel output 0 (both float4), and two statements in order.
Expression SetPosition(const Expression& position);
Expression Fragment(const Expression& color);
Expression Sequence(const Expression& first, const Expression& second);
} // namespace Corvane::Graphics::Shaders
