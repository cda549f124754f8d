/*
 * Generates GLSL for the shadings of the shader set and has the external glslangValidator compile
 * and link each pixel shader with its vertex shader. The sources are first collected in two maps
 * while the set is built, then written out pair by pair to a temporary directory. The test is
 * skipped where the validator is not installed.
 */
#include "DrawEngine/ShaderSet.h"

#include "engine/base/StringConversions.h"
#include "engine/graphics/gl/GlslSource.h"
#include "engine/graphics/shaders/GlslGenerator.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace Vermora::Graphics
{
namespace
{
using namespace Corvane::Graphics;
using namespace Corvane::Graphics::Shaders;

constexpr const char* Validator = "/usr/bin/glslangValidator";

// The vertex shading each pixel shading is drawn with.
VertexShading PartnerOf(PixelShading shading)
{
    // The outputs of the vertex stage have to match the inputs of the pixel stage, or the pair
    // doesn't link.
    if (shading == PixelShading::Lit)
        return VertexShading::Lit;
    if (shading == PixelShading::Lens)
        return VertexShading::Lens;
    return VertexShading::Plain;
}

TEST(ShaderSet, EveryShadingPairCompilesAndLinksAsGlsl)
{
    if (!std::filesystem::exists(Validator))
        GTEST_SKIP() << "glslangValidator is not installed";
    std::string pattern = (std::filesystem::temp_directory_path() / "vermora-shaders-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so the path is taken from it only
    // afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    std::filesystem::path directory = pattern;

    GlslGenerator generator(GlslGenerator::Glsl330, true);
    auto text = [&](const Expression& graph, int32_t type) {
        return Corvane::FileToString(GlslSource::FromSource(generator.Generate(graph, type))->GetCode());
    };
    std::map<VertexShading, std::string> vertex;
    std::map<PixelShading, std::string> pixel;
    ShaderSet set;
    set.Build([&](VertexShading s, const Expression& e) { vertex[s] = text(e, ShaderGenerator::VertexShader); },
              [&](PixelShading s, const Expression& e) { pixel[s] = text(e, ShaderGenerator::PixelShader); });
    ASSERT_EQ(vertex.size(), 3u);
    ASSERT_EQ(pixel.size(), 10u);

    for (const auto& [shading, source] : pixel)
    {
        SCOPED_TRACE(int(shading));
        std::filesystem::path vert = directory / ("p" + std::to_string(int(shading)) + ".vert");
        std::filesystem::path frag = directory / ("p" + std::to_string(int(shading)) + ".frag");
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the validator opens it.
        std::ofstream(vert) << vertex[PartnerOf(shading)];
        std::ofstream(frag) << source;
        // -l links the two stages together; 2>&1 puts error messages into the output that is
        // captured.
        std::string command = std::string(Validator) + " -l -q " + vert.string() + " " + frag.string() + " 2>&1";
        FILE* run = popen(command.c_str(), "r");
        ASSERT_NE(run, nullptr);
        std::string output;
        char buffer[4096];
        // Reads until the validator closes its end, so it can't block on a full pipe before pclose
        // collects its exit status.
        while (size_t count = fread(buffer, 1, sizeof(buffer), run))
            output.append(buffer, count);
        EXPECT_EQ(pclose(run), 0) << output << "\n" << vertex[PartnerOf(shading)] << "\n" << source;
    }
    std::filesystem::remove_all(directory);
}
} // namespace
} // namespace Vermora::Graphics
