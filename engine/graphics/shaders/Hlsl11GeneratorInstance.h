/*
 * Fills in the HLSL spellings that the shared generator asks for through virtual hooks while it
 * prints a graph. The base owns the text, the node numbers and the collected declarations, and
 * they build up, so one instance serves one generation.
 */
#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/shaders/SlGeneratorInstance.h"

#include <cstdint>

namespace Corvane::Graphics
{
class Hlsl11Source;
} // namespace Corvane::Graphics

namespace Corvane::Graphics::Shaders
{
// Writes HLSL for shader model 4.0 from one graph.
class Hlsl11GeneratorInstance : public SlGeneratorInstance
{
public:
    Hlsl11GeneratorInstance(const ptr<Node>& root, int32_t shaderType) : SlGeneratorInstance(root, shaderType) {}

    ptr<Hlsl11Source> Run();

protected:
    void PrintDataType(DataType type) override;
    const char* FloatSuffix() const override;
    void PrintAttribute(const AttributeNode& node) override;
    void PrintUniformName(const UniformNode& uniform) override;
    void PrintConversion(const ConversionNode& node) override;
    // Asked after the infix operators and before the shared forms. Returning true ends the
    // operation, so the whole expression must be written by then, while false must leave the text
    // untouched.
    bool PrintSpecialOperation(const OperationNode& node) override;
    const char* VectorPrefix() const override;
    const char* FunctionName(int32_t index) const override;
    void PrintSample(const SampleNode& node) override;
    const char* InterpolantPrefix() const override;
    const char* PositionName() const override;
    void PrintTarget(const FragmentNode& node) override;

private:
    void PrintStruct(const char* name, const char* member, const std::vector<std::pair<DataType, int32_t>>& members,
                     bool withPosition);
    void PrintConstantBuffers();
    void PrintSamplers();

    bool instanceIndexUsed = false;
};
} // namespace Corvane::Graphics::Shaders
