#pragma once

#include "engine/base/RefCounted.h"

#include <cstddef>
#include <utility>

namespace Corvane
{
// An intrusive reference to an engine object, or null.
template <typename T>
class ptr
{
public:
    ptr() = default;
    ptr(std::nullptr_t) {}
    ptr(T* raw) : raw(raw) { Hold(); }
    ptr(const ptr& other) : raw(other.raw) { Hold(); }
    ptr(ptr&& other) noexcept : raw(std::exchange(other.raw, nullptr)) {}
    template <typename U>
    ptr(const ptr<U>& other) : raw(other.get()) { Hold(); }
    ~ptr() { Release(); }

    static ptr FromRaw(T* raw) { return ptr(raw); }

    // The new object is held before the old one is let go, so self-assignment is safe.
    ptr& operator=(const ptr& other)
    {
        Assign(other.raw);
        return *this;
    }
    ptr& operator=(ptr&& other) noexcept
    {
        if (this != &other)
        {
            // Taken before the old object goes: it may own other, as in head = std::move(head->next).
            T* old = std::exchange(raw, std::exchange(other.raw, nullptr));
            if (old)
                old->ReleaseReference();
        }
        return *this;
    }
    ptr& operator=(T* other)
    {
        Assign(other);
        return *this;
    }
    ptr& operator=(std::nullptr_t)
    {
        Release();
        return *this;
    }

    void Release()
    {
        if (T* held = std::exchange(raw, nullptr))
            held->ReleaseReference();
    }

    // Null, holding nothing, when the object is not a U.
    template <typename U>
    ptr<U> DynamicCast() const
    {
        return ptr<U>(dynamic_cast<U*>(raw));
    }

    T* get() const { return raw; }
    T* operator->() const { return raw; }
    T& operator*() const { return *raw; }
    explicit operator bool() const { return raw != nullptr; }

    template <typename U>
    bool operator==(const ptr<U>& other) const { return raw == other.get(); }
    bool operator==(const T* other) const { return raw == other; }
    bool operator==(std::nullptr_t) const { return raw == nullptr; }

private:
    void Hold()
    {
        if (raw)
            raw->AddReference();
    }
    void Assign(T* other)
    {
        if (other)
            other->AddReference();
        T* old = std::exchange(raw, other);
        if (old)
            old->ReleaseReference();
    }

    T* raw = nullptr;
};
} // namespace Corvane
