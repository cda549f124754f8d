/*
 * Ties both ends of an interpolant together: the read node made once here and each write node
 * carry the same index and data type.
 */
#include "engine/graphics/shaders/Interpolant.h"

#include "engine/base/Exception.h"
#include "engine/graphics/shaders/InterpolateNode.h"
#include "engine/graphics/shaders/TransformedNode.h"

namespace Corvane::Graphics::Shaders
{
Interpolant::Interpolant(DataType dataType, int32_t index)
    : dataType(dataType), index(index), read(ptr<Node>(new TransformedNode(dataType, index)))
{
}

Expression Interpolant::Write(const Expression& value) const
{
    // Checked here because the write node stores its data type apart from the value's.
    if (value.GetType() != dataType)
        throw new Exception("Wrong interpolant type");
    return Expression(ptr<Node>(new InterpolateNode(dataType, index, value.GetValue())));
}
} // namespace Corvane::Graphics::Shaders
