/*
 * Points straight into the parent's bytes, which the held reference keeps alive.
 */
#include "engine/base/PartFile.h"

namespace Corvane
{
PartFile::PartFile(const ptr<File>& parent, uint32_t offset, uint32_t size)
    : parent(parent), data(static_cast<const uint8_t*>(parent->GetData()) + offset), size(size)
{
}
} // namespace Corvane
