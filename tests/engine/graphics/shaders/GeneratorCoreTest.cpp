/*
 * Compares the HLSL text generated from expression graphs with exact expected text and checks
 * which graphs are refused. Hlsl runs a new generator on a graph and returns the whole text, and
 * Body cuts out the statements between the entry's opening and its return. The numbers of the
 * temporaries follow the order in which nodes are emitted, so a change in traversal order shows up
 * as different text. Shader type 1 stands for the pixel stage, while 0 is refused for fragment
 * output.
 */
#include "engine/base/StringConversions.h"
#include "engine/graphics/dx11/Hlsl11Source.h"
#include "engine/graphics/shaders/FloatConstNode.h"
#include "engine/graphics/shaders/FragmentNode.h"
#include "engine/graphics/shaders/Hlsl11Generator.h"
#include "engine/graphics/shaders/Interpolant.h"
#include "engine/graphics/shaders/OperationNode.h"
#include "engine/graphics/shaders/ReadUniformNode.h"
#include "engine/graphics/shaders/UniformGroup.h"
#include "engine/graphics/shaders/UniformNode.h"
#include "tests/engine/graphics/shaders/support/TestGraphs.h"
#include "tests/engine/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
using namespace Corvane;
using namespace Corvane::Graphics;
using namespace Corvane::Graphics::Shaders;
using Corvane::Testing::ErrorOf;

std::string Hlsl(const Expression& graph, int32_t shaderType)
{
    Hlsl11Generator generator;
    return FileToString(Hlsl11Source::FromSource(generator.Generate(graph, shaderType))->GetText());
}

// The statements between the entry's opening and its return.
std::string Body(const std::string& text)
{
    // Both markers have to be in the text, since the positions are used as they are.
    size_t start = text.find("\tR r;\n");
    size_t end = text.find("\treturn ");
    // The 6 is the length of the opening line: a tab, the four characters "R r;" and the newline.
    return text.substr(start + 6, end - start - 6);
}

// Reading it appears as v.v0 in the text, after its index 0.
const Interpolant Color(DataType::Float4, 0);

TEST(ShaderGeneratorCore, ASharedNodeIsOneTemporaryBeforeItsUsers)
{
    Expression half = 0.5f;
    Expression x = Color.Read().Swizzle("x");
    // half has three users and still gets a single temporary, _2. Operands come before their
    // users, so the read and the swizzle take _0 and _1. The two products stay apart as _3 and _4
    // because they are separate nodes, even though their values are equal.
    Expression graph = Fragment(Float4(x * half, half * x, half, 1.0f));
    EXPECT_EQ(Body(Hlsl(graph, 1)), "\tfloat4 _0 = v.v0;\n"
                                    "\tfloat _1 = _0.x;\n"
                                    "\tfloat _2 = 0.5000000000f;\n"
                                    "\tfloat _3 = _1 * _2;\n"
                                    "\tfloat _4 = _2 * _1;\n"
                                    "\tfloat _5 = 1.0000000000f;\n"
                                    "\tfloat4 _6 = float4(_3, _4, _2, _5);\n"
                                    "\tr.r0 = _6;\n");
}

TEST(ShaderGeneratorCore, ASequenceWritesItsFirstStatementsFirst)
{
    Expression t = Color.Read();
    // Writes target 1 but is passed to Sequence ahead of the write to target 0, so r.r1 has to
    // come first: the order of arguments decides, not the target index. Both writes use t, which
    // is read once, into _0.
    Expression second(ptr<Node>(new FragmentNode(1, (t * 2.0f).GetValue())));
    Expression first(ptr<Node>(new FragmentNode(0, t.GetValue())));
    EXPECT_EQ(Body(Hlsl(Sequence(second, first), 1)), "\tfloat4 _0 = v.v0;\n"
                                                      "\tfloat _1 = 2.0000000000f;\n"
                                                      "\tfloat4 _2 = _0 * _1;\n"
                                                      "\tr.r1 = _2;\n"
                                                      "\tr.r0 = _0;\n");
}

TEST(ShaderGeneratorCore, StageRulesAndTargetCount)
{
    Shaders::Testing::SpriteInputs inputs;
    EXPECT_EQ(ErrorOf([&] { Hlsl(Fragment(inputs.P), 1); }), "Only vertex shader can have attribute nodes");
    EXPECT_EQ(ErrorOf([&] { Hlsl(Fragment(Color.Read()), 0); }), "Only pixel shader can do fragment output");
    // Only target 2 is written, yet the output struct declares 0 and 1 as well, because it runs
    // from 0 to the highest index in use.
    Expression third(ptr<Node>(new FragmentNode(2, Color.Read().GetValue())));
    std::string text = Hlsl(third, 1);
    EXPECT_NE(text.find("struct R\n{\n\tfloat4 r0 : SV_Target0;\n\tfloat4 r1 : SV_Target1;\n"
                        "\tfloat4 r2 : SV_Target2;\n};\n"),
              std::string::npos)
        << text;
}

