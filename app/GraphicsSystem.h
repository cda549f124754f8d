#pragma once

#include "engine/base/ptr.h"

#include <functional>

namespace Corvane::Graphics
{
class Adapter;
class Device;
class System;
} // namespace Corvane::Graphics

namespace Vermora
{
// The graphics system of the run, its first adapter and the device made on it.
struct GraphicsObjects
{
    Corvane::ptr<Corvane::Graphics::System> system;
    Corvane::ptr<Corvane::Graphics::Adapter> adapter;
    Corvane::ptr<Corvane::Graphics::Device> device;
};

// The backends the program is built with; a missing maker means that backend is not built in.
struct GraphicsBackends
{
    std::function<bool()> dx11Supported;
    std::function<Corvane::ptr<Corvane::Graphics::System>()> makeDx11;
    std::function<Corvane::ptr<Corvane::Graphics::System>()> makeOpenGl;
};

// Direct3D 11 when both "dxgi.dll" and "d3d11.dll" load through the DLL cache, else OpenGL.
GraphicsBackends BuiltInGraphicsBackends();

// Direct3D 11 unless OpenGL is forced or unsupported; an engine error on the way logs "Failed to
// initialize DirectX 11" and OpenGL is used. Errors of the OpenGL system are not caught. Empty when no
// backend is built in.
GraphicsObjects CreateGraphicsSystem(bool forceOpenGl, const GraphicsBackends& backends);
} // namespace Vermora
