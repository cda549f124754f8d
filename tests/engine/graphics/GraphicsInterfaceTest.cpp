/*
 * Checks behaviour that graphics backends must share: refusal of foreign objects, wrap mode
 * checks, blend and frame buffer state, object lifetimes and presenting. The fixture owns a
 * recording backend for the log-based tests, and EveryBackend adds OpenGL and Direct3D 11 devices,
 * which the shared tests loop over. The Expect helpers take a Device and hold common assertions,
 * so a new shared rule fits there. The lifetime test replaces the fixture's backend halfway, so
 * the order of its steps matters.
 */
#include "engine/base/Exception.h"
#include "engine/base/MemoryFile.h"
#include "engine/graphics/Adapter.h"
#include "engine/graphics/BlendState.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/MonitorMode.h"
#include "engine/graphics/Presenter.h"
#include "engine/graphics/RawTextureData.h"
#include "engine/graphics/System.h"
#include "engine/graphics/dx11/Dx11Resources.h"
#include "engine/graphics/dx11/Dx11System.h"
#include "engine/platform/Win32Window.h"
#include "tests/engine/graphics/RecordingBackend.h"
#include "tests/engine/graphics/gl/support/GlTestBackend.h"
#include "tests/engine/support/ErrorOf.h"
#include "tests/support/graphics/RecordingPresenter.h"

