#pragma once

#include "engine/base/ptr.h"

namespace Corvane::Graphics
{
class Context;
class Device;
class Presenter;
class System;
} // namespace Corvane::Graphics

namespace Corvane::Platform
{
class Window;
} // namespace Corvane::Platform

namespace Vermora
{
// The picture of each frame until the renderer draws it: the window's swap chain cleared to black and
// presented.
class PlainPresentation
{
public:
    PlainPresentation(Corvane::Graphics::System& system, const Corvane::ptr<Corvane::Graphics::Device>& device,
                      const Corvane::ptr<Corvane::Platform::Window>& window);
    PlainPresentation(const PlainPresentation&) = delete;
    PlainPresentation& operator=(const PlainPresentation&) = delete;
    ~PlainPresentation();

    void Render();

private:
    Corvane::ptr<Corvane::Graphics::Context> context;
    Corvane::ptr<Corvane::Graphics::Presenter> presenter;
};
} // namespace Vermora
