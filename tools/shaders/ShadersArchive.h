#pragma once

#include "engine/base/File.h"
#include "engine/base/ptr.h"
#include "engine/graphics/ShaderCompiler.h"

namespace Vermora::ShaderTool
{
// "Shaders.dat": the HLSL of every shading of the draw engine, compiled by the compiler, as the members
// "/v<n>" and "/p<n>" of a blob archive wrapped in one LZ4 block stream.
Corvane::ptr<Corvane::File> BuildShadersArchive(Corvane::Graphics::ShaderCompiler& compiler);
} // namespace Vermora::ShaderTool
