/*
 * Runs the OpenGL backend against real windows and a real driver, with a WGL shim between them
 * that can cap the context version, emulate swap control and count calls. Control goes from system
 * to adapter to device, and then to a context and a presenter bound to a window. Refusals are
 * checked by their exact error text, and drawing by reading pixels back from the shown window. The
 * shim's settings outlive a test, so the fixture puts them back afterwards.
 */
#include "engine/base/Handler.h"
#include "engine/graphics/Adapter.h"
#include "engine/graphics/Monitor.h"
#include "engine/graphics/MonitorMode.h"
#include "engine/graphics/Presenter.h"
#include "engine/graphics/SamplerSettings.h"
#include "engine/graphics/gl/GlFrameBuffer.h"
#include "engine/graphics/gl/WglPresenter.h"
#include "engine/platform/Win32Window.h"
#include "tests/engine/graphics/gl/support/GlTestBackend.h"
#include "tests/engine/support/ErrorOf.h"
#include "tests/support/display/OpenGlDrivers.h"
#include "tests/support/display/ShownPixel.h"
#include "tests/support/graphics/RecordingSystem.h"

#include <GL/glew.h>
#include <GL/wglew.h>
#include <WglShimTesting.h>
#include <gtest/gtest.h>

namespace Corvane::Graphics
{
namespace
{
using Corvane::Testing::ErrorOf;
using Testing::GlTestBackend;
using Testing::Without;
using TestSupport::ShownPixel;

class GlDeviceTest : public testing::Test
{
protected:
    // GoogleTest runs this even when a failed ASSERT leaves the test body early. A version cap or
    // emulated swap control set by one test therefore can't reach the next.
    void TearDown() override
    {
        WglShim::Testing::SetMaxContextVersion(0, 0);
        WglShim::Testing::SetSwapControlOffered(true);
        WglShim::Testing::SetSwapControlEmulated(false);
        TestSupport::PinOpenGlDrivers();
    }
};

TEST_F(GlDeviceTest, ListsAreEnumeratedOnceAndKept)
{
    ptr<GlSystem> system(new GlSystem());
    const std::vector<ptr<Adapter>>& adapters = system->GetAdapters();
    ASSERT_FALSE(adapters.empty());
    // Addresses are compared, not contents: the second call must hand back the same vector, so a
    // reference held by a caller stays good.
    EXPECT_EQ(&system->GetAdapters(), &adapters);
    EXPECT_EQ(adapters[0]->GetId(), "\\\\.\\DISPLAY1");
    const std::vector<ptr<Monitor>>& monitors = adapters[0]->GetMonitors();
    ASSERT_EQ(monitors.size(), 1u);
    EXPECT_EQ(adapters[0]->GetMonitors()[0], monitors[0]);
    const std::vector<ptr<MonitorMode>>& modes = monitors[0]->GetModes();
    ASSERT_FALSE(modes.empty());
    EXPECT_EQ(monitors[0]->GetModes()[0], modes[0]);
    // The rate is a float, and std::to_string would print it with six decimals, so the cast to int
    // is needed to match a name ending like "60 Hz".
    EXPECT_EQ(modes[0]->GetName(), "1280x1024, 32 bit, " + std::to_string(int(modes[0]->GetRefreshRate())) + " Hz");
    // Null is expected even though 1280x1024 is the size of the first listed mode: this backend
    // makes no modes on request.
    EXPECT_EQ(monitors[0]->TryCreateMode(1280, 1024), nullptr);
    Monitor::Rect rect = monitors[0]->GetRect();
    EXPECT_EQ(rect.right, 1280);
    EXPECT_EQ(rect.bottom, 1024);
}

TEST_F(GlDeviceTest, ObjectsOfAnotherBackendAreRefused)
{
    ptr<GlSystem> system(new GlSystem());
    ptr<RecordingSystem> recording(new RecordingSystem());
    EXPECT_EQ(ErrorOf([&] { system->CreateDevice(recording->GetAdapters()[0]); }),
              "Can't create OpenGL device BECAUSE Wrong adapter type");
    // The recording system accepts its own adapter, so the device is valid in itself and only its
    // type can make the OpenGL system refuse it.
    ptr<Device> recordingDevice = recording->CreateDevice(recording->GetAdapters()[0]);
    EXPECT_EQ(ErrorOf([&] { system->CreateContext(recordingDevice); }),
              "Can't create OpenGL context BECAUSE Wrong device type");
}

TEST_F(GlDeviceTest, DeviceComesUpWithEveryFeatureOfMesaAndNoPendingError)
{
    GlTestBackend backend;
    const uint32_t all =
        GlDevice::UniformBuffers | GlDevice::SamplerObjects | GlDevice::VertexAttribBinding | GlDevice::TextureStorage;
    EXPECT_EQ(backend.device->GetCaps(), all);
    EXPECT_EQ(backend.device->GetInstancingCaps(), uint32_t(Device::InstancedArrays | Device::DrawInstanced));
    EXPECT_EQ(backend.device->GetColorBufferLimit(), 8);
    // OpenGL keeps an error pending until it is read, so a bad call during setup would show up
    // here. The read comes before the second backend is built, because it asks the current
    // context.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // The first mask removes device features and the second instancing features. Uniform buffers,
    // attribute binding and DrawInstanced must remain.
    GlTestBackend masked(Without(GlDevice::SamplerObjects | GlDevice::TextureStorage, Device::InstancedArrays));
    EXPECT_EQ(masked.device->GetCaps(), all & ~uint32_t(GlDevice::SamplerObjects | GlDevice::TextureStorage));
    EXPECT_EQ(masked.device->GetInstancingCaps(), uint32_t(Device::DrawInstanced));
    // The driver does have samplers, as the first backend showed, so this refusal proves that the
    // device goes by its masked caps.
    EXPECT_EQ(ErrorOf([&] { masked.device->CreateSamplerState(SamplerSettings()); }),
              "Can't create OpenGL sampler state BECAUSE Samplers are not supported");
}

TEST_F(GlDeviceTest, DriverRefusingEveryVersionOfTheLadderFailsTheDevice)
{
    WglShim::Testing::SetMaxContextVersion(3, 1);
    ptr<GlSystem> system(new GlSystem());
    EXPECT_EQ(ErrorOf([&] { system->CreateDevice(system->GetAdapters()[0]); }),
              "Can't create OpenGL device BECAUSE Can't create OpenGL window context");
    // The same system and adapter serve the second attempt, so the failed one must leave nothing
    // behind that blocks a later device.
    WglShim::Testing::SetMaxContextVersion(3, 2);
    EXPECT_EQ(ErrorOf([&] { system->CreateDevice(system->GetAdapters()[0]); }), "");
}

TEST_F(GlDeviceTest, PresenterBindsOnceSwapsWithTheWantedIntervalAndIsShown)
{
    // Set before the backend exists, because GLEW fills its extension flags when it is initialised
    // and does not follow later changes.
    WglShim::Testing::SetSwapControlEmulated(true);
    GlTestBackend backend;
    ptr<Platform::Window> window = backend.system->GetAdapters()[0]->CreateOptimizedWindow("GL test", 0, 0, 64, 48);
    auto* win32Window = static_cast<Platform::Win32Window*>(window.get());
    ptr<Presenter> presenter = backend.device->CreatePresenter(window, nullptr);
    EXPECT_EQ(presenter->GetWidth(), win32Window->GetClientWidth());
    // Name 0 is OpenGL's default framebuffer, the one that belongs to the window.
    EXPECT_EQ(presenter->GetFrameBuffer().DynamicCast<GlFrameBuffer>()->GetName(), 0u);

    // Setup makes contexts current too, so the counters start afresh here. Of the two binds below,
    // the second finds its presenter already bound and must cost no call.
    WglShim::Testing::ResetCallCounts();
    backend.device->BindPresenter(presenter.get());
    backend.device->BindPresenter(presenter.get());
    EXPECT_EQ(WglShim::Testing::GetCallCounts().makeCurrent, 1);

    {
        Context::LetFrameBuffer letFrameBuffer(*backend.context, presenter->GetFrameBuffer());
        backend.context->ClearColor(0, {0.0f, 1.0f, 0.0f, 1.0f});
        // Xvfb's driver has no swap control; the layer keeps the interval in its place (see the fixture).
        ASSERT_TRUE(WGLEW_EXT_swap_control);
        // Calls expected for each change of interval. Two presents at interval 1 give one call,
        // and the later change to 0 brings the total to two.
        const int perChange = 1;
        presenter->Present();
        presenter->Present();
        EXPECT_EQ(WglShim::Testing::GetCallCounts().swapInterval, perChange);
        EXPECT_EQ(wglGetSwapIntervalEXT(), 1);
        EXPECT_EQ(WglShim::Testing::GetCallCounts().swapBuffers, 2);
        EXPECT_EQ(ShownPixel(win32Window->GetHandle(), 10, 10), 0x00FF00ul);
        presenter->SetSwapInterval(0);
        presenter->Present();
        // Setting 0 again is no change, so the Present after it must not pass the interval to the
        // driver a second time.
        presenter->SetSwapInterval(0);
        presenter->Present();
        EXPECT_EQ(WglShim::Testing::GetCallCounts().swapInterval, 2 * perChange);
        EXPECT_EQ(wglGetSwapIntervalEXT(), 0);

        presenter->Resize(32, 16);
        EXPECT_EQ(presenter->GetWidth(), 32);
        EXPECT_EQ(presenter->GetHeight(), 16);
    }

    // A null mode is accepted without an error, while a real one leads to a display change that
    // fails here.
    presenter->SetMode(nullptr);
    EXPECT_EQ(ErrorOf([&] { presenter->SetMode(backend.system->GetAdapters()[0]->GetMonitors()[0]->GetModes()[0]); }),
              "Can't set mode for WGL presenter BECAUSE Can't change display settings");
    // The presenter goes first, while the window it draws to still exists.
    presenter = nullptr;
    window = nullptr;
}

// Does nothing when fired, so the resize test can turn the window's loop without drawing anything.
class NoFrame : public Handler
{
public:
    void Fire() override {}
};

TEST_F(GlDeviceTest, ResizedWindowIsPresentedWhole)
{
    GlTestBackend backend;
    ptr<Platform::Window> window = backend.system->GetAdapters()[0]->CreateOptimizedWindow("GL resize", 0, 0, 64, 48);
    auto* win32Window = static_cast<Platform::Win32Window*>(window.get());
    ptr<Presenter> presenter = backend.device->CreatePresenter(window, nullptr);
    // The flags make the zero position and the null order argument ignored. 96x72 is the outer
    // size, frame included, which is why the checks below ask for the client size instead of these
    // numbers.
    ASSERT_TRUE(SetWindowPos(win32Window->GetHandle(), nullptr, 0, 0, 96, 72, SWP_NOMOVE | SWP_NOZORDER));
    ptr<Handler> handler(new NoFrame());
    for (int turn = 0; turn < 3; ++turn)
        ASSERT_TRUE(win32Window->Do(handler.get()));
    EXPECT_EQ(presenter->GetWidth(), win32Window->GetClientWidth());
    EXPECT_EQ(presenter->GetHeight(), win32Window->GetClientHeight());
    // Equal sizes alone would also pass if neither side had grown, so this proves that the resize
    // took place.
    ASSERT_GT(presenter->GetWidth(), 64);
    {
        Context::LetFrameBuffer letFrameBuffer(*backend.context, presenter->GetFrameBuffer());
        backend.context->ClearColor(0, {0.0f, 0.0f, 1.0f, 1.0f});
        presenter->Present();
    }
    // Samples near the bottom right corner, the part an image of the old size could miss: a width
    // of 90 is read at x = 88. The colour has red in its high byte and blue in its low one.
    EXPECT_EQ(ShownPixel(win32Window->GetHandle(), presenter->GetWidth() - 2, presenter->GetHeight() - 2), 0x0000FFul);
    presenter = nullptr;
}

TEST_F(GlDeviceTest, PresenterWantsAWin32WindowAndMode)
{
    GlTestBackend backend;
    // A missing window is reported by the same call that was given it, so no presenter without a
    // window comes into being.
    EXPECT_EQ(ErrorOf([&] { backend.device->CreatePresenter(nullptr, nullptr); }), "Only Win32 window is allowed");
}
} // namespace
} // namespace Corvane::Graphics
