#pragma once

#include <string>

namespace Vermora::UserInput
{
// The renderer's face toward the input layer.
class IRenderer4Input
{
public:
    virtual ~IRenderer4Input() = default;
    virtual bool IsLevelWon() = 0;
    virtual bool IsLevelFailed() = 0;
    virtual void ToggleSceneDrawing() = 0;
    virtual void ToggleObjectDrawing() = 0;
    virtual void ToggleInterface() = 0;
    // Flips one of the renderer's debug display switches (27, 26, 25, 24, 32, 28, 29, 30, 31).
    virtual void ToggleDebugFlag(int flag) = 0;
    virtual void PostHudEvent(const std::string& name) = 0;
    // The current mode's mouse handlers; false when the mode has none or it did not handle it.
    virtual bool OnMouseMove(int x, int y) = 0;
    virtual bool OnMouseDown(int x, int y, bool leftButton) = 0;
    virtual bool OnMouseUp(int x, int y, bool leftButton) = 0;
};
} // namespace Vermora::UserInput
