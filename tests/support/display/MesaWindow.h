#pragma once

#include "DrawEngine/DrawEngine.h"
#include "common/GameFiles.h"
#include "engine/graphics/Adapter.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/gl/GlSystem.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace TestSupport
{
// The draw engine on the OpenGL backend of the test display (Mesa), over a window of the given size; message
// boxes off. Whatever draws through the engine must go before it.
class MesaWindow
{
public:
    MesaWindow(const char* title, int32_t width, int32_t height, Vermora::GameFiles& files);
    ~MesaWindow();
    MesaWindow(const MesaWindow&) = delete;
    MesaWindow& operator=(const MesaWindow&) = delete;

    // The scene target's colours as RGBA bytes, top row first.
    std::vector<uint8_t> ReadScene() const;

    const int32_t width;
    const int32_t height;
    Corvane::ptr<Corvane::Graphics::GlSystem> system;
    Corvane::ptr<Corvane::Platform::Window> window;
    Corvane::ptr<Corvane::Graphics::Device> device;
    std::unique_ptr<Vermora::Graphics::DrawEngine> engine;
};
} // namespace TestSupport