#include <D3D11Fake.h>
#include <Win32ShimTesting.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Graphics
{
namespace
{
using Corvane::Graphics::Testing::GlTestBackend;
using Corvane::Testing::ErrorOf;

// Objects of some other backend.
class ForeignAdapter : public Adapter
{
public:
    std::string GetId() override { return "foreign"; }
    std::string GetName() override { return "Foreign"; }
    const std::vector<ptr<Monitor>>& GetMonitors() override { return monitors; }
    ptr<Platform::Window> CreateOptimizedWindow(const std::string&, int32_t, int32_t, int32_t, int32_t) override
    {
        return nullptr;
    }

private:
    std::vector<ptr<Monitor>> monitors;
};

// Implements the Device interface mostly with null results, as the tests only need an object whose
// dynamic type belongs to none of the tested backends. CreateContext has to turn it down with a
// message rather than use it.
class ForeignDevice : public Device
{
public:
    ForeignDevice() : Device(0, 8) {}
    ptr<System> GetSystem() override { return nullptr; }
    ptr<Presenter> CreatePresenter(const ptr<Platform::Window>&, const ptr<MonitorMode>&) override { return nullptr; }
    ptr<ShaderCompiler> CreateShaderCompiler() override { return nullptr; }
    ptr<Shaders::ShaderGenerator> CreateShaderGenerator() override { throw new Exception("No generator"); }
    ptr<FrameBuffer> CreateFrameBuffer() override { return nullptr; }
    ptr<RenderBuffer> CreateRenderBuffer(int32_t, int32_t, const PixelFormat&, const SamplerSettings&) override
    {
        return nullptr;
    }
    ptr<DepthStencilBuffer> CreateDepthStencilBuffer(int32_t, int32_t, bool) override { return nullptr; }
    ptr<VertexShader> CreateVertexShader(const ptr<File>&) override { return nullptr; }
    ptr<PixelShader> CreatePixelShader(const ptr<File>&) override { return nullptr; }
    ptr<UniformBuffer> CreateUniformBuffer(int32_t) override { return nullptr; }
    ptr<VertexBuffer> CreateStaticVertexBuffer(const ptr<File>&, const ptr<VertexLayout>&) override { return nullptr; }
    ptr<VertexBuffer> CreateDynamicVertexBuffer(int32_t, const ptr<VertexLayout>&) override { return nullptr; }
    ptr<IndexBuffer> CreateStaticIndexBuffer(const ptr<File>&, int32_t) override { return nullptr; }
    ptr<IndexBuffer> CreateDynamicIndexBuffer(int32_t, int32_t) override { return nullptr; }
    ptr<AttributeBinding> CreateAttributeBinding(const AttributeLayout&) override { return nullptr; }
    ptr<Texture> CreateStaticTexture(const RawTextureData&, const SamplerSettings&) override { return nullptr; }
    ptr<SamplerState> CreateSamplerState(const SamplerSettings&) override { return nullptr; }
    ptr<BlendState> CreateBlendState() override { return nullptr; }
};

// Its overrides do next to nothing, since CreatePresenter must refuse it by type.
class ForeignWindow : public Platform::Window
{
public:
    void SetTitle(const std::string&) override {}
    void Close() override {}
    void SetFullScreen(bool) override {}
    float GetDPIScale() override { return 1.0f; }
    void GetRect(int32_t&, int32_t&, int32_t&, int32_t&) override {}
    void Run(Handler*) override {}
    void SetCursorPosition(int32_t, int32_t) override {}
    ptr<Icon> CreateIcon(const RawTextureData&) override { return nullptr; }
    void SetIcon(ptr<Icon>) override {}
    ptr<Cursor> CreateCursor(const RawTextureData&, int32_t, int32_t) override { return nullptr; }
    void SetCursor(ptr<Cursor>) override {}
};

class GraphicsInterfaceTest : public testing::Test
{
protected:
    // Runs after the member initialisers below, so backend is built before the fake is installed.
    // A Dx11System made in an initialiser would come too early; EveryBackend makes it later.
    GraphicsInterfaceTest() { D3D11Fake::Install(); }

    // The recording double and both real backends (OpenGL on the test display, Direct3D 11 on its stand-in),
    // for the behaviour every backend must share.
    std::vector<std::pair<const char*, ptr<Device>>> EveryBackend()
    {
        if (!gl)
            gl = std::make_unique<GlTestBackend>();
        if (!dx11System)
            dx11System = new Dx11System();
        // The recording and OpenGL devices are the same objects on repeated calls, while Direct3D
        // 11 gets a new device each time from the first adapter. State left on the first two
        // carries over within a test.
        return {{"recording", backend.device},
                {"OpenGL", gl->device},
                {"Direct3D 11", dx11System->CreateDevice(dx11System->GetAdapters()[0])}};
    }

    RecordingBackend backend;
    // Bound once to the first backend's device. It needs backend declared above it, and it doesn't
    // follow a later assignment to backend.
    Device& device = *backend.device;
    std::unique_ptr<GlTestBackend> gl;
    ptr<Dx11System> dx11System;
};

const PixelFormat Rgba8(PixelFormat::Pixel::RGBA, PixelFormat::Format::Unorm, PixelFormat::Size::Bits32, false);

TEST_F(GraphicsInterfaceTest, AdaptersAreListedOnceAndForeignObjectsAreRefused)
{
    const std::vector<ptr<Adapter>>& adapters = backend.system->GetAdapters();
    ASSERT_EQ(adapters.size(), 1u);
    EXPECT_EQ(backend.system->GetAdapters()[0], adapters[0]);
    EXPECT_EQ(ErrorOf([&] { backend.system->CreateDevice(new ForeignAdapter()); }), "Wrong adapter type");
    EXPECT_EQ(ErrorOf([&] { backend.system->CreateContext(new ForeignDevice()); }), "Wrong device type");
    EXPECT_EQ(ErrorOf([&] { device.CreatePresenter(new ForeignWindow(), nullptr); }), "Only Win32 window is allowed");
    EXPECT_EQ(device.GetSystem(), backend.system);
}

TEST_F(GraphicsInterfaceTest, WrapModesOutsideTheTableAreRefusedWhereverSettingsAreGiven)
{
    ptr<RawTextureData> image(new RawTextureData(nullptr, Rgba8, 4, 4, 0, 1, 0));
    for (const auto& [name, each] : EveryBackend())
    {
        // The lambdas below capture this reference; C++17 doesn't let a lambda capture a
        // structured binding such as each.
        Device& target = *each;
        for (int32_t mode : {-1, 0, 1, 2, 3, 4})
        {
            bool valid = mode >= 0 && mode <= 3;
            for (int32_t axis = 0; axis < 3; ++axis)
            {
                // Fresh settings for each axis keep the other two at their defaults, so a refusal
                // can only come from the axis under test.
                SamplerSettings settings;
                (axis == 0 ? settings.wrapU : axis == 1 ? settings.wrapV : settings.wrapW) = mode;
                // The backends wrap the refusal in their own messages.
                auto outcome = [&](const std::function<void()>& create)
                {
                    // Gives an empty string when the result is as expected. For mode 2 it passes
                    // on the error, which should be empty. For mode 4 it gives an empty string if
                    // the text contains the wrap mode message, and the "not refused" text if
                    // nothing was thrown or something else went wrong.
                    std::string error = ErrorOf(create);
                    if (valid || error.find("Invalid wrap mode") != std::string::npos)
                        return valid ? error : std::string();
                    return "not refused as a wrap mode: " + error;
                };
                EXPECT_EQ(outcome([&] { target.CreateSamplerState(settings); }), "")
                    << name << ": " << mode << " on " << axis;
                EXPECT_EQ(outcome([&] { target.CreateStaticTexture(*image, settings); }), "") << name;
                EXPECT_EQ(outcome([&] { target.CreateRenderBuffer(4, 4, Rgba8, settings); }), "") << name;
            }
        }
    }
}

// Reads the defaults of a fresh blend state before a setter touches them. The second half uses
// another fresh state, to show that SetAlpha alone switches blending on and leaves the colour
// source at its default.
void ExpectBlendStateDefaultsAndSetters(Device& device)
{
    ptr<BlendState> blend = device.CreateBlendState();
    EXPECT_FALSE(blend->IsEnabled());
    EXPECT_TRUE(blend->IsDirty());
    EXPECT_EQ(blend->GetColorSource(), BlendState::ColorSource::One);
    EXPECT_EQ(blend->GetColorDestination(), BlendState::ColorSource::Zero);
    EXPECT_EQ(blend->GetColorOperation(), BlendState::Operation::Add);
    EXPECT_EQ(blend->GetAlphaSource(), BlendState::AlphaSource::One);
    EXPECT_EQ(blend->GetAlphaDestination(), BlendState::AlphaSource::Zero);
    EXPECT_EQ(blend->GetAlphaOperation(), BlendState::Operation::Add);

    // Without this the flag would still be set from creation, and the check below would prove
    // nothing about SetColor.
    blend->ClearDirty();
    blend->SetColor(BlendState::ColorSource::DestinationColor, BlendState::ColorSource::SecondSourceAlpha,
                    BlendState::Operation::ReverseSubtract);
    EXPECT_TRUE(blend->IsEnabled());
    EXPECT_TRUE(blend->IsDirty());
    EXPECT_EQ(blend->GetColorSource(), BlendState::ColorSource::DestinationColor);
    // Comparing raw numbers pins the enumerator values themselves: SecondSourceAlpha is 12 and
    // ReverseSubtract is 1. Reordering the enums would break this even if the names still matched.
    EXPECT_EQ(static_cast<int32_t>(blend->GetColorDestination()), 12);
    EXPECT_EQ(static_cast<int32_t>(blend->GetColorOperation()), 1);

    ptr<BlendState> alphaOnly = device.CreateBlendState();
    alphaOnly->ClearDirty();
    alphaOnly->SetAlpha(BlendState::AlphaSource::OneMinusDestinationAlpha, BlendState::AlphaSource::One,
                        BlendState::Operation::Subtract);
    EXPECT_TRUE(alphaOnly->IsEnabled());
    EXPECT_TRUE(alphaOnly->IsDirty());
    EXPECT_EQ(static_cast<int32_t>(alphaOnly->GetAlphaSource()), 5);
    EXPECT_EQ(static_cast<int32_t>(alphaOnly->GetAlphaOperation()), 2);
    EXPECT_EQ(alphaOnly->GetColorSource(), BlendState::ColorSource::One);
}

TEST_F(GraphicsInterfaceTest, ANewBlendStateIsOffUntilAFactorIsSet)
{
    for (const auto& [name, each] : EveryBackend())
    {
        // The assertions sit in a shared helper, so this trace is what tells which backend failed.
        SCOPED_TRACE(name);
        ExpectBlendStateDefaultsAndSetters(*each);
    }
}

// Walks a frame buffer through empty slots, attaching, detaching and out-of-range access. Slot 7
// is accepted, while -1 and 8 are refused.
void ExpectFrameBufferSlots(Device& device)
{
    ptr<FrameBuffer> frameBuffer = device.CreateFrameBuffer();
    EXPECT_TRUE(frameBuffer->IsDirty());
    for (int32_t slot = 0; slot < FrameBuffer::ColorBufferCount; ++slot)
        EXPECT_EQ(frameBuffer->GetColorBuffer(slot), nullptr);
    EXPECT_EQ(frameBuffer->GetDepthStencilBuffer(), nullptr);

    frameBuffer->ClearDirty();
    ptr<RenderBuffer> target = device.CreateRenderBuffer(8, 8, Rgba8, SamplerSettings());
    frameBuffer->SetColorBuffer(7, target);
    EXPECT_TRUE(frameBuffer->IsDirty());
    EXPECT_EQ(frameBuffer->GetColorBuffer(7), target);
    frameBuffer->SetColorBuffer(7, nullptr);
    // One reference remains, the local target, so neither the slot nor the device holds on to a
    // detached buffer.
    EXPECT_EQ(target->GetReferenceCount(), 1) << "the old buffer is let go";

    EXPECT_EQ(ErrorOf([&] { frameBuffer->GetColorBuffer(8); }), "Invalid color buffer slot");
    EXPECT_EQ(ErrorOf([&] { frameBuffer->SetColorBuffer(-1, target); }), "Invalid color buffer slot");
    EXPECT_NE(device.CreateDepthStencilBuffer(8, 8, true)->GetTexture(), nullptr);
}

TEST_F(GraphicsInterfaceTest, FrameBufferSlotsAndTheDirtyFlag)
{
    for (const auto& [name, each] : EveryBackend())
    {
        SCOPED_TRACE(name);
        ExpectFrameBufferSlots(*each);
    }
    // The recording double's own conventions.
    EXPECT_EQ(device.CreateRenderBuffer(8, 8, PixelFormat(), SamplerSettings())->GetTopTexCoord(), 0.0f);
    EXPECT_NE(device.CreateDepthStencilBuffer(8, 8, true)->GetTexture(), nullptr);
    EXPECT_EQ(device.CreateDepthStencilBuffer(8, 8, false)->GetTexture(), nullptr);
}

// Counts and lifetimes as each backend can tell them: the recording double from its log, OpenGL from the
// reference counts of the engine's objects, Direct3D 11 from the stand-in's ledger of live objects.
TEST_F(GraphicsInterfaceTest, CapsCountsAndLifetimes)
{
    for (const auto& [name, each] : EveryBackend())
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(each->GetInstancingCaps(), Device::InstancedArrays | Device::DrawInstanced);
        EXPECT_EQ(each->GetColorBufferLimit(), 8);
        ptr<MemoryFile> hundredBytes(new MemoryFile(100));
        // A partial vertex is dropped: 100 bytes at 48 per vertex give 2, with 4 bytes left over.
        // For the dynamic buffer, 196608 / 48 is exactly 4096.
        EXPECT_EQ(each->CreateStaticVertexBuffer(hundredBytes, new VertexLayout(48))->GetVertexCount(), 2);
        EXPECT_EQ(each->CreateDynamicVertexBuffer(196608, new VertexLayout(48))->GetVertexCount(), 4096);
    }
    // Without instancing in the driver, the device offers none.
    ptr<RecordingSystem> plain(new RecordingSystem(0));
    EXPECT_EQ(plain->CreateDevice(plain->GetAdapters()[0])->GetInstancingCaps(), 0u);
    EXPECT_EQ(
        GlTestBackend(Testing::Without(0, Device::InstancedArrays | Device::DrawInstanced)).device->GetInstancingCaps(),
        0u);

    // Every object keeps its device (and the device its system) alive.
    ptr<RecordingLog> log = backend.log;
    // The render buffer is a temporary and its pointer dies with this statement, so from here the
    // test holds only the texture. The log has its own pointer above, because the backend it came
    // from is replaced below.
    ptr<Texture> texture = device.CreateRenderBuffer(4, 4, PixelFormat(), SamplerSettings())->GetTexture();
    EXPECT_EQ(log->Made("Texture"), 1);
    EXPECT_EQ(log->Made("SamplerState"), 1);
    // Drops the fixture's references to the old system and device. The old log still counts one
    // live device, held by the texture. The member device refers to that object and must not be
    // used once the texture is released.
    backend = RecordingBackend();
    EXPECT_EQ(log->Alive("Device"), 1);
    texture = nullptr;
    EXPECT_EQ(log->Alive("Device"), 0);
    EXPECT_EQ(log->Alive("SamplerState"), 0);

    // On OpenGL the texture holds the device, which deletes the names in its context, and the device its system.
    auto opengl = std::make_unique<GlTestBackend>();
    ptr<System> glSystem = opengl->system;
    texture = opengl->device->CreateRenderBuffer(4, 4, Rgba8, SamplerSettings())->GetTexture();
    // Counted while the local pointer, the test backend and the device refer to the system.
    // Resetting the backend takes off one, and releasing the texture takes off the device's own.
    int32_t held = glSystem->GetReferenceCount();
    opengl.reset();
    EXPECT_EQ(glSystem->GetReferenceCount(), held - 1) << "the device outlives everything but the texture";
    texture = nullptr;
    EXPECT_EQ(glSystem->GetReferenceCount(), held - 2) << "the device goes with the texture";

    // On Direct3D 11 the texture holds its view and sampler state; the device holds its system, and the last
    // reference releases every Direct3D object.
    int32_t live = D3D11Fake::LiveObjects();
    ptr<Dx11System> dx11(new Dx11System());
    ptr<Device> dx11Device = dx11->CreateDevice(dx11->GetAdapters()[0]);
    // Forgets the calls made while setting up the device, so the counts below cover just the
    // render buffer.
    D3D11Fake::ClearCalls();
    texture = dx11Device->CreateRenderBuffer(4, 4, Rgba8, SamplerSettings())->GetTexture();
    EXPECT_EQ(D3D11Fake::CountOf("ID3D11Device::CreateTexture2D"), 1u);
    EXPECT_EQ(D3D11Fake::CountOf("ID3D11Device::CreateSamplerState"), 1u);
    // Keeps the name rather than the pointer, so the view can still be looked up in the fake after
    // it is destroyed.
    std::string view = D3D11Fake::NameOf(texture.DynamicCast<Dx11Texture>()->GetView());
    held = dx11->GetReferenceCount();
    dx11Device = nullptr;
    EXPECT_EQ(dx11->GetReferenceCount(), held - 1) << "the device lets its system go";
    // The view outlives the test's device pointer while the texture holds it. The cut at 8 is the
    // length of "View of ".
    EXPECT_EQ(D3D11Fake::Describe(view).substr(0, 8), "View of ");
    texture = nullptr;
    EXPECT_EQ(D3D11Fake::Describe(view), "gone");
    dx11 = nullptr;
    // Compared with the count taken at the start rather than with zero, since the fixture's own
    // dx11System from EveryBackend is still alive.
    EXPECT_EQ(D3D11Fake::LiveObjects(), live);
}

TEST_F(GraphicsInterfaceTest, APresenterDrawsIntoItsWindowAndFollowsItsSize)
{
    Win32Shim::Testing::SetMessageBoxesEnabled(false);
    ptr<Platform::Window> window;
    ptr<Presenter> presenter;
    // Window and presenter are declared outside the lambda so they outlive it. A refusal while
    // creating either turns into a readable message in the check below.
    std::string error = ErrorOf(
        [&]
        {
            window = backend.system->GetAdapters()[0]->CreateOptimizedWindow("Presenter", 100, 100, 320, 240);
            presenter = device.CreatePresenter(window, nullptr);
        });
    EXPECT_EQ(error, "");
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(presenter->GetDevice(), backend.device);
    EXPECT_EQ(presenter->GetWidth(), 320);
    EXPECT_EQ(presenter->GetHeight(), 240);
    EXPECT_NE(presenter->GetFrameBuffer()->GetColorBuffer(0), nullptr) << "colour target 0 is the back buffer";
    EXPECT_EQ(presenter.DynamicCast<RecordingPresenter>()->GetSwapInterval(), 1);
    // Empties the log of earlier calls, so that the comparison below sees exactly the three that
    // follow, in order.
    backend.log->TakeCalls();
    presenter->SetSwapInterval(0);
    presenter->Present();
    presenter->Resize(640, 400);
    EXPECT_EQ(backend.log->TakeCalls(), (std::vector<std::string>{"SetSwapInterval 0", "Present", "Resize 640 400"}));
    EXPECT_EQ(presenter->GetWidth(), 640);
}
} // namespace
} // namespace Corvane::Graphics
