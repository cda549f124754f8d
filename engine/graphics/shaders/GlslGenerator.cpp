/*
 * Builds a fresh generator instance for each call, so no text or bindings carry over from one
 * shader to the next, and returns the source it writes.
 */
#include "engine/graphics/shaders/GlslGenerator.h"

#include "engine/graphics/gl/GlslSource.h"
#include "engine/graphics/shaders/GlslGeneratorInstance.h"

namespace Corvane::Graphics::Shaders
{
ptr<ShaderSource> GlslGenerator::Generate(const Expression& expression, int32_t shaderType)
{
    GlslGeneratorInstance instance(expression.GetNode(), shaderType, version, uniformBuffersSupported);
    return instance.Run();
}
} // namespace Corvane::Graphics::Shaders
