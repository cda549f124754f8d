/*
 * Fills the shader tables with a shader for each shading and then creates the attribute binding.
 * The shader set walks the shadings and calls back for each one; a callback either takes a ready
 * shader from the archive or turns the shading's graph into source and compiles it. Both routes
 * end in the table setters, whose access is range-checked, so the tables must have been sized by
 * Reset beforehand.
 */
#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/PrecompiledShaders.h"
#include "common/GameFiles.h"
#include "engine/graphics/ShaderCompiler.h"
#include "engine/graphics/ShaderSource.h"
#include "engine/graphics/shaders/Hlsl11Generator.h"
#include "engine/graphics/shaders/ShaderGenerator.h"

namespace Vermora::Graphics
{
using namespace Corvane::Graphics;
using Corvane::ptr;

void DrawEngine::LoadShaders()
{
    ptr<Shaders::ShaderGenerator> generator = device->CreateShaderGenerator();
    // The Direct3D 11 device writes HLSL and takes the shaders compiled ahead of time; every other device
    // compiles what its generator writes.
    if (generator.DynamicCast<Shaders::Hlsl11Generator>())
    {
        PrecompiledShaders archive(files.Load("Shaders.dat").GetFile());
        // The graphs are built on this route too, though the callbacks ignore them: Build is still
        // needed for the layouts and to name the shadings.
        shaderSet.Build(
            [&](VertexShading shading, const Shaders::Expression&) { LoadPrecompiledVertexShader(archive, shading); },
            [&](PixelShading shading, const Shaders::Expression&) { LoadPrecompiledPixelShader(archive, shading); });
    }
    else
    {
        ptr<ShaderCompiler> compiler = device->CreateShaderCompiler();
        // Capturing by reference works because Build calls back before it returns, while the
        // compiler and generator are still alive.
        shaderSet.Build(
            [&](VertexShading shading, const Shaders::Expression& expression) {
                CompileVertexShader(*compiler, *generator, shading, expression);
            },
            [&](PixelShading shading, const Shaders::Expression& expression) {
                CompilePixelShader(*compiler, *generator, shading, expression);
            });
    }
    // Has to follow Build, which creates the attribute layout dereferenced here.
    attributeBinding = device->CreateAttributeBinding(*shaderSet.GetAttributeLayout());
}

void DrawEngine::CompileVertexShader(ShaderCompiler& compiler, Shaders::ShaderGenerator& generator,
                                     VertexShading shading, const Shaders::Expression& expression)
{
    ptr<ShaderSource> source = generator.Generate(expression, Shaders::ShaderGenerator::VertexShader);
    shaderTables.SetVertexShader(shading, device->CreateVertexShader(compiler.Compile(*source)));
}

void DrawEngine::CompilePixelShader(ShaderCompiler& compiler, Shaders::ShaderGenerator& generator,
                                    PixelShading shading, const Shaders::Expression& expression)
{
    ptr<ShaderSource> source = generator.Generate(expression, Shaders::ShaderGenerator::PixelShader);
    shaderTables.SetPixelShader(shading, device->CreatePixelShader(compiler.Compile(*source)));
}

void DrawEngine::LoadPrecompiledVertexShader(PrecompiledShaders& archive, VertexShading shading)
{
    // The archive is asked by the enum's number, Lens being 2, so renumbering the enum changes
    // which entry is loaded.
    shaderTables.SetVertexShader(shading, device->CreateVertexShader(archive.LoadVertexShader(int32_t(shading))));
}

void DrawEngine::LoadPrecompiledPixelShader(PrecompiledShaders& archive, PixelShading shading)
{
    shaderTables.SetPixelShader(shading, device->CreatePixelShader(archive.LoadPixelShader(int32_t(shading))));
}
} // namespace Vermora::Graphics
