#pragma once

#include "engine/base/Object.h"
#include "engine/base/ptr.h"

#include <cstdint>

namespace Corvane::Graphics
{
// The swap chain of a window: what the window itself calls.
class Presenter : public Object
{
public:
    // Follows a new client size of the window; 0 x 0 while it is minimised.
    virtual void Resize(int32_t width, int32_t height) = 0;
    // 1 with vertical sync, 0 without.
    virtual void SetSwapInterval(int32_t interval) = 0;
};
} // namespace Corvane::Graphics
