/*
 * Generates Direct3D 11 HLSL from small expression graphs and compares it with literal text, along
 * with the entry name, the profile and the resource masks. Generate returns the source object for
 * tests that read this metadata, and Text reduces it to a string for the rest. Type 0 is the
 * vertex stage and 1 the pixel stage. The text is not compiled here, so argument lists and layouts
 * are judged purely as strings.
 */
#include "engine/graphics/shaders/Hlsl11Generator.h"

#include "engine/base/StringConversions.h"
#include "engine/graphics/dx11/Hlsl11Source.h"
#include "engine/graphics/shaders/FragmentNode.h"
#include "engine/graphics/shaders/OperationNode.h"
#include "engine/graphics/shaders/ReadUniformNode.h"
#include "engine/graphics/shaders/SampleNode.h"
#include "engine/graphics/shaders/UniformNode.h"
#include "tests/engine/graphics/shaders/support/TestGraphs.h"
#include "tests/engine/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace Corvane;
using namespace Corvane::Graphics;
using namespace Corvane::Graphics::Shaders;
using Corvane::Testing::ErrorOf;
using Shaders::Testing::SpriteInputs;

// The generator lives for one call only, so numbering and collected resources start afresh with
// each graph.
ptr<Hlsl11Source> Generate(const Expression& graph, int32_t shaderType)
{
    Hlsl11Generator generator;
    return Hlsl11Source::FromSource(generator.Generate(graph, shaderType));
}

std::string Text(const Expression& graph, int32_t shaderType)
{
    return FileToString(Generate(graph, shaderType)->GetText());
}

// Places a uniform at a byte offset of the test's choosing, without the group's own layout rules.
// A count above 1 makes it an array.
Expression ReadUniform(const ptr<UniformGroup>& group, DataType type, int32_t offset, int32_t count = 1)
{
    return Expression(ptr<Node>(new ReadUniformNode(new UniformNode(group, type, offset, count))));
}

const Interpolant Color(DataType::Float4, 0);

TEST(Hlsl11Generator, PlainSpriteShaders)
{
    SpriteInputs in;
    std::vector<Shaders::Testing::ShaderPair> pairs = Shaders::Testing::SpriteShaderPairs(in);
    ptr<Hlsl11Source> vertex = Generate(pairs[0].vertex, 0);
    EXPECT_EQ(vertex->GetEntry(), "VS");
    EXPECT_EQ(vertex->GetProfile(), "vs_4_0");
    // Both masks hold one bit for each slot: group 0 gives 1 << 0 = 1, and a shader without
    // samplers gives 0.
    EXPECT_EQ(vertex->GetUniformBufferMask(), 1);
    EXPECT_EQ(vertex->GetSamplerMask(), 0);
    // The semantics step in their first letter with the slot: A for 0, B for 1, C for 2. The pixel
    // shader's struct V must repeat those of v0 and v1, as Direct3D links the stages by semantic.
    // vTP comes last, so the pixel struct can leave it out and still match the start of this one.
    // The body maps pixels to clip space: with a width of 800, x = 400 gives 400 * 2 / 800 - 1 =
    // 0, and y is subtracted from 1 so that it points up. Numbers such as _4 and _13 print no
    // line.
    EXPECT_EQ(FileToString(vertex->GetText()), "struct A\n{\n"
                                               "\tfloat4 a0 : AAAAAAAA;\n"
                                               "\tfloat4 a1 : BAAAAAAA;\n"
                                               "\tfloat4 a2 : CAAAAAAA;\n"
                                               "};\n"
                                               "struct V\n{\n"
                                               "\tfloat4 v0 : AAAAAAAA;\n"
                                               "\tfloat4 v1 : BAAAAAAA;\n"
                                               "\tfloat4 vTP : SV_Position;\n"
                                               "};\n"
                                               "cbuffer CB0 : register(b0)\n{\n"
                                               "\tfloat u0_0 : packoffset(c0);\n"
                                               "\tfloat u0_4 : packoffset(c0.y);\n"
                                               "};\n"
                                               "V VS(A a)\n{\n"
                                               "\tV v;\n"
                                               "\tfloat4 _0 = a.a0;\n"
                                               "\tfloat _1 = _0.x;\n"
                                               "\tfloat _2 = 2.0000000000f;\n"
                                               "\tfloat _3 = _1 * _2;\n"
                                               "\tfloat _5 = u0_0;\n"
                                               "\tfloat _6 = _3 / _5;\n"
                                               "\tfloat _7 = 1.0000000000f;\n"
                                               "\tfloat _8 = _6 - _7;\n"
                                               "\tfloat _9 = 1.0000000000f;\n"
                                               "\tfloat _10 = _0.y;\n"
                                               "\tfloat _11 = 2.0000000000f;\n"
                                               "\tfloat _12 = _10 * _11;\n"
                                               "\tfloat _14 = u0_4;\n"
                                               "\tfloat _15 = _12 / _14;\n"
                                               "\tfloat _16 = _9 - _15;\n"
                                               "\tfloat _17 = 0.0000000000f;\n"
                                               "\tfloat _18 = 1.0000000000f;\n"
                                               "\tfloat4 _19 = float4(_8, _16, _17, _18);\n"
                                               "\tv.vTP = _19;\n"
                                               "\tfloat4 _21 = a.a1;\n"
                                               "\tv.v0 = _21;\n"
                                               "\tfloat4 _24 = a.a2;\n"
                                               "\tv.v1 = _24;\n"
                                               "\treturn v;\n}\n");
    ptr<Hlsl11Source> pixel = Generate(pairs[0].pixel, 1);
    EXPECT_EQ(pixel->GetEntry(), "PS");
    EXPECT_EQ(pixel->GetProfile(), "ps_4_0");
    EXPECT_EQ(pixel->GetUniformBufferMask(), 0);
    EXPECT_EQ(pixel->GetSamplerMask(), 1);
    // The texture and its sampler state take the same slot number, t0 and s0, so the one sampler
    // mask covers both.
    EXPECT_EQ(FileToString(pixel->GetText()), "struct V\n{\n"
                                              "\tfloat4 v0 : AAAAAAAA;\n"
                                              "\tfloat4 v1 : BAAAAAAA;\n"
                                              "};\n"
                                              "struct R\n{\n"
                                              "\tfloat4 r0 : SV_Target0;\n"
                                              "};\n"
                                              "Texture2D<float4> t0 : register(t0);\n"
                                              "SamplerState s0 : register(s0);\n"
                                              "R PS(V v)\n{\n"
                                              "\tR r;\n"
                                              "\tfloat4 _1 = v.v0;\n"
                                              "\tfloat2 _2 = _1.xy;\n"
                                              "\tfloat4 _3 = t0.Sample(s0, _2);\n"
                                              "\tfloat4 _4 = v.v1;\n"
                                              "\tfloat4 _5 = _3 * _4;\n"
                                              "\tr.r0 = _5;\n"
                                              "\treturn r;\n}\n");
}