TEST(ShaderGeneratorCore, UniformsAreSortedByGroupAndOffsetAndDeclaredOnce)
{
    ptr<UniformGroup> first(new UniformGroup(0));
    ptr<UniformGroup> second(new UniformGroup(1));
    // The graph reaches this uniform of group 1 before the one of group 0 and uses both
    // repeatedly, so traversal order or a missing duplicate check would change the expected text.
    Expression late(ptr<Node>(new ReadUniformNode(new UniformNode(second, DataType::Float, 8, 1))));
    Expression early(ptr<Node>(new ReadUniformNode(new UniformNode(first, DataType::Float, 4, 1))));
    Expression graph = Fragment(Float4(late, early, late + early, late));
    std::string text = Hlsl(graph, 1);
    // A constant register holds four floats, or 16 bytes, so byte offset 4 is c0.y and offset 8 is
    // c0.z. The variable names combine group and offset, as in u1_8.
    EXPECT_NE(text.find("cbuffer CB0 : register(b0)\n{\n\tfloat u0_4 : packoffset(c0.y);\n};\n"
                        "cbuffer CB1 : register(b1)\n{\n\tfloat u1_8 : packoffset(c0.z);\n};\n"),
              std::string::npos)
        << text;
}

TEST(ShaderGeneratorCore, ConstantsPrintWithTenFixedDecimals)
{
    // The digits are those of the nearest float, which is why 2.356 prints as 2.3559999466. 1e-11
    // is smaller than the last decimal and prints as zero.
    const std::pair<float, const char*> Cases[] = {
        {2.356f, "2.3559999466"},        {0.5f, "0.5000000000"},   {36.0f, "36.0000000000"},
        {-1.5f, "-1.5000000000"},        {1e-11f, "0.0000000000"}, {1.0f / 36.0f, "0.0277777780"},
        {1e9f, "1000000000.0000000000"},
    };
    for (const auto& [value, printed] : Cases)
    {
        // The value under test is the first component, so its constant becomes _0 and stands on
        // the first line of the body.
        std::string body = Body(Hlsl(Fragment(Float4(value, 0.0f, 0.0f, 0.0f)), 1));
        EXPECT_EQ(body.substr(0, body.find('\n')), std::string("\tfloat _0 = ") + printed + "f;") << printed;
    }
    // These have no fixed-decimal form, so the generator has to refuse them before any text is
    // used.
    for (float value : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                        -std::numeric_limits<float>::infinity()})
        EXPECT_EQ(ErrorOf([&] { Hlsl(Fragment(Float4(value, 0.0f, 0.0f, 0.0f)), 1); }), "Float constant is not finite");
}

// Claims a node type without being that node's class, or a type outside the table.
class StrangeNode : public ValueNode
{
public:
    explicit StrangeNode(int32_t type) : type(type) {}
    // The cast is unchecked, so the result may match no enumerator, as with -1.
    NodeType GetType() const override { return NodeType(type); }
    DataType GetValueType() const override { return DataType::Float4; }

private:
    int32_t type;
};

TEST(ShaderGeneratorCore, RefusesUnknownAndMissingNodes)
{
    // 16 and -1 lie outside the node table, while Sequence and Operation are real types that this
    // class does not implement. The last two fail only if the generator checks the actual class
    // and does not rely on the reported type.
    for (int32_t type : {16, -1, int32_t(NodeType::Sequence), int32_t(NodeType::Operation)})
    {
        Expression graph(ptr<Node>(new FragmentNode(ptr<ValueNode>(new StrangeNode(type)))));
        EXPECT_EQ(ErrorOf([&] { Hlsl(graph, 1); }), "Unknown node type") << type;
    }
    // The node constructor is called directly with a null operand, so the gap comes to light
    // during generation. An empty Expression ends in the same message.
    Expression missing(ptr<Node>(new FragmentNode(
        ptr<ValueNode>(new OperationNode(OperationCode::Add, DataType::Float4, Color.Read().GetValue(), nullptr)))));
    EXPECT_EQ(ErrorOf([&] { Hlsl(missing, 1); }), "Node is missing");
    EXPECT_EQ(ErrorOf([&] { Hlsl(Expression(), 1); }), "Node is missing");
}

TEST(ShaderGeneratorCore, GraphsOfAHundredThousandChainedNodesGenerateAndFreeWithoutDeepRecursion)
{
    constexpr int32_t Links = 100000;
    std::string text;
    {
        // The expressions live only in this block, so the whole chain is released at its end,
        // within the test. A release or traversal that recursed once per node would need about a
        // hundred thousand nested calls here and could exhaust the stack.
        Expression one = 1.0f;
        Expression value = Color.Read().Swizzle("x");
        // Each round adds one node on top of the last: the first sum is _3 = _1 + _2 and the last
        // is _100002 = _100001 + _2.
        for (int32_t i = 0; i < Links; ++i)
            value = value + one;
        text = Hlsl(Fragment(Float4(value, value, value, one)), 1);
    }
    // _0 the read, _1 the swizzle, _2 the constant, then one sum per link.
    EXPECT_NE(text.find("\tfloat _" + std::to_string(Links + 2) + " = _" + std::to_string(Links + 1) + " + _2;\n"),
              std::string::npos);
}

TEST(ShaderGeneratorCore, OneGeneratorMakesTheSameTextEveryTime)
{
    Shaders::Testing::SpriteInputs inputs;
    // One generator serves all pairs, so whatever it collects for a graph, such as temporary
    // numbers and declarations, has to start afresh on each Generate call. Anything carried over
    // would make the second text differ from the first.
    Hlsl11Generator generator;
    for (const Shaders::Testing::ShaderPair& pair : Shaders::Testing::SpriteShaderPairs(inputs))
    {
        ptr<Hlsl11Source> once = Hlsl11Source::FromSource(generator.Generate(pair.pixel, 1));
        ptr<Hlsl11Source> twice = Hlsl11Source::FromSource(generator.Generate(pair.pixel, 1));
        EXPECT_EQ(FileToString(once->GetText()), FileToString(twice->GetText())) << pair.name;
    }
}
} // namespace
