/*
 * Turns small expression graphs into GLSL and compares the text, the binding lists and the error
 * messages with literals. A graph goes through Generate to a GlslSource, from which a test reads
 * the bindings directly or takes the code by way of Text. Shader type 0 is the vertex stage and 1
 * the pixel stage; version 0 gives "#version 330" text and version 1 the legacy form. Nothing here
 * compiles the GLSL, so a case only has to produce text, not a usable shader.
 */
#include "engine/graphics/shaders/GlslGenerator.h"

#include "engine/base/StringConversions.h"
#include "engine/graphics/gl/GlslSource.h"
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

// A new generator is built for each call, so no test depends on what an earlier graph left behind.
// The defaults, version 0 with uniform blocks, are what the shorter calls below rely on.
ptr<GlslSource> Generate(const Expression& graph, int32_t shaderType, int32_t version = 0, bool uniformBuffers = true)
{
    GlslGenerator generator(version, uniformBuffers);
    return GlslSource::FromSource(generator.Generate(graph, shaderType));
}

// Errors raised while generating pass straight through, which is why the failure cases wrap this
// call in ErrorOf.
std::string Text(const Expression& graph, int32_t shaderType, int32_t version = 0, bool uniformBuffers = true)
{
    return FileToString(Generate(graph, shaderType, version, uniformBuffers)->GetCode());
}

// The uniform node is built by hand instead of through the group's AddUniform, so a test can pick
// the byte offset itself and create gaps or misaligned values that the group would not hand out.
Expression ReadUniform(const ptr<UniformGroup>& group, DataType type, int32_t offset)
{
    return Expression(ptr<Node>(new ReadUniformNode(new UniformNode(group, type, offset, 1))));
}

// Repeats one scalar in all four components, giving the shortest vertex graph in which a uniform
// read reaches an output.
Expression Position(const Expression& value)
{
    return SetPosition(Float4(value, value, value, value));
}

// Slot 0 makes this v0 in the generated text. Tests that need a second interpolant take slot 1, so
// the two don't collide.
const Interpolant Color(DataType::Float4, 0);

TEST(GlslGenerator, PlainSpritePixelShaderAndBindings)
{
    SpriteInputs in;
    ptr<GlslSource> source = Generate(Shaders::Testing::SpriteShaderPairs(in)[0].pixel, 1);
    // The full text is compared, so the order of declarations (inputs, output, sampler, main) is
    // fixed as well as the body. Temporaries start at _1 because a node can use up a number
    // without printing a line, so a change in how nodes are numbered breaks this literal even if
    // the shader means the same.
    EXPECT_EQ(FileToString(source->GetCode()), "#version 330\n"
                                               "in vec4 v0;\n"
                                               "in vec4 v1;\n"
                                               "out vec4 r0;\n"
                                               "uniform sampler2D sp0;\n"
                                               "void main()\n{\n"
                                               "\tvec4 _1 = v0;\n"
                                               "\tvec2 _2 = _1.xy;\n"
                                               "\tvec4 _3 = texture(sp0, _2);\n"
                                               "\tvec4 _4 = v1;\n"
                                               "\tvec4 _5 = _3 * _4;\n"
                                               "\tr0 = _5;\n"
                                               "}\n");
    // Each binding pairs a name from the text with its slot. This pixel shader reads only
    // interpolants and a sampler, so the uniform, block and attribute lists must stay empty.
    const GlShaderBindings& bindings = *source->GetBindings();
    EXPECT_EQ(bindings.samplers, (std::vector<GlShaderBindings::Binding>{{"sp0", 0}}));
    EXPECT_EQ(bindings.targets, (std::vector<GlShaderBindings::Binding>{{"r0", 0}}));
    EXPECT_TRUE(bindings.uniforms.empty());
    EXPECT_TRUE(bindings.uniformBlocks.empty());
    EXPECT_TRUE(bindings.attributes.empty());

    // The vertex stage fills the lists that the pixel stage left empty. The block name joins the
    // stage letter and the group's slot: UBv0 here, UBp0 for a pixel shader.
    ptr<GlslSource> lit = Generate(Shaders::Testing::SpriteShaderPairs(in)[1].vertex, 0);
    EXPECT_EQ(lit->GetBindings()->attributes,
              (std::vector<GlShaderBindings::Binding>{{"a0", 0}, {"a1", 1}, {"a2", 2}}));
    EXPECT_EQ(lit->GetBindings()->uniformBlocks, (std::vector<GlShaderBindings::Binding>{{"UBv0", 0}}));
}

