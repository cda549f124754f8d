#pragma once

#include <cstdint>

namespace Corvane
{
// Root of the engine's objects: a plain (not atomic) reference count, 0 when made.
// Objects are shared on the game thread only and live while some ptr holds them.
class RefCounted
{
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    // Called when the last reference goes.
    virtual void Free() = 0;
    virtual ~RefCounted() = default;

    void AddReference() { ++count; }
    // Frees the object when this was the last reference.
    void ReleaseReference()
    {
        if (count-- == 1)
            Free();
    }
    int32_t GetReferenceCount() const { return count; }

private:
    int32_t count = 0;
};
} // namespace Corvane
