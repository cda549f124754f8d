/*
 * Checks how shader graphs are built from Expression values: an operator or function should give a
 * node with the right operation and result type, or be refused with a fixed message. Operands come
 * from reading the fixture's interpolants, one for each width from float to float4. The tables
 * hold lambdas, so that building happens inside the loop, where ErrorOf can catch a failure and
 * the message can name the row. No shader text is generated here.
 */
#include "engine/graphics/shaders/Expression.h"

#include "engine/graphics/shaders/FloatConstNode.h"
#include "engine/graphics/shaders/Interpolant.h"
#include "engine/graphics/shaders/InterpolateNode.h"
#include "engine/graphics/shaders/OperationNode.h"
#include "engine/graphics/shaders/SamplerNode.h"
#include "engine/graphics/shaders/SwizzleNode.h"
#include "tests/engine/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using namespace Corvane;
using namespace Corvane::Graphics;
using namespace Corvane::Graphics::Shaders;
using Corvane::Testing::ErrorOf;

class ExpressionTest : public ::testing::Test
{
protected:
    // The second argument is the interpolant's index, which a written InterpolateNode carries
    // along; the last test expects 2 for Vec3.
    const Interpolant Scalar{DataType::Float, 0};
    const Interpolant Vec2{DataType::Float2, 1};
    const Interpolant Vec3{DataType::Float3, 2};
    const Interpolant Vec4{DataType::Float4, 3};
};

struct BuiltCase
{
    const char* what;
    // Called from the loop. The lambdas capture the operands by reference, so those have to
    // outlive the table.
    std::function<Expression()> build;
    OperationCode operation;
    DataType type;
};

TEST_F(ExpressionTest, BuildsTheOperationsWithTheirResultTypes)
{
    const Expression f = Scalar.Read(), v2 = Vec2.Read(), v3 = Vec3.Read(), v4 = Vec4.Read();
    // A scalar may stand on either side of a vector and the result takes the vector's type. Plain
    // numbers such as 1.0f turn into constant expressions on the way in.
    const BuiltCase Cases[] = {
        {"float + float", [&] { return f + f; }, OperationCode::Add, DataType::Float},
        {"vec4 - float", [&] { return v4 - f; }, OperationCode::Subtract, DataType::Float4},
        {"float * vec3", [&] { return f * v3; }, OperationCode::Multiply, DataType::Float3},
        {"vec2 / vec2", [&] { return v2 / v2; }, OperationCode::Divide, DataType::Float2},
        {"-float", [&] { return -f; }, OperationCode::Negate, DataType::Float},
        {"float2", [&] { return Float2(f, 1.0f); }, OperationCode::NewFloat2, DataType::Float2},
        {"float3", [&] { return Float3(f, f, f); }, OperationCode::NewFloat3, DataType::Float3},
        {"float4", [&] { return Float4(f, f, f, 0.0f); }, OperationCode::NewFloat4, DataType::Float4},
        {"float4 of float3", [&] { return Float4(v3, f); }, OperationCode::NewFloat4FromFloat3, DataType::Float4},
        {"dot", [&] { return Dot(v3, v3); }, OperationCode::Dot, DataType::Float},
        {"length", [&] { return Length(v2); }, OperationCode::Length, DataType::Float},
        {"normalize", [&] { return Normalize(v3); }, OperationCode::Normalize, DataType::Float3},
        {"lerp", [&] { return Lerp(v4, v4, f); }, OperationCode::Lerp, DataType::Float4},
        {"pow", [&] { return Pow(f, f); }, OperationCode::Pow, DataType::Float},
        {"max", [&] { return Max(0.0f, f); }, OperationCode::Max, DataType::Float},
        {"sqrt", [&] { return Sqrt(f); }, OperationCode::Sqrt, DataType::Float},
        {"sin", [&] { return Sin(f); }, OperationCode::Sin, DataType::Float},
        {"cos", [&] { return Cos(f); }, OperationCode::Cos, DataType::Float},
        {"saturate", [&] { return Saturate(f); }, OperationCode::Saturate, DataType::Float},
        {"screen to texture", [&] { return ScreenToTexture(v2); }, OperationCode::ScreenToTexture, DataType::Float2},
    };
    for (const BuiltCase& entry : Cases)
    {
        // Kept in a variable because the raw node pointer below is valid only while an expression
        // or ptr still holds the node.
        Expression built = entry.build();
        auto* node = dynamic_cast<OperationNode*>(built.GetNode().get());
        // Ends the test on a node of another class, since the next lines dereference the pointer.
        ASSERT_NE(node, nullptr) << entry.what;
        EXPECT_EQ(node->GetOperation(), entry.operation) << entry.what;
        EXPECT_EQ(node->GetValueType(), entry.type) << entry.what;
    }
}