TEST(GlslGenerator, UniformBlocksFillGapsOneFloatAtATime)
{
    ptr<UniformGroup> group(new UniformGroup(0));
    // Floats at 0 and 4 touch, so no filler member may appear between them.
    std::string packed =
        Text(Position(ReadUniform(group, DataType::Float, 0) + ReadUniform(group, DataType::Float, 4)), 0);
    EXPECT_NE(packed.find("layout(std140) uniform UBv0\n{\n\tfloat uv0_0;\n\tfloat uv0_4;\n};\n"), std::string::npos)
        << packed;

    // The first value read lies at byte 8, so two filler floats must cover bytes 0 and 4. A float
    // has 4-byte alignment in std140, so such filler fits any gap that is a multiple of 4 without
    // moving what follows.
    std::string gap = Text(Position(ReadUniform(group, DataType::Float, 8)), 0);
    EXPECT_NE(gap.find("layout(std140) uniform UBv0\n{\n\tfloat dump0_0_1;\n\tfloat dump0_4_1;\n\tfloat uv0_8;\n};\n"),
              std::string::npos)
        << gap;

    // After the float at 0, fillers at 4, 8 and 12 bring the block to 16, which is also the
    // 16-byte alignment std140 asks of a vec3. The vector therefore lands on its group offset
    // without further padding.
    ptr<UniformGroup> params(new UniformGroup(1));
    std::string vector = Text(
        Position(ReadUniform(params, DataType::Float, 0) + ReadUniform(params, DataType::Float3, 16).Swizzle("x")), 0);
    EXPECT_NE(vector.find("layout(std140) uniform UBv1\n{\n\tfloat uv1_0;\n\tfloat dump1_4_1;\n\tfloat dump1_8_1;\n"
                          "\tfloat dump1_12_1;\n\tvec3 uv1_16;\n};\n"),
              std::string::npos)
        << vector;

    // std140 would move a vec2 at 4 to 8, so the block could not match the group's data.
    Expression misplaced = Position(ReadUniform(params, DataType::Float2, 4).Swizzle("x"));
    EXPECT_EQ(ErrorOf([&] { Text(misplaced, 0); }), "Variable can't be placed at its offset in std140 block");
    // 6 is not a multiple of 4, so no number of filler floats could reach it.
    EXPECT_EQ(ErrorOf([&] { Text(Position(ReadUniform(params, DataType::Float, 6)), 0); }),
              "Wrong variable offset: should be on 4-byte boundary");
    // The graph refused above is accepted once blocks are off, because a plain uniform is set by
    // name and has no place in a block. Its offset survives only as part of the name uv1_4.
    EXPECT_NE(Text(misplaced, 0, 0, false).find("uniform vec2 uv1_4;\n"), std::string::npos);
}

TEST(GlslGenerator, PlainUniformsAreListedForTheBackend)
{
    ptr<UniformGroup> group(new UniformGroup(0));
    ptr<UniformGroup> params(new UniformGroup(1));
    // The reads come in the order slot 1 offset 16, slot 0 offset 4, slot 0 offset 0. The expected
    // lists run by slot and then by offset, so they show sorting and not the order of use.
    Expression graph = Fragment(Float4(ReadUniform(params, DataType::Float, 16), ReadUniform(group, DataType::Float, 4),
                                       ReadUniform(group, DataType::Float, 0), 1.0f));
    ptr<GlslSource> plain = Generate(graph, 1, 0, false);
    std::string text = FileToString(plain->GetCode());
    EXPECT_NE(text.find("uniform float up0_0;\nuniform float up0_4;\nuniform float up1_16;\n"), std::string::npos)
        << text;
    // The last two numbers of an entry are the group's slot and the byte offset, 1 and 16 for
    // up1_16, which is what a backend needs to find the value in the group's data.
    EXPECT_EQ(plain->GetBindings()->uniforms,
              (std::vector<GlShaderBindings::Uniform>{{DataType::Float, 1, 0, 0, "up0_0"},
                                                      {DataType::Float, 1, 0, 4, "up0_4"},
                                                      {DataType::Float, 1, 1, 16, "up1_16"}}));
    EXPECT_TRUE(plain->GetBindings()->uniformBlocks.empty());
    // The same graph with blocks on moves everything to the other list: one block for each group,
    // bound to the group's slot, and no single uniforms.
    ptr<GlslSource> blocks = Generate(graph, 1);
    EXPECT_TRUE(blocks->GetBindings()->uniforms.empty());
    EXPECT_EQ(blocks->GetBindings()->uniformBlocks, (std::vector<GlShaderBindings::Binding>{{"UBp0", 0}, {"UBp1", 1}}));
}

