#pragma once

#include <utility>

namespace Corvane
{
// An owning reference to a COM interface: none by default, Release when destroyed or replaced,
// AddRef when copied.
template <typename Interface>
class ComPointer
{
public:
    ComPointer() = default;
    // Takes a reference of its own.
    explicit ComPointer(Interface* object) : object(object)
    {
        if (object)
            object->AddRef();
    }
    ComPointer(const ComPointer& other) : ComPointer(other.object) {}
    ComPointer(ComPointer&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    ~ComPointer() { Reset(); }

    ComPointer& operator=(ComPointer other) noexcept
    {
        std::swap(object, other.object);
        return *this;
    }

    void Reset()
    {
        if (Interface* held = std::exchange(object, nullptr))
            held->Release();
    }
    // Drops the current object and answers the place a creating call fills with a new reference.
    Interface** Receive()
    {
        Reset();
        return &object;
    }

    Interface* Get() const { return object; }
    Interface* operator->() const { return object; }
    explicit operator bool() const { return object != nullptr; }

private:
    Interface* object = nullptr;
};
} // namespace Corvane