TEST(Hlsl11Generator, ConstantBufferPlacement)
{
    // A byte offset becomes register offset / 16 and component (offset % 16) / 4: 12 gives c0.w,
    // 16 gives c1 and 24 gives c1.z. The unused bytes 0 to 11 and 20 to 23 need no filler members,
    // because packoffset places each value by itself.
    ptr<UniformGroup> group(new UniformGroup(1));
    Expression graph = Fragment(Float4(ReadUniform(group, DataType::Float, 12), ReadUniform(group, DataType::Float, 16),
                                       ReadUniform(group, DataType::Float2, 24).Swizzle("x"), 1.0f));
    std::string text = Text(graph, 1);
    EXPECT_NE(text.find("cbuffer CB1 : register(b1)\n{\n"
                        "\tfloat u1_12 : packoffset(c0.w);\n"
                        "\tfloat u1_16 : packoffset(c1);\n"
                        "\tfloat2 u1_24 : packoffset(c1.z);\n"
                        "};\n"),
              std::string::npos)
        << text;
    // The group sits in slot 1, so the mask is 1 << 1 = 2.
    EXPECT_EQ(Generate(graph, 1)->GetUniformBufferMask(), 2);

    // Widens a scalar to the Float4 that Fragment takes. The Float4 case below needs no such help.
    auto spread = [](const Expression& x) { return Float4(x, x, x, x); };
    // Three layouts a cbuffer can't express. A Float4 at 8 would run to byte 24, across the
    // register boundary at 16. Offset 6 lies between components. The elements of a Float2 array
    // are 8 bytes each, but HLSL starts each array element on a new 16-byte register.
    const std::pair<Expression, const char*> Refused[] = {
        {ReadUniform(group, DataType::Float4, 8), "Variable should not intersect a register boundary"},
        {spread(ReadUniform(group, DataType::Float, 6)), "Wrong variable offset: should be on 4-byte boundary"},
        {spread(ReadUniform(group, DataType::Float2, 0, 3).Swizzle("x")),
         "Size of element of array should be multiply of vec4 size"},
    };
    for (const auto& entry : Refused)
        EXPECT_EQ(ErrorOf([&] { Text(Fragment(entry.first), 1); }), entry.second);
}