TEST(GlslGenerator, LegacyForm)
{
    SpriteInputs in;
    std::vector<Shaders::Testing::ShaderPair> pairs = Shaders::Testing::SpriteShaderPairs(in);
    std::string vertex = Text(pairs[0].vertex, 0, 1, false);
    // Calling rfind with position 0 can match only at the start of the string, so this is a prefix
    // test: the precision lines must come before any declaration.
    EXPECT_EQ(vertex.rfind("#ifdef GL_ES\nprecision highp float;\n#endif\nattribute vec4 a0;\n", 0), 0u) << vertex;
    EXPECT_NE(vertex.find("varying vec4 v1;\n"), std::string::npos) << vertex;
    std::string pixel = Text(pairs[0].pixel, 1, 1, false);
    EXPECT_NE(pixel.find("\tvec4 _3 = texture2D(sp0, _2);\n"), std::string::npos) << pixel;
    EXPECT_NE(pixel.find("gl_FragColor = _5;\n"), std::string::npos) << pixel;
    // The legacy form writes to the built-in gl_FragColor, so there is no declared output and no
    // target to bind by name.
    EXPECT_EQ(pixel.find("out vec4"), std::string::npos) << pixel;
    EXPECT_TRUE(Generate(pairs[0].pixel, 1, 1, false)->GetBindings()->targets.empty());

    // A second fragment node for target 1 makes the legacy form use gl_FragData for both targets,
    // including target 0, which on its own would be gl_FragColor. Both lines use _0, so the two
    // reads of Color share one temporary.
    Expression second(ptr<Node>(new FragmentNode(1, Color.Read().GetValue())));
    std::string two = Text(Sequence(Fragment(Color.Read()), second), 1, 1, false);
    EXPECT_NE(two.find("gl_FragData[0] = _0;\ngl_FragData[1] = _0;\n"), std::string::npos) << two;

    // Length turns the two-component read into a Float that can be added to the colour, which
    // keeps the interpolant in use. The legacy form declares the Uint2 as the signed ivec2, while
    // GLSL 330 keeps uvec2 and needs "flat", since integer fragment inputs can't be interpolated.
    Interpolant count(DataType::Uint2, 1);
    std::string unsignedRead =
        Text(Fragment(Color.Read() + Expression(ptr<Node>(new OperationNode(OperationCode::Length, DataType::Float,
                                                                            count.Read().GetValue())))),
             1, 1, false);
    EXPECT_NE(unsignedRead.find("varying ivec2 v1;\n"), std::string::npos) << unsignedRead;
    std::string flat =
        Text(Fragment(Color.Read() + Expression(ptr<Node>(new OperationNode(OperationCode::Length, DataType::Float,
                                                                            count.Read().GetValue())))),
             1);
    EXPECT_NE(flat.find("flat in uvec2 v1;\n"), std::string::npos) << flat;
    EXPECT_EQ(ErrorOf([&] { Text(Fragment(Color.Read()), 1, 2); }), "Unknown GLSL version");
}

