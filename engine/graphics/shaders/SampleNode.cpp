/*
 * Checks which optional operands of a texture sample are given together, and reports a bad mix as
 * the cause of a wider error.
 */
#include "engine/graphics/shaders/SampleNode.h"

#include "engine/base/Exception.h"

namespace Corvane::Graphics::Shaders
{
SampleNode::SampleNode(const ptr<SamplerNode>& sampler, const ptr<ValueNode>& coords, const ptr<ValueNode>& offset,
                       const ptr<ValueNode>& lod, const ptr<ValueNode>& bias, const ptr<ValueNode>& gradX,
                       const ptr<ValueNode>& gradY)
    : sampler(sampler), coords(coords), offset(offset), lod(lod), bias(bias), gradX(gradX), gradY(gradY)
{
    try
    {
        // Testing gradX alone is enough here, since a gradY without it fails the next check.
        if (lod ? (bias || gradX) : (bias && gradX))
            throw new Exception("lod, bias and grad are mutually exclusive");
        if (bool(gradX) != bool(gradY))
            throw new Exception("gradX and gradY should be set or not set together");
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't create sample node", error);
    }
}
} // namespace Corvane::Graphics::Shaders
