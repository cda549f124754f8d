/*
 * Runs generated GLSL and HLSL through the glslangValidator program, so the shaders are judged by
 * a real front end instead of by expected text. Each test takes vertex and pixel graphs from the
 * shared lists, generates the source, writes it to the fixture's folder and expects exit status 0
 * from the tool. For uniform blocks it also reads the tool's reflection output, to compare the
 * real std140 offsets with those in the member names.
 */
#include "engine/base/StringConversions.h"
#include "engine/graphics/dx11/Hlsl11Source.h"
#include "engine/graphics/gl/GlslSource.h"
#include "engine/graphics/shaders/GlslGenerator.h"
#include "engine/graphics/shaders/Hlsl11Generator.h"
#include "tests/engine/graphics/shaders/support/Glslang.h"
#include "tests/engine/graphics/shaders/support/TestGraphs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace
{
using namespace Corvane;
using namespace Corvane::Graphics;
using namespace Corvane::Graphics::Shaders;
using namespace Corvane::Graphics::Shaders::Testing;

class GlslangValidation : public ::testing::Test
{
protected:
    // Skipping in SetUp keeps the test body from running, so a machine without the tool reports
    // skipped tests and not failures.
    void SetUp() override
    {
        if (!std::filesystem::exists(GlslangValidator))
            GTEST_SKIP() << "glslangValidator is not installed";
    }

    std::string Write(const std::string& name, const std::string& text) const { return folder.Write(name, text); }

    // Sprite pairs come first and coverage pairs after them. The loop keeps the returned list
    // alive while its elements are moved out.
    std::vector<ShaderPair> AllPairs() const
    {
        std::vector<ShaderPair> pairs = SpriteShaderPairs(inputs);
        for (ShaderPair& pair : CoverageShaderPairs(inputs))
            pairs.push_back(std::move(pair));
        return pairs;
    }

    // GoogleTest builds a new fixture for each test, so the inputs and the folder are not shared
    // between tests.
    SpriteInputs inputs;
    ShaderFolder folder;
};

// Callers pass the same generator for both stages and for many graphs in a row, so generating must
// not leave anything behind that changes the next result.
std::string Glsl(ShaderGenerator& generator, const Expression& graph, int32_t type)
{
    return FileToString(GlslSource::FromSource(generator.Generate(graph, type))->GetCode());
}

TEST_F(GlslangValidation, EveryGlslPairCompilesAndLinks)
{
    for (bool uniformBuffers : {true, false})
    {
        GlslGenerator generator(GlslGenerator::Glsl330, uniformBuffers);
        for (const ShaderPair& pair : AllPairs())
        {
            SCOPED_TRACE(pair.name + (uniformBuffers ? " with uniform buffers" : " with plain uniforms"));
            std::string vertex = Glsl(generator, pair.vertex, ShaderGenerator::VertexShader);
            std::string pixel = Glsl(generator, pair.pixel, ShaderGenerator::PixelShader);
            // The suffix keeps the files of the two passes apart. The .vert and .frag endings
            // matter too: the tool takes the shader stage from them.
            std::string base = pair.name + (uniformBuffers ? "_ub" : "_plain");
            std::string files = Write(base + ".vert", vertex) + " " + Write(base + ".frag", pixel);
            // -l links the two stages, which catches outputs and inputs that don't match; -q
            // prints the reflection data. The long option also lists block members the shader
            // doesn't use, which could otherwise be missing from the offset comparison.
            GlslangRun linked = RunGlslang("-l -q --reflect-all-block-variables " + files);
            EXPECT_EQ(linked.status, 0) << linked.output << "\n" << vertex << "\n" << pixel;
            // Offsets can be compared only when blocks were generated and the link succeeded, as a
            // failed run has no usable reflection output.
            if (uniformBuffers && linked.status == 0)
                ExpectBlockOffsetsAsNamed(linked.output, DeclaredBlockMembers(vertex + pixel));
        }
    }
}

TEST_F(GlslangValidation, TheLegacyFormCompilesAndLinks)
{
    // Only the sprite pairs are tried in the legacy form, and with plain uniforms, since that form
    // of GLSL has no uniform blocks.
    GlslGenerator generator(GlslGenerator::Legacy, false);
    for (const ShaderPair& pair : SpriteShaderPairs(inputs))
    {
        SCOPED_TRACE(pair.name);
        std::string vertex = Glsl(generator, pair.vertex, ShaderGenerator::VertexShader);
        std::string pixel = Glsl(generator, pair.pixel, ShaderGenerator::PixelShader);
        std::string files = Write(pair.name + ".vert", vertex) + " " + Write(pair.name + ".frag", pixel);
        GlslangRun linked = RunGlslang("-l " + files);
        EXPECT_EQ(linked.status, 0) << linked.output << "\n" << vertex << "\n" << pixel;
    }
}

TEST_F(GlslangValidation, EveryHlslShaderParses)
{
    Hlsl11Generator generator;
    for (const ShaderPair& pair : AllPairs())
    {
        SCOPED_TRACE(pair.name);
        for (int32_t type : {ShaderGenerator::VertexShader, ShaderGenerator::PixelShader})
        {
            ptr<Hlsl11Source> source =
                Hlsl11Source::FromSource(generator.Generate(type == 0 ? pair.vertex : pair.pixel, type));
            std::string text = FileToString(source->GetText());
            std::string base = pair.name + (type == 0 ? "_vs" : "_ps");
            std::string file = Write(base + ".hlsl", text);
            // -D reads the input as HLSL and -V produces SPIR-V. An .hlsl ending doesn't tell the
            // stage, so -S names it, and -e gives the entry function. -o sends the binary to the
            // fixture's folder instead of the working directory.
            GlslangRun parsed = RunGlslang(std::string("-D -V -S ") + (type == 0 ? "vert" : "frag") + " -e " +
                                           source->GetEntry() + " -o " + folder.In(base + ".spv") + " " + file);
            EXPECT_EQ(parsed.status, 0) << parsed.output << "\n" << text;
        }
    }
}

TEST_F(GlslangValidation, Std140OffsetsMatchTheGroupLayoutWithGaps)
{
    GlslGenerator generator(GlslGenerator::Glsl330, true);
    Expression gapped = CoverageShaderPairs(inputs)[3].vertex;
    std::string vertex = Glsl(generator, gapped, ShaderGenerator::VertexShader);
    std::string pixel = Glsl(generator, CoverageShaderPairs(inputs)[3].pixel, ShaderGenerator::PixelShader);
    GlslangRun linked = RunGlslang("-l -q --reflect-all-block-variables " + Write("gapped.vert", vertex) + " " +
                                   Write("gapped.frag", pixel));
    // An assertion, because the offset comparison below needs the output of a successful link.
    ASSERT_EQ(linked.status, 0) << linked.output << "\n" << vertex;
    // Both stages are searched together; a member declared in each of them counts once, as this is
    // a set.
    std::set<std::string> members = DeclaredBlockMembers(vertex + pixel);
    EXPECT_EQ(members.size(), 3u) << vertex;
    ExpectBlockOffsetsAsNamed(linked.output, members);
    // uv1_12 is the value of group 1 at byte 12, so its name must turn up in the reflection output
    // for its offset to be compared at all.
    EXPECT_NE(linked.output.find("uv1_12"), std::string::npos) << linked.output;
}
} // namespace
