/*
 * Builds the typed node tree of a shader from operators and functions in C++. Operators and math
 * functions read the operand types, refuse a combination that doesn't fit, and wrap a new node
 * that holds the operands' nodes, so type mistakes show while the tree is built. Nothing is
 * calculated here: even two constants added give an operation node. Sequence joins whole nodes and
 * so also takes statements, which have no value type.
 */
#include "engine/graphics/shaders/Expression.h"

#include "engine/base/Exception.h"
#include "engine/graphics/AttributeLayout.h"
#include "engine/graphics/shaders/ActionNode.h"
#include "engine/graphics/shaders/AttributeNode.h"
#include "engine/graphics/shaders/FloatConstNode.h"
#include "engine/graphics/shaders/FragmentNode.h"
#include "engine/graphics/shaders/OperationNode.h"
#include "engine/graphics/shaders/SampleNode.h"
#include "engine/graphics/shaders/SamplerNode.h"
#include "engine/graphics/shaders/SequenceNode.h"
#include "engine/graphics/shaders/SwizzleNode.h"

#include <string>

namespace Corvane::Graphics::Shaders
{
namespace
{
// Gives the failures one outer message with the reason as its cause. ExceptionWithCause throws,
// and the attribute lets functions such as ArithmeticType end here without a return.
[[noreturn]] void Refuse(const char* reason)
{
    Exception::ExceptionWithCause("Can't build shader expression", new Exception(reason));
}

bool IsFloatVector(DataType type)
{
    return type == DataType::Float2 || type == DataType::Float3 || type == DataType::Float4;
}

bool IsFloatValue(DataType type)
{
    return type == DataType::Float || IsFloatVector(type);
}

// Takes a newly made node and puts it under a ptr at once.
Expression Make(ValueNode* node)
{
    return Expression(ptr<Node>(node));
}

// Equal types pass whatever they are, and a Float spreads over a float vector on either side:
// Float with Float3 gives Float3. Float2 with Float3 is refused, and so is Int with Float, as
// nothing is converted implicitly.
DataType ArithmeticType(const Expression& a, const Expression& b)
{
    DataType left = a.GetType();
    DataType right = b.GetType();
    if (left == right)
        return left;
    if (left == DataType::Float && IsFloatVector(right))
        return right;
    if (right == DataType::Float && IsFloatVector(left))
        return left;
    Refuse("Operand types don't match");
}

Expression Arithmetic(OperationCode operation, const Expression& a, const Expression& b)
{
    DataType type = ArithmeticType(a, b);
    // A scalar operand goes in as it is, not widened, so whoever reads the node must expect a
    // Float beside a vector.
    return Make(new OperationNode(operation, type, a.GetValue(), b.GetValue()));
}

// Returns the checked type so that callers can use it directly as the result type.
DataType RequireFloat(const Expression& a)
{
    DataType type = a.GetType();
    if (!IsFloatValue(type))
        Refuse("Operand should be a float or a float vector");
    return type;
}

Expression SameTypeFunction(OperationCode operation, const Expression& a)
{
    return Make(new OperationNode(operation, RequireFloat(a), a.GetValue()));
}

// Stricter than the operators: a Float isn't spread here, so Max of a Float3 and a Float is
// refused although their product is allowed.
Expression SameTypeFunction(OperationCode operation, const Expression& a, const Expression& b)
{
    DataType type = RequireFloat(a);
    if (b.GetType() != type)
        Refuse("Operand types don't match");
    return Make(new OperationNode(operation, type, a.GetValue(), b.GetValue()));
}

// Int and Uint are refused too; they need a conversion first.
void RequireScalars(std::initializer_list<const Expression*> operands)
{
    for (const Expression* operand : operands)
    {
        if (operand->GetType() != DataType::Float)
            Refuse("Vector components should be floats");
    }
}

DataType RequireFloatVector(const Expression& a)
{
    DataType type = a.GetType();
    if (!IsFloatVector(type))
        Refuse("Operand should be a float vector");
    return type;
}

// The component letters of a mask, all from one set and within the value's dimensions.
bool IsValidMask(std::string_view mask, int32_t dimensions)
{
    // One to four letters, as a vector has no more than four components.
    if (mask.empty() || mask.size() > 4)
        return false;
    // Each set is tried by itself, so a mix such as "xg" fails in both.
    for (std::string_view set : {std::string_view("xyzw"), std::string_view("rgba")})
    {
        bool inSet = true;
        for (char letter : mask)
        {
            // The letter's place in the set is its component index. For a Float2, "z" has index 2,
            // which isn't below 2, so it fails; repeats such as "xx" pass.
            size_t component = set.find(letter);
            if (component == std::string_view::npos || int32_t(component) >= dimensions)
                inSet = false;
        }
        if (inSet)
            return true;
    }
    return false;
}

int32_t CoordDimensions(int32_t coordType)
{
    switch (coordType)
    {
    case SamplerNode::Coord1D:
        return 1;
    case SamplerNode::Coord2D:
        return 2;
    // Any coordinate type besides 1D and 2D takes three coordinates.
    default:
        return 3;
    }
}
} // namespace

Expression::Expression(float value) : node(new FloatConstNode(value)) {}

// The gate between nodes and values: an ActionNode, for one, is a Node but no ValueNode, so it
// can't become an operand.
ptr<ValueNode> Expression::GetValue() const
{
    ptr<ValueNode> value = node.DynamicCast<ValueNode>();
    if (!value)
        Refuse("Expression is not a value");
    return value;
}

// Goes through GetValue, so a type check on an operand also refuses expressions that aren't
// values.
DataType Expression::GetType() const
{
    return GetValue()->GetValueType();
}

Expression Expression::Swizzle(std::string_view mask) const
{
    DataType type = GetType();
    // Checked ahead of the dimensions so that scalars get a reason of their own.
    if (type == DataType::Float || type == DataType::Uint || type == DataType::Int)
        Refuse("Scalar can't be swizzled");
    int32_t dimensions = 0;
    try
    {
        dimensions = DataTypes::GetVectorDimensions(type);
    }
    catch (Exception* error)
    {
        // Types without vector dimensions fail in DataTypes; the wrapping gives that failure the
        // same outer message as Refuse.
        Exception::ExceptionWithCause("Can't build shader expression", error);
    }
    if (!IsValidMask(mask, dimensions))
        Refuse("Invalid swizzle mask");
    return Make(new SwizzleNode(GetValue(), std::string(mask)));
}

// Makes a new node with the former tree as its left operand and points this expression at it; the
// former nodes aren't altered. The type may widen: a Float plus a Float3 leaves a Float3.
Expression& Expression::operator+=(const Expression& value)
{
    *this = *this + value;
    return *this;
}

Expression operator+(const Expression& a, const Expression& b)
{
    return Arithmetic(OperationCode::Add, a, b);
}

Expression operator-(const Expression& a, const Expression& b)
{
    return Arithmetic(OperationCode::Subtract, a, b);
}

Expression operator*(const Expression& a, const Expression& b)
{
    return Arithmetic(OperationCode::Multiply, a, b);
}

Expression operator/(const Expression& a, const Expression& b)
{
    return Arithmetic(OperationCode::Divide, a, b);
}

Expression operator-(const Expression& a)
{
    // There is no float check, so integer values can be negated as well; the type stays the
    // operand's.
    return Make(new OperationNode(OperationCode::Negate, a.GetType(), a.GetValue()));
}

Expression Float2(const Expression& x, const Expression& y)
{
    RequireScalars({&x, &y});
    return Make(new OperationNode(OperationCode::NewFloat2, DataType::Float2, x.GetValue(), y.GetValue()));
}

Expression Float3(const Expression& x, const Expression& y, const Expression& z)
{
    RequireScalars({&x, &y, &z});
    return Make(
        new OperationNode(OperationCode::NewFloat3, DataType::Float3, x.GetValue(), y.GetValue(), z.GetValue()));
}

Expression Float4(const Expression& x, const Expression& y, const Expression& z, const Expression& w)
{
    RequireScalars({&x, &y, &z, &w});
    // This OperationNode constructor takes four values and neither operation nor type, unlike the
    // calls for two and three components.
    return Make(new OperationNode(x.GetValue(), y.GetValue(), z.GetValue(), w.GetValue()));
}

Expression Float4(const Expression& xyz, const Expression& w)
{
    // The order matters: a Float followed by a Float3 is refused.
    if (xyz.GetType() != DataType::Float3 || w.GetType() != DataType::Float)
        Refuse("A float4 is made of a float3 and a float");
    return Make(new OperationNode(OperationCode::NewFloat4FromFloat3, DataType::Float4, xyz.GetValue(), w.GetValue()));
}

Expression Dot(const Expression& a, const Expression& b)
{
    // Both must be the same float vector type; two Float3 give one Float. Plain floats are
    // refused.
    if (b.GetType() != RequireFloatVector(a))
        Refuse("Operand types don't match");
    return Make(new OperationNode(OperationCode::Dot, DataType::Float, a.GetValue(), b.GetValue()));
}

Expression Length(const Expression& a)
{
    RequireFloatVector(a);
    return Make(new OperationNode(OperationCode::Length, DataType::Float, a.GetValue()));
}

Expression Normalize(const Expression& a)
{
    return Make(new OperationNode(OperationCode::Normalize, RequireFloatVector(a), a.GetValue()));
}

Expression Lerp(const Expression& a, const Expression& b, const Expression& weight)
{
    DataType type = RequireFloat(a);
    // One Float weight serves the whole vector, so a weight per component is refused.
    if (b.GetType() != type || weight.GetType() != DataType::Float)
        Refuse("Operand types don't match");
    return Make(new OperationNode(OperationCode::Lerp, type, a.GetValue(), b.GetValue(), weight.GetValue()));
}

Expression Pow(const Expression& a, const Expression& b)
{
    return SameTypeFunction(OperationCode::Pow, a, b);
}

Expression Max(const Expression& a, const Expression& b)
{
    return SameTypeFunction(OperationCode::Max, a, b);
}

Expression Sqrt(const Expression& a)
{
    return SameTypeFunction(OperationCode::Sqrt, a);
}

Expression Sin(const Expression& a)
{
    return SameTypeFunction(OperationCode::Sin, a);
}

Expression Cos(const Expression& a)
{
    return SameTypeFunction(OperationCode::Cos, a);
}

Expression Saturate(const Expression& a)
{
    return SameTypeFunction(OperationCode::Saturate, a);
}

Expression ScreenToTexture(const Expression& a)
{
    if (a.GetType() != DataType::Float2)
        Refuse("Screen position should be a float2");
    return Make(new OperationNode(OperationCode::ScreenToTexture, DataType::Float2, a.GetValue()));
}

Expression Attribute(const ptr<AttributeLayoutElement>& element)
{
    return Make(new AttributeNode(element));
}

Expression Sample(const ptr<SamplerNode>& sampler, const Expression& coords)
{
    // The sampler must be set, as its coordinate type decides what is accepted: Coord2D wants
    // exactly a Float2.
    if (coords.GetType() != DataTypes::MakeVector(DataType::Float, CoordDimensions(sampler->GetCoordType())))
        Refuse("Sample coordinates don't fit the sampler");
    return Make(new SampleNode(sampler, coords.GetValue(), nullptr, nullptr, nullptr, nullptr, nullptr));
}

Expression SetPosition(const Expression& position)
{
    if (position.GetType() != DataType::Float4)
        Refuse("Position should be a float4");
    // The result is a statement and not a value, so it can be joined by Sequence but not used in
    // arithmetic.
    return Expression(ptr<Node>(new ActionNode(position.GetValue())));
}

Expression Fragment(const Expression& color)
{
    if (color.GetType() != DataType::Float4)
        Refuse("Pixel output should be a float4");
    return Expression(ptr<Node>(new FragmentNode(color.GetValue())));
}

Expression Sequence(const Expression& first, const Expression& second)
{
    // Tests the nodes and not the values, because statements are allowed here. Longer chains nest:
    // Sequence(Sequence(a, b), c) keeps a and b together as the first part.
    if (!first.GetNode() || !second.GetNode())
        Refuse("Sequence of an empty expression");
    return Expression(ptr<Node>(new SequenceNode(first.GetNode(), second.GetNode())));
}
} // namespace Corvane::Graphics::Shaders