TEST(GlslGenerator, TextureCallsAndOperations)
{
    SpriteInputs in;
    Expression uv = Color.Read().Swizzle("xy");
    // texture() returns a vec4 here whatever the sampler's value type, so a Float3 sampler needs
    // .xyz and a Float2 sampler .xy before the result fits its variable.
    std::string rgb = Text(Fragment(Float4(Sample(in.Sampler(1, DataType::Float3), uv), 1.0f)), 1);
    EXPECT_NE(rgb.find("\tvec3 _3 = texture(sp1, _2).xyz;\n"), std::string::npos) << rgb;
    auto spread = [](const Expression& xy) { return Float4(xy.Swizzle("x"), xy.Swizzle("y"), 0.0f, 1.0f); };
    std::string rg = Text(Fragment(spread(Sample(in.Sampler(1, DataType::Float2), uv))), 1);
    EXPECT_NE(rg.find("\tvec2 _3 = texture(sp1, _2).xy;\n"), std::string::npos) << rg;

    // One row of the sampler table. The declaration field holds either the expected line of GLSL
    // or the expected error message; the loop below decides which by whether generating fails.
    struct SamplerCase
    {
        DataType type;
        int32_t coordType;
        int32_t version;
        const char* declaration;
    };
    const SamplerCase Samplers[] = {
        {DataType::Uint4, SamplerNode::Coord2D, 0, "uniform usampler2D sp4;\n"},
        {DataType::Uint4, SamplerNode::Coord2D, 1, "uniform isampler2D sp4;\n"},
        {DataType::Int, SamplerNode::Coord3D, 0, "uniform isampler3D sp4;\n"},
        {DataType::Float, SamplerNode::CoordCube, 0, "uniform samplerCube sp4;\n"},
        {DataType::Float4x4, SamplerNode::Coord2D, 0, "Invalid sampler value type"},
        {DataType::Float4, 4, 0, "Invalid sampler coord type"},
    };
    for (const SamplerCase& entry : Samplers)
    {
        ptr<SamplerNode> sampler(new SamplerNode(4, entry.type, entry.coordType));
        Expression sample(
            ptr<Node>(new SampleNode(sampler, uv.GetValue(), nullptr, nullptr, nullptr, nullptr, nullptr)));
        // The sample stands beside the fragment instead of feeding it, so integer and
        // single-component samplers can be declared without converting their value to a colour.
        Expression graph = Sequence(sample, Fragment(Color.Read()));
        std::string error = ErrorOf([&] { Text(graph, 1, entry.version, false); });
        // An empty string means nothing was thrown. A row that should fail but doesn't is still
        // caught: its message is then searched for in the GLSL and not found.
        if (error.empty())
            EXPECT_NE(Text(graph, 1, entry.version, false).find(entry.declaration), std::string::npos)
                << entry.declaration;
        else
            EXPECT_EQ(error, entry.declaration);
    }

    Expression x = Color.Read().Swizzle("x");
    std::string text = Text(Fragment(Lerp(Color.Read(), Color.Read(), Saturate(x))), 1);
    EXPECT_NE(text.find("\tfloat _2 = clamp(_1, 0.0, 1.0);\n\tvec4 _3 = mix(_0, _0, _2);\n"), std::string::npos)
        << text;
    std::string screen = Text(Fragment(spread(ScreenToTexture(uv))), 1);
    // The mapping takes -1..1 to 0..1: -1 * 0.5 + 0.5 = 0 and 1 * 0.5 + 0.5 = 1. Both axes keep
    // their direction in GLSL, whereas the HLSL generator negates y.
    EXPECT_NE(screen.find(" = _1 * vec2(0.5, 0.5) + vec2(0.5, 0.5);\n"), std::string::npos) << screen;
}

TEST(GlslGenerator, StageAndShaderTypeChecks)
{
    // Reading an interpolant is a pixel-stage act and writing one a vertex-stage act, so each of
    // these two graphs uses Color on the wrong side.
    EXPECT_EQ(ErrorOf([&] { Text(SetPosition(Color.Read()), 0); }), "Only pixel shader may have transformed nodes");
    EXPECT_EQ(ErrorOf([&] { Text(Sequence(Fragment(Float4(1.0f, 1.0f, 1.0f, 1.0f)), Color.Write(Color.Read())), 1); }),
              "Only vertex shader may have interpolate nodes");
    // The bad type is found while the generator sets up the stage, so the message has an outer
    // part and a cause joined by BECAUSE.
    EXPECT_EQ(ErrorOf([&] { Text(Fragment(Color.Read()), 3); }),
              "Can't create GLSL generator instance BECAUSE Wrong shader type");
}
} // namespace
