#pragma once

#include "core/CoreMode.h"

#include <functional>

namespace Vermora::Render
{
// The Core's face toward the renderer.
class ICore4Renderer
{
public:
    virtual ~ICore4Renderer() = default;
    virtual int GetMode() = 0;
    virtual void AddModeSwitchHandler(std::function<void(Virevoru::ModeSwitch)> handler) = 0;
    // The loading progress in whole percent; 100 once the loading queue ran dry.
    virtual float GetLoadingProgress() = 0;
};
} // namespace Vermora::Render
