#pragma once

namespace Vermora::UserInput
{
// The dialogue engine's face toward the frame and the input layer.
class IDialogue4Input
{
public:
    virtual ~IDialogue4Input() = default;
    // A dialogue plays (also while its close fade runs).
    virtual bool IsActive() const = 0;
    // A modal step holds the dialogue, and the world does not tick, until Advance.
    virtual bool IsModal() const = 0;
    // The player's keys advance a background dialogue only at its modal steps.
    virtual bool IsBackground() const = 0;
    // Completes the current replica or pause, skipping the pauses and waits behind it.
    virtual void Advance() = 0;
    // Fades the dialogue out over 0.33 s.
    virtual void Close() = 0;
};
} // namespace Vermora::UserInput
