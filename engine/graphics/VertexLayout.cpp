/*
 * Appends elements to a vertex layout and returns a handle that finds its element again by index.
 */
#include "engine/graphics/VertexLayout.h"

namespace Corvane::Graphics
{
ptr<VertexLayoutElement> VertexLayout::AddElement(DataType dataType, LayoutDataType storageType, int32_t offset)
{
    elements.push_back({dataType, storageType, offset});
    return new VertexLayoutElement(this, int32_t(elements.size()) - 1);
}
} // namespace Corvane::Graphics
