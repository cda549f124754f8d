#pragma once

#include "engine/base/Object.h"
#include "engine/base/ptr.h"
#include "engine/input/Event.h"
#include "engine/input/State.h"

#include <cstddef>
#include <vector>

namespace Corvane::Input
{
// The input events of one loop turn, read one by one; the state follows the events read.
class Frame : public Object
{
public:
    // Moves to the next event that changes something and applies it; false when none is left.
    bool NextEvent();
    // Raises "There is no current event" before the first successful NextEvent.
    const Event& GetCurrentEvent() const;
    const State& GetState() const { return state; }

private:
    friend class Manager;

    // Applies the event at index to the state; false when it changes nothing and is skipped.
    bool Apply(size_t index);

    std::vector<Event> events;
    size_t readPosition = 0;
    State state;
    std::ptrdiff_t currentIndex = -1;
};
} // namespace Corvane::Input
