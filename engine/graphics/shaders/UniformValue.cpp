/*
 * Pairs a uniform with a single read node made at construction, and copies new values into the
 * group's CPU block at the uniform's offset.
 */
#include "engine/graphics/shaders/UniformValue.h"

#include "engine/base/Exception.h"
#include "engine/graphics/shaders/ReadUniformNode.h"

#include <cstring>

namespace Corvane::Graphics::Shaders
{
UniformValue::UniformValue(const ptr<UniformNode>& uniform)
    : read(ptr<Node>(new ReadUniformNode(uniform))), uniform(uniform)
{
}

void UniformValue::Set(const void* value, uint32_t byteSize) const
{
    try
    {
        const ptr<UniformGroup>& group = uniform->GetGroup();
        // Widened to 64 bits so that neither the product nor the offset sum below can overflow.
        int64_t valueSize = int64_t(DataTypes::GetSize(uniform->GetDataType())) * uniform->GetCount();
        if (byteSize != valueSize)
            throw new Exception("Wrong uniform value size");
        // The end is checked too, because a uniform added after Finalize lies past the block:
        // offset 16 plus 4 bytes exceeds a 16-byte block.
        if (!group->GetData() || uniform->GetOffset() + valueSize > group->GetData()->GetSize())
            throw new Exception("Uniform group is not finalized");
        std::memcpy(group->GetDataPointer() + uniform->GetOffset(), value, byteSize);
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't set uniform value", error);
    }
}
} // namespace Corvane::Graphics::Shaders
