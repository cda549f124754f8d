/*
 * Replays a frame's events against its key, button and cursor state. NextEvent hands the events to
 * Apply in order, passes over those Apply rejects, and remembers the index of the accepted one for
 * GetCurrentEvent. Apply may also insert an event for a combined modifier such as Shift, which the
 * following NextEvent reads like any other. The state therefore matches the last event read, not
 * the end of the list.
 */
#include "engine/input/Frame.h"

#include "engine/base/Exception.h"

namespace Corvane::Input
{
namespace
{
// The combined key of a left or right modifier and its other half, or Unknown.
struct Combination
{
    int combined;
    int left;
    int right;
};

Combination CombinationOf(int key)
{
    switch (key)
    {
    case Keys::LeftShift:
    case Keys::RightShift:
        return {Keys::Shift, Keys::LeftShift, Keys::RightShift};
    case Keys::LeftCtrl:
    case Keys::RightCtrl:
        return {Keys::Ctrl, Keys::LeftCtrl, Keys::RightCtrl};
    case Keys::LeftAlt:
    case Keys::RightAlt:
        return {Keys::Alt, Keys::LeftAlt, Keys::RightAlt};
    default:
        // A combined key lands here too, so applying an inserted Shift event inserts nothing
        // further.
        return {Keys::Unknown, 0, 0};
    }
}

bool ValidKey(int32_t key)
{
    return key >= 0 && key < Keys::Count;
}

bool ValidButton(int32_t button)
{
    return button >= 0 && button < State::ButtonCount;
}
} // namespace

bool Frame::Apply(size_t index)
{
    const Event event = events[index];
    if (event.device == Event::Keyboard)
    {
        if (event.type == Event::Character)
            return true;
        if ((event.type != Event::KeyDown && event.type != Event::KeyUp) || !ValidKey(event.key))
            return false;
        bool down = event.type == Event::KeyDown;
        // A repeated key down while the key is held changes nothing and is skipped.
        if (state.keys[event.key] == down)
            return false;
        state.keys[event.key] = down;
        Combination combination = CombinationOf(event.key);
        if (combination.combined != Keys::Unknown)
        {
            // The combined key is down while either half is: with both Shift keys held, releasing
            // the left one leaves this true, so no Shift event follows.
            bool combinedDown = state.keys[combination.left] || state.keys[combination.right];
            if (combinedDown != state.keys[combination.combined])
            {
                Event combined{};
                combined.device = Event::Keyboard;
                combined.type = combinedDown ? Event::KeyDown : Event::KeyUp;
                combined.key = combination.combined;
                // Placed right behind its cause, where readPosition already points, so it is the
                // next event read.
                events.insert(events.begin() + static_cast<std::ptrdiff_t>(index) + 1, combined);
            }
        }
        return true;
    }
    switch (event.type)
    {
    case Event::ButtonDown:
    case Event::ButtonUp: {
        if (!ValidButton(event.button))
            return false;
        bool down = event.type == Event::ButtonDown;
        if (state.buttons[event.button] == down)
            return false;
        state.buttons[event.button] = down;
        return true;
    }
    case Event::CursorPosition:
        state.cursorX = event.cursor.x;
        state.cursorY = event.cursor.y;
        return true;
    default:
        return true;
    }
}

bool Frame::NextEvent()
{
    while (readPosition < events.size())
    {
        size_t index = readPosition++;
        if (Apply(index))
        {
            currentIndex = static_cast<std::ptrdiff_t>(index);
            return true;
        }
    }
    return false;
}

const Event& Frame::GetCurrentEvent() const
{
    if (currentIndex < 0)
        throw new Exception("There is no current event");
    // The reference lasts until the next NextEvent, whose insert may move the vector's storage.
    return events[static_cast<size_t>(currentIndex)];
}
} // namespace Corvane::Input
