#include "tools/shaders/ShadersArchive.h"

#include "DrawEngine/ShaderSet.h"
#include "engine/base/MemoryStream.h"
#include "engine/base/StringConversions.h"
#include "engine/graphics/ShaderSource.h"
#include "engine/graphics/shaders/Hlsl11Generator.h"
#include "tools/pack/BlobArchiveWriter.h"
#include "tools/pack/DataPacker.h"

#include <string>
#include <vector>

namespace Vermora::ShaderTool
{
using namespace Corvane::Graphics;
using Corvane::ptr;

ptr<Corvane::File> BuildShadersArchive(ShaderCompiler& compiler)
{
    Graphics::ShaderSet set;
    ptr<Shaders::Hlsl11Generator> generator(new Shaders::Hlsl11Generator());
    std::vector<Pack::ArchiveMember> members;
    auto add = [&](const std::string& name, const Shaders::Expression& expression, int32_t shaderType) {
        members.push_back({name, compiler.Compile(*generator->Generate(expression, shaderType))});
    };
    set.Build(
        [&](Graphics::VertexShading shading, const Shaders::Expression& expression) {
            add("/v" + std::to_string(int32_t(shading)), expression, Shaders::ShaderGenerator::VertexShader);
        },
        [&](Graphics::PixelShading shading, const Shaders::Expression& expression) {
            add("/p" + std::to_string(int32_t(shading)), expression, Shaders::ShaderGenerator::PixelShader);
        });
    ptr<Corvane::MemoryStream> archive(new Corvane::MemoryStream());
    Pack::WriteBlobArchive(*archive, members);
    return Pack::CompressLz4BlockStream(Corvane::FileToString(archive->ToFile()));
}
} // namespace Vermora::ShaderTool
