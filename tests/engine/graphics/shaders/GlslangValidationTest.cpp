#include "engine/base/StringConversions.h"
#include "engine/graphics/dx11/Hlsl11Source.h"
#include "engine/graphics/gl/GlslSource.h"
#include "engine/graphics/shaders/GlslGenerator.h"
#include "engine/graphics/shaders/Hlsl11Generator.h"
#include "tests/engine/graphics/shaders/support/TestGraphs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
using namespace Corvane;
using namespace Corvane::Graphics;
using namespace Corvane::Graphics::Shaders;
using namespace Corvane::Graphics::Shaders::Testing;

constexpr const char* Validator = "/usr/bin/glslangValidator";

struct ValidatorRun
{
    int status;
    std::string output;
};

// Runs the validator with the arguments (all our own paths and fixed options) and keeps its output.
ValidatorRun Validate(const std::string& arguments)
{
    std::string command = std::string(Validator) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {-1, "can't run " + command};
    std::string output;
    char buffer[4096];
    while (size_t count = fread(buffer, 1, sizeof(buffer), pipe))
        output.append(buffer, count);
    int status = pclose(pipe);
    return {status, output};
}

class GlslangValidation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(Validator))
            GTEST_SKIP() << "glslangValidator is not installed";
        std::string pattern = (std::filesystem::temp_directory_path() / "shader-validation-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory = pattern;
    }
    void TearDown() override
    {
        if (!directory.empty())
            std::filesystem::remove_all(directory);
    }

    std::string Write(const std::string& name, const std::string& text) const
    {
        std::filesystem::path path = directory / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    static std::string FileName(std::string name)
    {
        for (char& c : name)
        {
            if (c == ' ')
                c = '_';
        }
        return name;
    }

    std::vector<ShaderPair> AllPairs() const
    {
        std::vector<ShaderPair> pairs = SpriteShaderPairs(inputs);
        for (ShaderPair& pair : CoverageShaderPairs(inputs))
            pairs.push_back(std::move(pair));
        return pairs;
    }

    SpriteInputs inputs;
    std::filesystem::path directory;
};

std::string Glsl(ShaderGenerator& generator, const Expression& graph, int32_t type)
{
    return FileToString(GlslSource::FromSource(generator.Generate(graph, type))->GetCode());
}

// Every uniform a reflection lists ("uv1_12: offset 12, ...") against the offset its name carries (prefix, group,
// "_", offset): the offsets the bindings assume.
void ExpectBlockOffsetsAsNamed(const std::string& reflection, int expectedMembers)
{
    std::istringstream lines(reflection);
    int found = 0;
    for (std::string line; std::getline(lines, line);)
    {
        if (line.rfind("uv", 0) != 0 && line.rfind("up", 0) != 0)
            continue;
        size_t underscore = line.find('_');
        size_t colon = line.find(": offset ");
        if (underscore == std::string::npos || colon == std::string::npos || colon < underscore)
            continue;
        std::string named = line.substr(underscore + 1, colon - underscore - 1);
        size_t number = colon + 9;
        std::string reported = line.substr(number, line.find(',', number) - number);
        EXPECT_EQ(named, reported) << line;
        ++found;
    }
    EXPECT_GE(found, expectedMembers) << reflection;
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
            std::string base = FileName(pair.name) + (uniformBuffers ? "_ub" : "_plain");
            std::string files = Write(base + ".vert", vertex) + " " + Write(base + ".frag", pixel);
            ValidatorRun linked = Validate("-l -q " + files);
            EXPECT_EQ(linked.status, 0) << linked.output << "\n" << vertex << "\n" << pixel;
            if (uniformBuffers && linked.status == 0)
                ExpectBlockOffsetsAsNamed(linked.output, 0);
        }
    }
}

TEST_F(GlslangValidation, TheLegacyFormCompilesAndLinks)
{
    GlslGenerator generator(GlslGenerator::Legacy, false);
    for (const ShaderPair& pair : SpriteShaderPairs(inputs))
    {
        SCOPED_TRACE(pair.name);
        std::string vertex = Glsl(generator, pair.vertex, ShaderGenerator::VertexShader);
        std::string pixel = Glsl(generator, pair.pixel, ShaderGenerator::PixelShader);
        std::string files =
            Write(FileName(pair.name) + ".vert", vertex) + " " + Write(FileName(pair.name) + ".frag", pixel);
        ValidatorRun linked = Validate("-l " + files);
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
            std::string base = FileName(pair.name) + (type == 0 ? "_vs" : "_ps");
            std::string file = Write(base + ".hlsl", text);
            ValidatorRun parsed =
                Validate(std::string("-D -V -S ") + (type == 0 ? "vert" : "frag") + " -e " + source->GetEntry() +
                         " -o " + (directory / (base + ".spv")).string() + " " + file);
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
    ValidatorRun linked = Validate("-l -q " + Write("gapped.vert", vertex) + " " + Write("gapped.frag", pixel));
    ASSERT_EQ(linked.status, 0) << linked.output << "\n" << vertex;
    ExpectBlockOffsetsAsNamed(linked.output, 3);
    EXPECT_NE(linked.output.find("uv1_12"), std::string::npos) << linked.output;
}
} // namespace
