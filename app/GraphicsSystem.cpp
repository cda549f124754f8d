/*
 * Picks the graphics backend and makes the system, adapter and device as one set.
 * CreateGraphicsSystem tries Direct3D 11 first and falls back to OpenGL, running either maker's
 * system through MakeOn. The makers come in as functions, so the choice itself names no concrete
 * system class.
 */
#include "app/GraphicsSystem.h"

#include "common/Log.h"
#include "engine/base/Exception.h"
#include "engine/graphics/Adapter.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/System.h"
#include "engine/graphics/dx11/Dx11System.h"
#include "engine/graphics/gl/GlSystem.h"

namespace Vermora
{
namespace
{
GraphicsObjects MakeOn(const Corvane::ptr<Corvane::Graphics::System>& system)
{
    GraphicsObjects made;
    made.system = system;
    const auto& adapters = system->GetAdapters();
    if (adapters.empty())
        throw new Corvane::Exception("The graphics system lists no adapter");
    // The first adapter listed is the one used; the check above keeps front() off an empty list.
    made.adapter = adapters.front();
    made.device = system->CreateDevice(made.adapter);
    return made;
}
} // namespace

GraphicsBackends BuiltInGraphicsBackends()
{
    return {&Corvane::Graphics::Dx11System::IsSupported,
            [] { return Corvane::ptr<Corvane::Graphics::System>(new Corvane::Graphics::Dx11System()); },
            [] { return Corvane::ptr<Corvane::Graphics::System>(new Corvane::Graphics::GlSystem()); }};
}

GraphicsObjects CreateGraphicsSystem(bool forceOpenGl, const GraphicsBackends& backends)
{
    GraphicsObjects made;
    if (!forceOpenGl && backends.dx11Supported && backends.dx11Supported())
    {
        try
        {
            // Thrown inside the try, so a missing maker ends in the OpenGL fallback just as a
            // failed start does.
            if (!backends.makeDx11)
                throw new Corvane::Exception("Direct3D 11 is not built in");
            made = MakeOn(backends.makeDx11());
        }
        catch (Corvane::Exception* error)
        {
            Corvane::ptr<Corvane::Exception>::FromRaw(error);
            LogMessage("Failed to initialize DirectX 11");
            made = {};
        }
    }
    // A null device covers both ways here: Direct3D 11 was passed over, or it failed.
    if (made.device == nullptr && backends.makeOpenGl)
        made = MakeOn(backends.makeOpenGl());
    return made;
}
} // namespace Vermora
