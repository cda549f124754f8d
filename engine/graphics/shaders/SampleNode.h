#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/shaders/Node.h"
#include "engine/graphics/shaders/SamplerNode.h"

namespace Corvane::Graphics::Shaders
{
// A texture sample; offset, lod, bias and gradients are optional (null when absent).
class SampleNode : public ValueNode
{
public:
    // Lod, bias and gradients exclude each other and both gradients come together, else
    // "Can't create sample node" with the reason.
    SampleNode(const ptr<SamplerNode>& sampler, const ptr<ValueNode>& coords, const ptr<ValueNode>& offset,
               const ptr<ValueNode>& lod, const ptr<ValueNode>& bias, const ptr<ValueNode>& gradX,
               const ptr<ValueNode>& gradY);

    NodeType GetType() const override { return NodeType::Sample; }
    DataType GetValueType() const override { return sampler->GetValueType(); }
    const ptr<SamplerNode>& GetSampler() const { return sampler; }
    const ptr<ValueNode>& GetCoords() const { return coords; }
    const ptr<ValueNode>& GetOffset() const { return offset; }
    const ptr<ValueNode>& GetLod() const { return lod; }
    const ptr<ValueNode>& GetBias() const { return bias; }
    const ptr<ValueNode>& GetGradX() const { return gradX; }
    const ptr<ValueNode>& GetGradY() const { return gradY; }

private:
    ptr<SamplerNode> sampler;
    ptr<ValueNode> coords;
    ptr<ValueNode> offset;
    ptr<ValueNode> lod;
    ptr<ValueNode> bias;
    ptr<ValueNode> gradX;
    ptr<ValueNode> gradY;
};
} // namespace Corvane::Graphics::Shaders
