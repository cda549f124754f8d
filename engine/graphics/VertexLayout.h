#pragma once

#include "engine/base/Object.h"

#include <cstdint>

namespace Corvane::Graphics
{
// The bytes of one vertex in a vertex buffer. Only the stride is kept so far.
class VertexLayout : public Object
{
public:
    explicit VertexLayout(int32_t stride) : stride(stride) {}

    int32_t GetStride() const { return stride; }

private:
    int32_t stride;
};
} // namespace Corvane::Graphics
