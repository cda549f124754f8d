/*
 * Supplies the GLSL side of a generator whose base class holds the graph and prints its
 * statements. Run drives the whole text, and the overrides give the type names, function names and
 * sample calls that are particular to GLSL. The version, the uniform buffer support and the
 * stage's name prefixes are set in the constructor and steer the printing methods from then on.
 */
#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/gl/GlShaderBindings.h"
#include "engine/graphics/shaders/SlGeneratorInstance.h"

#include <cstdint>
#include <string>

namespace Corvane::Graphics
{
class GlslSource;
} // namespace Corvane::Graphics

namespace Corvane::Graphics::Shaders
{
// Writes GLSL 3.30 or the legacy form from one graph, with the bindings of its names.
class GlslGeneratorInstance : public SlGeneratorInstance
{
public:
    // A shader type other than 0 and 1 raises "Can't create GLSL generator instance".
    GlslGeneratorInstance(const ptr<Node>& root, int32_t shaderType, int32_t version, bool uniformBuffersSupported);

    // Call it once per instance, since it registers the graph and appends to the inherited text
    // without clearing either.
    ptr<GlslSource> Run();

protected:
    void PrintDataType(DataType type) override;
    const char* FloatSuffix() const override;
    void PrintAttribute(const AttributeNode& node) override;
    void PrintUniformName(const UniformNode& uniform) override;
    void PrintConversion(const ConversionNode& node) override;
    bool PrintSpecialOperation(const OperationNode& node) override;
    const char* VectorPrefix() const override;
    const char* FunctionName(int32_t index) const override;
    void PrintSample(const SampleNode& node) override;
    const char* InterpolantPrefix() const override;
    const char* PositionName() const override;
    void PrintTarget(const FragmentNode& node) override;

private:
    bool IsLegacy() const;
    void PrintInterpolation(DataType type);
    void PrintUniforms(GlShaderBindings& bindings);
    void PrintSamplers();
    void PrintClipFunctions();
    std::string UniformName(const UniformNode& uniform) const;

    // 0 is GLSL 3.30 and 1 the legacy form; another value raises in IsLegacy.
    int32_t version;
    bool uniformBuffersSupported;
    const char* uniformPrefix;
    const char* blockPrefix;
    const char* samplerPrefix;
};
} // namespace Corvane::Graphics::Shaders
