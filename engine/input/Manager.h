#pragma once

#include "engine/base/Object.h"
#include "engine/base/ptr.h"
#include "engine/input/Event.h"
#include "engine/input/Frame.h"

#include <mutex>

namespace Corvane::Input
{
// Gathers input events into the next frame and makes it current once per loop turn.
class Manager : public Object
{
public:
    Manager();

    // The frame gathered since the last update becomes current.
    virtual void Update();
    virtual void StartTextInput();
    virtual void StopTextInput();

    // Valid for the turn; replaced by the next Update.
    ptr<Frame> GetCurrentFrame() const { return currentFrame; }
    // The next Update but one begins with a release of every key and button then down.
    void RequestReleaseAll();

protected:
    // Adds the event to the next frame. Characters are dropped while text input is off, and after it starts
    // until a key goes down or up: the character of a key that was pressed and released before (the one that
    // led to the text entry, whose character may come late) is not typed.
    void Append(const Event& event);

private:
    std::mutex lock;
    ptr<Frame> currentFrame;
    ptr<Frame> nextFrame;
    bool textInput = false;
    bool keyEventSinceTextInput = false;
    bool releaseAll = false;
};
} // namespace Corvane::Input
