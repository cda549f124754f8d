/*
 * Lays uniforms out one after another in 16-byte rows, then makes a zeroed CPU block of the final
 * size for their values.
 */
#include "engine/graphics/shaders/UniformGroup.h"

#include "engine/base/MemoryFile.h"
#include "engine/graphics/shaders/UniformNode.h"
#include "engine/graphics/shaders/UniformValue.h"

#include <cstring>

namespace Corvane::Graphics::Shaders
{
UniformValue UniformGroup::AddUniform(DataType dataType)
{
    int32_t valueSize = DataTypes::GetSize(dataType);
    int32_t offset = size;
    // At size 12 an 8-byte value would end at 20, so it moves to (12 + 15) / 16 * 16 = 16 and the
    // size becomes 24.
    if (valueSize + offset % 16 > 16)
        offset = (offset + 15) / 16 * 16;
    size = offset + valueSize;
    return UniformValue(new UniformNode(this, dataType, offset, 1));
}

void UniformGroup::MakeData()
{
    ptr<MemoryFile> block(new MemoryFile(uint32_t(size)));
    dataPointer = static_cast<uint8_t*>(block->GetData());
    if (dataPointer)
        std::memset(dataPointer, 0, size_t(size));
    data = block;
}
} // namespace Corvane::Graphics::Shaders