// The messages are compared in full, common prefix included, so rewording one in the engine means
// changing this table as well.
TEST_F(ExpressionTest, RefusesMismatchedOperands)
{
    const Expression f = Scalar.Read(), v2 = Vec2.Read(), v3 = Vec3.Read(), v4 = Vec4.Read();
    // Several rows sit close to a permitted form: Lerp takes a float factor but no float2, and
    // Float4 takes a float3 with a float but no float4. Fragment yields an output and not a value,
    // so nothing can be added to it.
    const std::pair<const char*, std::function<void()>> Cases[] = {
        {"Operand types don't match", [&] { v2 + v3; }},
        {"Operand types don't match", [&] { Dot(v3, v4); }},
        {"Operand types don't match", [&] { Lerp(v4, v4, v2); }},
        {"Operand types don't match", [&] { Pow(f, v2); }},
        {"Operand should be a float vector", [&] { Length(f); }},
        {"Vector components should be floats", [&] { Float3(f, v2, f); }},
        {"A float4 is made of a float3 and a float", [&] { Float4(v4, f); }},
        {"Screen position should be a float2", [&] { ScreenToTexture(v3); }},
        {"Position should be a float4", [&] { SetPosition(v3); }},
        {"Pixel output should be a float4", [&] { Fragment(f); }},
        {"Expression is not a value", [&] { Fragment(v4) + f; }},
        {"Sample coordinates don't fit the sampler",
         [&] { Sample(new SamplerNode(0, DataType::Float4, SamplerNode::Coord2D), v3); }},
    };
    for (const auto& [reason, build] : Cases)
        EXPECT_EQ(ErrorOf(build), std::string("Can't build shader expression BECAUSE ") + reason);
}

TEST_F(ExpressionTest, SwizzlesVectorsOnly)
{
    const Expression v4 = Vec4.Read();
    // Covers both letter sets, repeated letters and lengths from one to four. The mask's length
    // alone sets the width of the result, so "xz" gives a float2.
    for (const char* mask : {"x", "y", "z", "w", "b", "xy", "xz", "yz", "yw", "xyz", "zzz", "xyxy", "rgba"})
    {
        Expression picked = v4.Swizzle(mask);
        EXPECT_EQ(picked.GetType(), DataTypes::MakeVector(DataType::Float, int32_t(std::string(mask).size()))) << mask;
    }
    // A mask may reorder components, and one as wide as its operand is allowed.
    EXPECT_EQ(Vec2.Read().Swizzle("yx").GetType(), DataType::Float2);
    // The refused masks are empty, too long with five letters, mixed from both letter sets, or
    // made of an unknown letter. The "z" on Vec2 shows that the operand's width counts too,
    // because the same mask is accepted on Vec4.
    const std::pair<const char*, std::function<void()>> Refused[] = {
        {"Scalar can't be swizzled", [&] { Scalar.Read().Swizzle("x"); }},
        {"Invalid swizzle mask", [&] { v4.Swizzle(""); }},
        {"Invalid swizzle mask", [&] { v4.Swizzle("xyzwx"); }},
        {"Invalid swizzle mask", [&] { v4.Swizzle("xg"); }},
        {"Invalid swizzle mask", [&] { v4.Swizzle("q"); }},
        {"Invalid swizzle mask", [&] { Vec2.Read().Swizzle("z"); }},
    };
    for (const auto& [reason, build] : Refused)
        EXPECT_EQ(ErrorOf(build), std::string("Can't build shader expression BECAUSE ") + reason);
}

TEST_F(ExpressionTest, AddingIntoAVariableAndInterpolants)
{
    Expression sum = Vec4.Read();
    // Takes hold of the old node before sum changes. The += has to build a new Add node with the
    // old one as its first operand and must not alter the node that first still refers to.
    Expression first = sum;
    sum += Vec4.Read();
    auto* add = dynamic_cast<OperationNode*>(sum.GetNode().get());
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->GetOperation(), OperationCode::Add);
    EXPECT_EQ(add->GetA(), first.GetNode());

    // Repeated reads of an interpolant give the same node, so a graph that reads it twice shares
    // one value and does not hold two.
    EXPECT_EQ(Vec4.Read().GetNode(), Vec4.Read().GetNode());
    Expression write = Vec3.Write(Normalize(Vec3.Read()));
    auto* interpolate = dynamic_cast<InterpolateNode*>(write.GetNode().get());
    ASSERT_NE(interpolate, nullptr);
    EXPECT_EQ(interpolate->GetIndex(), 2);
    // This message stands alone, without the prefix that the refused operators carry.
    EXPECT_EQ(ErrorOf([&] { Vec3.Write(Vec4.Read()); }), "Wrong interpolant type");

    // Relies on the implicit conversion from float, the same one that lets the other tests pass
    // bare numbers as operands.
    Expression constant = 2.5f;
    auto* value = dynamic_cast<FloatConstNode*>(constant.GetNode().get());
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->GetValue(), 2.5f);
}
} // namespace
