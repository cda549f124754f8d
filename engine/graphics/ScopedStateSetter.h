#pragma once

#include "engine/graphics/ContextStateCell.h"

#include <utility>

namespace Corvane::Graphics
{
// Makes its value the cell's current value while it lives and gives the previous setter back when
// destroyed. Setters of one cell must be destroyed in the reverse order of their construction.
template <typename Value>
class ScopedStateSetter
{
public:
    ScopedStateSetter(ContextStateCell<Value>& cell, Value value)
        : cell(cell), previous(cell.current), value(std::move(value))
    {
        cell.current = this;
    }

    ~ScopedStateSetter()
    {
        if (cell.applied == this)
            cell.applied = nullptr;
        cell.current = previous;
    }

    ScopedStateSetter(const ScopedStateSetter&) = delete;
    ScopedStateSetter& operator=(const ScopedStateSetter&) = delete;

    const Value& GetValue() const { return value; }

protected:
    ContextStateCell<Value>& cell;
    const ScopedStateSetter* previous;
    Value value;
};

// The form whose value is one or two counted references, held while the setter lives and dropped
// before the cell is restored.
template <typename Value>
class ScopedRefStateSetter : public ScopedStateSetter<Value>
{
public:
    ScopedRefStateSetter(ContextStateCell<Value>& cell, Value value) : ScopedStateSetter<Value>(cell, std::move(value))
    {
    }

    ~ScopedRefStateSetter() { this->value = Value(); }
};
} // namespace Corvane::Graphics
