#pragma once

#include "engine/base/Object.h"

namespace Corvane::Graphics
{
// Triangle-list indices on the device; each backend keeps the index count and the index size.
class IndexBuffer : public Object
{
protected:
    IndexBuffer() = default;
};
} // namespace Corvane::Graphics
