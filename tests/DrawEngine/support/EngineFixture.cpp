/*
 * Runs the draw engine on a recording backend, so that tests can inspect draws, buffers and calls.
 * The constructor makes the system and device, but MakeEngine() has to be called before anything
 * that reads the context or presenter. The upload readers look at the most recent draw and
 * therefore need at least one.
 */
#include "tests/DrawEngine/support/EngineFixture.h"

#include "engine/base/MemoryStream.h"
#include "engine/base/StringConversions.h"
#include "engine/graphics/Adapter.h"
#include "engine/graphics/PixelFormat.h"
#include "engine/graphics/RawTextureData.h"
#include "engine/graphics/shaders/GlslGenerator.h"
#include "tests/support/graphics/RecordingResources.h"

#include <Win32ShimTesting.h>

#include <cstring>

namespace Vermora::Graphics::Testing
{
using namespace Corvane::Graphics;
using Corvane::ptr;

std::string TextureFile(int32_t width, int32_t height, uint32_t rgba)
{
    PixelFormat format(PixelFormat::Pixel::RGBA, PixelFormat::Format::Unorm, PixelFormat::Size::Bits32, false);
    RawTextureData data(nullptr, format, width, height, 0, 1, 0);
    uint8_t* pixels = static_cast<uint8_t*>(const_cast<void*>(data.GetPixels()->GetData()));
    for (int32_t i = 0; i < width * height; ++i)
    {
        // The colour is given with red in its highest byte, so 0x11223344 is stored as 11 22 33
        // 44.
        pixels[i * 4 + 0] = uint8_t(rgba >> 24);
        pixels[i * 4 + 1] = uint8_t(rgba >> 16);
        pixels[i * 4 + 2] = uint8_t(rgba >> 8);
        pixels[i * 4 + 3] = uint8_t(rgba);
    }
    ptr<Corvane::MemoryStream> stream(new Corvane::MemoryStream());
    data.Serialize(stream);
    return Corvane::FileToString(stream->ToFile());
}

EngineFixture::EngineFixture()
    : system(new RecordingSystem()),
      device(system->CreateDevice(system->GetAdapters()[0]).DynamicCast<RecordingDevice>())
{
    Win32Shim::Testing::SetMessageBoxesEnabled(false);
    device->SetShaderGenerator(new Shaders::GlslGenerator(0, true));
}

EngineFixture::~EngineFixture()
{
    // The engine goes first, while the device and window it was made with still exist. The DPI is
    // shared by the whole process, so it is put back for the next test.
    engine.reset();
    Win32Shim::Testing::SetDpi(96);
}

DrawEngine& EngineFixture::MakeEngine(int32_t width, int32_t height, uint32_t dpi)
{
    // The DPI is set before the window and engine are made, so both start out with it.
    Win32Shim::Testing::SetDpi(dpi);
    window = system->GetAdapters()[0]->CreateOptimizedWindow("Draw engine", 0, 0, width, height);
    engine = std::make_unique<DrawEngine>(system, device, window, files);
    return *engine;
}

RecordingContext& EngineFixture::Context()
{
    return static_cast<RecordingContext&>(engine->GetContext());
}

RecordingPresenter& EngineFixture::Presenter()
{
    return static_cast<RecordingPresenter&>(engine->GetPresenter());
}

std::vector<BatchVertex> EngineFixture::UploadedVertices()
{
    const RecordingContext::RecordedDraw& draw = Context().GetDraws().back();
    std::vector<uint8_t>& bytes = draw.state.vertexBuffers[0].DynamicCast<RecordingVertexBuffer>()->GetBytes();
    // This takes the whole vertex buffer, which can hold more than the last draw used; callers
    // pick out their own part.
    std::vector<BatchVertex> vertices(bytes.size() / sizeof(BatchVertex));
    std::memcpy(vertices.data(), bytes.data(), vertices.size() * sizeof(BatchVertex));
    return vertices;
}

std::vector<uint16_t> EngineFixture::UploadedIndices()
{
    const RecordingContext::RecordedDraw& draw = Context().GetDraws().back();
    std::vector<uint8_t>& bytes = draw.state.indexBuffer.DynamicCast<RecordingIndexBuffer>()->GetBytes();
    // Unlike the vertices, the indices are cut to the draw's count, read from the start of the
    // buffer.
    std::vector<uint16_t> indices(size_t(draw.count));
    std::memcpy(indices.data(), bytes.data(), indices.size() * sizeof(uint16_t));
    return indices;
}

std::vector<std::string> EngineFixture::Calls(const std::vector<std::string>& prefixes)
{
    std::vector<std::string> kept;
    // Taking the calls empties the log, so calls that match no prefix are dropped for good. The
    // break keeps a call that matches several prefixes from being listed twice.
    for (const std::string& call : system->GetLog()->TakeCalls())
        for (const std::string& prefix : prefixes)
            if (call.rfind(prefix, 0) == 0)
            {
                kept.push_back(call);
                break;
            }
    return kept;
}
} // namespace Vermora::Graphics::Testing
