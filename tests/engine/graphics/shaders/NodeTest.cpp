/*
 * Builds shader nodes directly, without a generator, and tests what their constructors and
 * accessors accept, the value type they work out and the errors they raise. The tests are
 * independent of each other; constants and interpolant reads serve as simple operands whose value
 * doesn't matter.
 */
#include "engine/graphics/shaders/ActionNode.h"
#include "engine/graphics/shaders/FloatConstNode.h"
#include "engine/graphics/shaders/OperationNode.h"
#include "engine/graphics/shaders/SampleNode.h"
#include "engine/graphics/shaders/SwizzleNode.h"
#include "engine/graphics/shaders/TransformedNode.h"
#include "tests/engine/support/ErrorOf.h"

#include <gtest/gtest.h>

namespace
{
using namespace Corvane;
using namespace Corvane::Graphics;
using namespace Corvane::Graphics::Shaders;
using Corvane::Testing::ErrorOf;

// The flags tell which optional arguments are passed to the constructor. An empty error means that
// construction must succeed.
struct SampleCase
{
    bool lod, bias, gradX, gradY;
    const char* error;
};

TEST(SampleNode, LodBiasAndGradientsExcludeEachOther)
{
    constexpr const char* Exclusive = "Can't create sample node BECAUSE lod, bias and grad are mutually exclusive";
    constexpr const char* Together =
        "Can't create sample node BECAUSE gradX and gradY should be set or not set together";
    // The rows also fix the order of the two rules. Lod with gradX alone breaks both and reports
    // Exclusive, so that rule comes first. Lod with gradY alone reports Together, which shows that
    // the exclusion looks at gradX and leaves a lone gradY to the pairing rule.
    const SampleCase Cases[] = {
        {false, false, false, false, ""},      {true, false, false, false, ""},
        {false, true, false, false, ""},       {false, false, true, true, ""},
        {true, true, false, false, Exclusive}, {true, false, true, true, Exclusive},
        {false, true, true, true, Exclusive},  {true, false, true, false, Exclusive},
        {false, false, true, false, Together}, {false, false, false, true, Together},
        {false, true, false, true, Together},  {true, false, false, true, Together},
    };
    ptr<SamplerNode> sampler(new SamplerNode(0, DataType::Float4, SamplerNode::Coord2D));
    ptr<ValueNode> value(new FloatConstNode(1.0f));
    for (const SampleCase& entry : Cases)
    {
        // Null means that the argument is absent, so one shared constant is enough for those
        // present.
        auto given = [&](bool present) { return present ? value : nullptr; };
        EXPECT_EQ(ErrorOf(
                      [&]
                      {
                          ptr<SampleNode> sample(new SampleNode(sampler, value, nullptr, given(entry.lod),
                                                                given(entry.bias), given(entry.gradX),
                                                                given(entry.gradY)));
                      }),
                  entry.error)
            << entry.lod << entry.bias << entry.gradX << entry.gradY;
    }
}

// The length of the mask sets the number of components and the operand sets the base type: "xy" on
// a Float4 gives Float2, and "zzz" on an Int3 stays Int3. Letters may repeat, and colour letters
// such as "b" work as well.
TEST(SwizzleNode, TakesTheMasksLengthAndTheValuesBaseType)
{
    ptr<ValueNode> float4(new TransformedNode(DataType::Float4, 0));
    ptr<ValueNode> int3(new TransformedNode(DataType::Int3, 0));
    EXPECT_EQ(ptr<SwizzleNode>(new SwizzleNode(float4, "xy"))->GetValueType(), DataType::Float2);
    EXPECT_EQ(ptr<SwizzleNode>(new SwizzleNode(float4, "b"))->GetValueType(), DataType::Float);
    EXPECT_EQ(ptr<SwizzleNode>(new SwizzleNode(float4, "xyxy"))->GetValueType(), DataType::Float4);
    EXPECT_EQ(ptr<SwizzleNode>(new SwizzleNode(int3, "zzz"))->GetValueType(), DataType::Int3);
}

TEST(OperationNode, FourOperandsMakeAFloat4AndArgumentsAreChecked)
{
    ptr<ValueNode> one(new FloatConstNode(1.0f));
    // No operation code is passed: four operands alone select NewFloat4.
    ptr<OperationNode> four(new OperationNode(one, one, one, one));
    EXPECT_EQ(four->GetOperation(), OperationCode::NewFloat4);
    EXPECT_EQ(four->GetValueType(), DataType::Float4);
    EXPECT_EQ(four->GetCount(), 4);
    ptr<OperationNode> negate(new OperationNode(OperationCode::Negate, DataType::Float, one));
    EXPECT_EQ(negate->GetCount(), 1);
    EXPECT_EQ(negate->GetArgument(0), one);
    // Index 3 is in range but was not filled, so the result is null and not an error. Only indexes
    // outside 0 to 3 throw, so callers should go by GetCount or test for null.
    EXPECT_EQ(negate->GetArgument(3), nullptr);
    EXPECT_EQ(ErrorOf([&] { negate->GetArgument(4); }), "Invalid argument number for operation node");
    EXPECT_EQ(ErrorOf([&] { negate->GetArgument(-1); }), "Invalid argument number for operation node");

    // With a single operand the action defaults to SetPosition. Unlike an operation node, an
    // action node throws for an empty argument, and it has a separate message for an index beyond
    // its two.
    ptr<ActionNode> position(new ActionNode(one));
    EXPECT_EQ(position->GetAction(), ActionNode::SetPosition);
    EXPECT_EQ(position->GetArgument(0), one);
    EXPECT_EQ(ErrorOf([&] { position->GetArgument(1); }), "Argument B is unavailable");
    EXPECT_EQ(ErrorOf([&] { position->GetArgument(2); }), "Invalid argument number for action node");
    // A null first argument is accepted on construction; the error comes only when it is read.
    ptr<ActionNode> empty(new ActionNode(ActionNode::Clip, nullptr));
    EXPECT_EQ(ErrorOf([&] { empty->GetArgument(0); }), "Argument A is unavailable");
}
} // namespace
