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
class SampleNode;

// Writes GLSL 3.30 or the legacy form from one graph, with the bindings of its names.
class GlslGeneratorInstance : public SlGeneratorInstance
{
public:
    // A shader type other than 0 and 1 raises "Can't create GLSL generator instance".
    GlslGeneratorInstance(const ptr<Node>& root, int32_t shaderType, int32_t version, bool uniformBuffersSupported);

    ptr<GlslSource> Run();

protected:
    void PrintDataType(DataType type) override;
    void PrintValue(const ValueNode& node) override;
    void PrintStatement(const Node& node) override;

private:
    bool IsLegacy() const;
    void PrintInterpolation(DataType type);
    void PrintUniforms(GlShaderBindings& bindings);
    void PrintSamplers();
    void PrintClipFunctions();
    void PrintOperation(const OperationNode& node);
    void PrintSample(const SampleNode& node);
    std::string UniformName(const UniformNode& uniform) const;

    int32_t version;
    bool uniformBuffersSupported;
    const char* uniformPrefix;
    const char* blockPrefix;
    const char* samplerPrefix;
};
} // namespace Corvane::Graphics::Shaders
