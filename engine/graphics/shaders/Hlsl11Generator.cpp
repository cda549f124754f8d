/*
 * Runs one graph through a new HLSL generator instance, which holds the state of a single run and
 * is dropped after it.
 */
#include "engine/graphics/shaders/Hlsl11Generator.h"

#include "engine/graphics/dx11/Hlsl11Source.h"
#include "engine/graphics/shaders/Hlsl11GeneratorInstance.h"

namespace Corvane::Graphics::Shaders
{
ptr<ShaderSource> Hlsl11Generator::Generate(const Expression& expression, int32_t shaderType)
{
    Hlsl11GeneratorInstance instance(expression.GetNode(), shaderType);
    return instance.Run();
}
} // namespace Corvane::Graphics::Shaders
