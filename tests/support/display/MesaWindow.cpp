/*
 * Builds the OpenGL system, window, device and draw engine, and releases them in reverse order,
 * because the later ones are made from the earlier ones.
 */
#include "tests/support/display/MesaWindow.h"

#include "tests/support/display/OpenGlDrivers.h"
#include "tests/support/display/TargetPixels.h"

#include <Win32ShimTesting.h>

namespace TestSupport
{
MesaWindow::MesaWindow(const char* title, int32_t width, int32_t height, Vermora::GameFiles& files)
    : width(width), height(height), system(new Corvane::Graphics::GlSystem())
{
    // Comes first, so that no failure during set-up can wait on a box nobody will close.
    Win32Shim::Testing::SetMessageBoxesEnabled(false);
    Corvane::ptr<Corvane::Graphics::Adapter> adapter = system->GetAdapters().at(0);
    window = adapter->CreateOptimizedWindow(title, 0, 0, width, height);
    device = system->CreateDevice(adapter);
    engine = std::make_unique<Vermora::Graphics::DrawEngine>(system, device, window, files);
}

MesaWindow::~MesaWindow()
{
    engine.reset();
    device = nullptr;
    window = nullptr;
    system = nullptr;
    PinOpenGlDrivers();
}

std::vector<uint8_t> MesaWindow::ReadScene() const
{
    // Takes the scene target to be as large as the window.
    return ReadPixels(engine->GetSceneTarget().frameBuffer, width, height);
}
} // namespace TestSupport
