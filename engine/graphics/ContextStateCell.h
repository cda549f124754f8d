#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Corvane::Graphics
{
template <typename Value>
class ScopedStateSetter;

// One pipeline state of a context: the setter on top of its stack and the setter whose value the
// backend last sent to the device. Cells compare setter identities, not values.
template <typename Value>
class ContextStateCell
{
public:
    using Setter = ScopedStateSetter<Value>;

    ContextStateCell() = default;
    ContextStateCell(const ContextStateCell&) = delete;
    ContextStateCell& operator=(const ContextStateCell&) = delete;

    // None when no setter lives.
    const Setter* GetCurrent() const { return current; }
    const Setter* GetApplied() const { return applied; }
    bool IsChanged() const { return current != applied; }
    // Called by the backend once it has sent the current value to the device.
    void MarkApplied() { applied = current; }
    // Forgets what was sent, so that the next apply sends the cell again.
    void MarkUnapplied() { applied = nullptr; }

private:
    friend Setter;

    const Setter* current = nullptr;
    const Setter* applied = nullptr;
};

// The lowest and highest changed slot of an array of cells (hi searched from the top down, then lo
// from slot 0 up), so that one device call covers them; false when no slot changed.
template <typename Value, std::size_t Count>
bool FindChangedSlots(const std::array<ContextStateCell<Value>, Count>& cells, int32_t& lo, int32_t& hi)
{
    hi = static_cast<int32_t>(Count) - 1;
    while (hi >= 0 && !cells[static_cast<std::size_t>(hi)].IsChanged())
        --hi;
    if (hi < 0)
        return false;
    lo = 0;
    while (!cells[static_cast<std::size_t>(lo)].IsChanged())
        ++lo;
    return true;
}
} // namespace Corvane::Graphics
