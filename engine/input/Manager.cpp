/*
 * Passes events between two frames: Append fills the next one, and Update makes it current and
 * puts a fresh one in its place. Both take the same lock, so no event is added in the middle of
 * the exchange.
 */
#include "engine/input/Manager.h"

#include <utility>

namespace Corvane::Input
{
Manager::Manager() : currentFrame(new Frame()), nextFrame(new Frame())
{
}

void Manager::Update()
{
    std::lock_guard<std::mutex> guard(lock);
    std::swap(currentFrame, nextFrame);

    // The next frame starts from the state after the current frame's events.
    ptr<Frame> next(new Frame());
    next->events = currentFrame->events;
    next->readPosition = currentFrame->readPosition;
    next->state = currentFrame->state;
    // Reading a copy to its end yields the state the next frame starts from, while the current
    // frame stays unread for its users.
    while (next->NextEvent())
    {
    }
    next->events.clear();
    next->readPosition = 0;
    next->currentIndex = -1;
    nextFrame = next;

    if (!releaseAll)
        return;
    releaseAll = false;
    // These releases precede whatever Append adds later. One that a combined event has already
    // carried out is skipped when the frame is read.
    for (int key = 0; key < Keys::Count; ++key)
    {
        if (!nextFrame->state.keys[key])
            continue;
        Event event{};
        event.device = Event::Keyboard;
        event.type = Event::KeyUp;
        event.key = key;
        nextFrame->events.push_back(event);
    }
    for (int button = 0; button < State::ButtonCount; ++button)
    {
        if (!nextFrame->state.buttons[button])
            continue;
        Event event{};
        event.device = Event::Mouse;
        event.type = Event::ButtonUp;
        event.button = button;
        nextFrame->events.push_back(event);
    }
}

void Manager::StartTextInput()
{
    std::lock_guard<std::mutex> guard(lock);
    // A second start while text input is on keeps the flag, so typing in progress loses no
    // character.
    if (!textInput)
        keyEventSinceTextInput = false;
    textInput = true;
}

void Manager::StopTextInput()
{
    std::lock_guard<std::mutex> guard(lock);
    textInput = false;
}

void Manager::RequestReleaseAll()
{
    std::lock_guard<std::mutex> guard(lock);
    releaseAll = true;
}

void Manager::Append(const Event& event)
{
    std::lock_guard<std::mutex> guard(lock);
    // Set before the character test below, so a character that follows its key down passes.
    if (event.device == Event::Keyboard && (event.type == Event::KeyDown || event.type == Event::KeyUp))
        keyEventSinceTextInput = true;
    if (event.device == Event::Keyboard && event.type == Event::Character && !(textInput && keyEventSinceTextInput))
        return;
    nextFrame->events.push_back(event);
}
} // namespace Corvane::Input