TEST(Hlsl11Generator, SamplersInSlotOrderAndTheirMask)
{
    SpriteInputs in;
    Expression uv = Color.Read().Swizzle("xy");
    // Slot 3 is sampled before slot 0, yet the declarations are expected in rising slot order. The
    // mask is (1 << 3) | (1 << 0) = 9.
    Expression graph =
        Fragment(Sample(in.Sampler(3, DataType::Float4), uv) + Sample(in.Sampler(0, DataType::Float4), uv));
    ptr<Hlsl11Source> source = Generate(graph, 1);
    EXPECT_EQ(source->GetSamplerMask(), 9);
    std::string text = FileToString(source->GetText());
    EXPECT_NE(text.find("Texture2D<float4> t0 : register(t0);\nSamplerState s0 : register(s0);\n"
                        "Texture2D<float4> t3 : register(t3);\nSamplerState s3 : register(s3);\n"),
              std::string::npos)
        << text;

    // The same node serves as coordinates and as each optional argument, so all of them print as
    // _2. The rows therefore fix which method is chosen and how many arguments it gets.
    ptr<ValueNode> c = uv.GetValue();
    ptr<SamplerNode> sampler = in.Sampler(2, DataType::Float3);
    // After the sampler and the coordinates, the constructor takes an argument that goes with
    // plain sampling or with a bias, then lod, bias and the two gradients. Lod selects
    // SampleLevel, bias SampleBias and a gradient pair SampleGrad; with none of them it stays
    // Sample.
    const std::pair<ptr<SampleNode>, const char*> Calls[] = {
        {new SampleNode(sampler, c, c, nullptr, nullptr, nullptr, nullptr), "t2.Sample(s2, _2, _2)"},
        {new SampleNode(sampler, c, nullptr, c, nullptr, nullptr, nullptr), "t2.SampleLevel(s2, _2, _2)"},
        {new SampleNode(sampler, c, c, nullptr, c, nullptr, nullptr), "t2.SampleBias(s2, _2, _2, _2)"},
        {new SampleNode(sampler, c, nullptr, nullptr, nullptr, c, c), "t2.SampleGrad(s2, _2, _2, _2)"},
    };
    for (const auto& [sample, call] : Calls)
    {
        // The sampler yields a Float3, so 1.0 is added as the fourth component before Fragment
        // takes it.
        std::string written = Text(Fragment(Float4(Expression(ptr<Node>(sample)), 1.0f)), 1);
        EXPECT_NE(written.find(std::string("\tfloat3 _3 = ") + call + ";\n"), std::string::npos) << written;
    }
}

TEST(Hlsl11Generator, InstanceIndexScreenToTextureAndEmptyOutputs)
{
    SpriteInputs in;
    // The operation takes no operands. Its use is what adds the sI parameter with SV_InstanceID to
    // the entry function's signature.
    Expression instance(ptr<Node>(new OperationNode(OperationCode::InstanceIndex, DataType::Uint)));
    Expression st = ScreenToTexture(in.P.Swizzle("xy"));
    Expression vertex = SetPosition(Float4(st.Swizzle("x"), st.Swizzle("y"), 0.0f, 1.0f));
    // Two position writes in one sequence must still declare vTP only once. Negate is there to
    // turn the Uint index into a Float that can be added to P.
    std::string text =
        Text(Sequence(vertex, SetPosition(in.P + Expression(ptr<Node>(new OperationNode(
                                                     OperationCode::Negate, DataType::Float, instance.GetValue()))))),
             0);
    EXPECT_NE(text.find("V VS(A a, uint sI : SV_InstanceID)\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" = sI;\n"), std::string::npos) << text;
    // Here y is scaled by -0.5, because texture rows run downwards in Direct3D: clip y = 1 gives 0
    // and y = -1 gives 1.
    EXPECT_NE(text.find(" = _1 * float2(0.5f, -0.5f) + float2(0.5f, 0.5f);\n"), std::string::npos) << text;
    EXPECT_NE(text.find("struct V\n{\n\tfloat4 vTP : SV_Position;\n};\n"), std::string::npos) << text;

    // With no fragment the result struct is empty, but it is still declared and returned, so the
    // entry function keeps its shape. The repeated read produces a single line, _0.
    Expression noOutput = Sequence(Color.Read(), Color.Read());
    EXPECT_EQ(Text(noOutput, 1), "struct V\n{\n\tfloat4 v0 : AAAAAAAA;\n};\nstruct R\n{\n};\n"
                                 "R PS(V v)\n{\n\tR r;\n\tfloat4 _0 = v.v0;\n\treturn r;\n}\n");
    EXPECT_EQ(ErrorOf([&] { Text(Color.Read(), 2); }), "Unknown shader type");
}
} // namespace
