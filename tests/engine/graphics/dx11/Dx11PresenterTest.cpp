/*
 * Runs the DirectX 11 presenter against a fake of DXGI and Direct3D 11 that records the calls made
 * to it, and checks those calls, the reported size and the error texts. The set-up opens a device
 * and a 320 x 240 window; the tests create a presenter on that window, then present, resize or
 * change the mode and compare the recorded names and argument strings. A failure is armed by
 * method name before the call that should meet it. A window event reaches the presenter while the
 * window handles its events, so a test that injects one has to call Turn afterwards.
 */
#include "engine/graphics/dx11/Dx11Presenter.h"

#include "engine/base/Handler.h"
#include "engine/graphics/MonitorMode.h"
#include "engine/graphics/dx11/Dx11FrameBuffer.h"
#include "engine/graphics/dx11/DxgiMonitorMode.h"
#include "engine/platform/Win32Window.h"
#include "tests/engine/graphics/dx11/Dx11Fixture.h"

#include <Win32ShimTesting.h>

namespace Corvane::Graphics
{
namespace
{
using StringList = std::vector<std::string>;

// Win32Window::Do takes a handler, and these tests want just the window events it deals with, so
// Fire does nothing.
class NoHandler : public Handler
{
public:
    void Fire() override {}
};

// Implements the whole Window interface without being a Win32Window, so CreatePresenter accepts it
// as an argument and has to reject it by its concrete type.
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

// The same trick for modes: a proper MonitorMode that is not a DxgiMonitorMode. It is refused both
// when a presenter is created with it and when it is given to SetMode later.
class ForeignMode : public MonitorMode
{
public:
    int32_t GetWidth() override { return 1; }
    int32_t GetHeight() override { return 1; }
    float GetRefreshRate() override { return 0.0f; }
    std::string GetName() override { return "foreign"; }
};

// The description comes back field by field in the recorded ResizeTarget call: Mode(1920, 1080) is
// seen there as "1920x1080 60/1 Format=28 Scanline=1 Scaling=0".
ptr<MonitorMode> Mode(UINT width, UINT height)
{
    return new DxgiMonitorMode({width,
                                height,
                                {60, 1},
                                DXGI_FORMAT_R8G8B8A8_UNORM,
                                DXGI_MODE_SCANLINE_ORDER_PROGRESSIVE,
                                DXGI_MODE_SCALING_UNSPECIFIED});
}

class PresenterTest : public Dx11Fixture
{
protected:
    void SetUp() override
    {
        // ErrorOf turns an exception into its text and gives an empty string when there is none,
        // so a failed set-up is reported with its reason. Turn runs before Open, so events left
        // from creating the window are dealt with before a presenter exists.
        std::string error = ErrorOf(
            [&]
            {
                window = Platform::Win32Window::CreateForDirectX("Presenter", 100, 100, 320, 240);
                Turn();
                Open();
            });
        ASSERT_EQ(error, "");
    }

    // A failed ASSERT returns from this function alone: the failure is recorded, but the calling
    // test carries on.
    void Turn() { ASSERT_TRUE(window->Do(&handler)); }

    // One frame into the presenter's frame buffer; the back buffer stays bound afterwards.
    void DrawFrame(Presenter& target)
    {
        // The context binds the frame buffer when it clears or draws, not when this setter is
        // made. The setter ends with the function, yet nothing is unbound on the device then,
        // which is the state the resize tests start from.
        Context::LetFrameBuffer letFrameBuffer(*context, target.GetFrameBuffer());
        context->ClearColor(0, {0.0f, 0.0f, 0.0f, 1.0f});
        context->Draw(0);
        target.Present();
    }

    NoHandler handler;
    ptr<Platform::Win32Window> window;
};

TEST_F(PresenterTest, MakesAWindowedSwapChainOfTheClientSize)
{
    // A null mode means windowed: ResizeTarget is still called once, but SetFullscreenState is
    // missing from the list below.
    ptr<Presenter> presenter = device->CreatePresenter(window, nullptr);
    EXPECT_EQ(presenter->GetWidth(), 320);
    EXPECT_EQ(presenter->GetHeight(), 240);
    EXPECT_EQ(presenter->GetDevice(), device);
    EXPECT_EQ(Methods(), (StringList{"CreateSwapChain", "MakeWindowAssociation", "ResizeTarget"}));
    // The part of the detail before the first space is left out of the comparison.
    std::string swapChain = LastDetail("IDXGIFactory::CreateSwapChain");
    EXPECT_EQ(swapChain.substr(swapChain.find(' ')), " 320x240 0/0 Format=28 Scanline=0 Scaling=0 Samples=1/0 Usage=96 "
                                                     "Buffers=2 Window=yes Windowed=1 Effect=0 Flags=2");
    EXPECT_EQ(LastDetail("IDXGIFactory::MakeWindowAssociation"), "Window=yes Flags=1");
}

TEST_F(PresenterTest, PresentsWithTheSwapInterval)
{
    ptr<Presenter> presenter = device->CreatePresenter(window, nullptr);
    presenter->Present();
    EXPECT_EQ(LastDetail("IDXGISwapChain::Present"), "Interval=1 Flags=0");
    presenter->SetSwapInterval(0);
    presenter->Present();
    EXPECT_EQ(LastDetail("IDXGISwapChain::Present"), "Interval=0 Flags=0");
    // An armed failure is used up by one call: the next Present, with interval 4, succeeds without
    // a reset.
    D3D11Fake::FailCall("IDXGISwapChain::Present", E_FAIL);
    EXPECT_EQ(ErrorOf([&] { presenter->Present(); }), "Can't present");
    presenter->SetSwapInterval(4);
    EXPECT_EQ(ErrorOf([&] { presenter->Present(); }), "");
    // The setter takes 5 without complaint; it is Present that fails. 4 is the largest interval
    // that passes.
    presenter->SetSwapInterval(5);
    EXPECT_EQ(ErrorOf([&] { presenter->Present(); }), "Can't present") << "Direct3D presents at most every 4th frame";
}

// Uses a swap chain of its own to prove that the fake enforces DXGI's rule. Without that, the next
// test could not show that the presenter unbinds its back buffer for a reason.
TEST_F(PresenterTest, TheSwapChainRefusesToResizeWhileTheBackBufferIsBound)
{
    ptr<Presenter> presenter = device->CreatePresenter(window, nullptr);
    DrawFrame(*presenter);
    // What resizing without unbinding first meets.
    D3D11Fake::ClearCalls();
    ComPointer<IDXGIFactory> factory(system->GetFactory());
    DXGI_SWAP_CHAIN_DESC desc{};
    desc.BufferDesc = {16, 16, {0, 0}, DXGI_FORMAT_R8G8B8A8_UNORM};
    ComPointer<IDXGISwapChain> swapChain;
    ASSERT_EQ(factory->CreateSwapChain(device->GetInterface(), &desc, swapChain.Receive()), S_OK);
    ComPointer<ID3D11Texture2D> texture;
    swapChain->GetBuffer(0, IID_ID3D11Texture2D, reinterpret_cast<void**>(texture.Receive()));
    ComPointer<ID3D11RenderTargetView> view;
    device->GetInterface()->CreateRenderTargetView(texture.Get(), nullptr, view.Receive());
    ID3D11RenderTargetView* views[1] = {view.Get()};
    device->GetImmediateContext()->OMSetRenderTargets(1, views, nullptr);
    // DXGI refuses to resize while references to the buffers remain. With the local ones dropped,
    // the binding in the context is what is left to cause the refusal.
    texture.Reset();
    view.Reset();
    EXPECT_EQ(swapChain->ResizeBuffers(2, 32, 32, DXGI_FORMAT_R8G8B8A8_UNORM, 2), DXGI_ERROR_INVALID_CALL);
    // Unbinding lets go of the last reference, so the same call with the same arguments now
    // succeeds.
    device->GetImmediateContext()->OMSetRenderTargets(0, nullptr, nullptr);
    EXPECT_EQ(swapChain->ResizeBuffers(2, 32, 32, DXGI_FORMAT_R8G8B8A8_UNORM, 2), S_OK);
}

TEST_F(PresenterTest, AWindowResizeAfterAFrameGetsNewBuffersOfTheNewSize)
{
    ptr<Presenter> presenter = device->CreatePresenter(window, nullptr);
    // Stays in force across the resize, while the setter inside DrawFrame for the same frame
    // buffer comes and goes.
    Context::LetFrameBuffer kept(*context, presenter->GetFrameBuffer());
    DrawFrame(*presenter);
    // The detail tells one bound view from another, so it can be compared with the target bound
    // after the resize.
    std::string firstTarget = LastDetail("ID3D11DeviceContext::OMSetRenderTargets");
    D3D11Fake::ClearCalls();
    Win32Shim::Testing::InjectWindowEvent(window->GetHandle(), SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600);
    Turn();
    EXPECT_EQ(presenter->GetWidth(), 800);
    EXPECT_EQ(presenter->GetHeight(), 600);
    // The order matters: the target is unbound first, or ResizeBuffers would be refused. The new
    // back buffer is not fetched here but at the next draw.
    EXPECT_EQ(Methods(), (StringList{"OMSetRenderTargets", "ResizeBuffers"}));
    EXPECT_EQ(LastDetail("IDXGISwapChain::ResizeBuffers"), "Count=2 800x600 Format=28 Flags=2");
    // The frame buffer setter outlived the resize: the next draw binds the new back buffer.
    D3D11Fake::ClearCalls();
    context->Draw(0);
    EXPECT_EQ(Methods(), (StringList{"GetBuffer", "CreateRenderTargetView", "OMSetRenderTargets", "Draw"}));
    EXPECT_NE(LastDetail("ID3D11DeviceContext::OMSetRenderTargets"), firstTarget);
}

TEST_F(PresenterTest, AMinimisedWindowKeepsItsBuffers)
{
    ptr<Presenter> presenter = device->CreatePresenter(window, nullptr);
    DrawFrame(*presenter);
    D3D11Fake::ClearCalls();
    // Windows gives a minimised window a client size of 0 x 0. That size is ignored: no call is
    // made and the old width stays. The armed failure below then shows that a real size does reach
    // ResizeBuffers.
    presenter->Resize(0, 0);
    EXPECT_TRUE(Methods().empty());
    EXPECT_EQ(presenter->GetWidth(), 320);
    D3D11Fake::FailCall("IDXGISwapChain::ResizeBuffers", E_FAIL);
    EXPECT_EQ(ErrorOf([&] { presenter->Resize(640, 480); }), "Can't resize buffers");
}

TEST_F(PresenterTest, FullScreenIsEnteredOnceAndLeftAtDestruction)
{
    ptr<Presenter> presenter = device->CreatePresenter(window, nullptr);
    presenter->SetMode(Mode(1280, 720));
    // Already in full screen, so this one just retargets the swap chain and adds no second
    // SetFullscreenState call.
    presenter->SetMode(Mode(1920, 1080));
    std::vector<D3D11Fake::Call> calls = D3D11Fake::CallsOf("IDXGISwapChain::SetFullscreenState");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].detail, "Fullscreen=1 Output=-");
    EXPECT_EQ(LastDetail("IDXGISwapChain::ResizeTarget"), "1920x1080 60/1 Format=28 Scanline=1 Scaling=0");
    EXPECT_EQ(presenter->GetWidth(), 1280);
    EXPECT_EQ(ErrorOf([&] { presenter->SetMode(new ForeignMode()); }),
              "Can't set mode BECAUSE Only DXGI monitor mode allowed");
    // Dropping the reference destroys the presenter. DXGI does not allow a swap chain to be
    // released in full screen, so the destructor has to leave it first: one call to enter and one
    // to leave make 2.
    presenter = nullptr;
    EXPECT_EQ(LastDetail("IDXGISwapChain::SetFullscreenState"), "Fullscreen=0 Output=-");
    EXPECT_EQ(D3D11Fake::CountOf("IDXGISwapChain::SetFullscreenState"), 2u);
}

// The frame buffer can be held longer than its presenter, so it must not reach into a destroyed
// one. Its colour view turns null, and clearing and drawing then pass without an error or a clear
// call.
TEST_F(PresenterTest, AFrameBufferThatOutlivesItsPresenterDrawsWithoutABackBuffer)
{
    ptr<FrameBuffer> frameBuffer;
    {
        ptr<Presenter> presenter = device->CreatePresenter(window, nullptr);
        DrawFrame(*presenter);
        frameBuffer = presenter->GetFrameBuffer();
    }
    D3D11Fake::ClearCalls();
    Context::LetFrameBuffer letFrameBuffer(*context, frameBuffer);
    context->ClearColor(0, {0.0f, 0.0f, 0.0f, 1.0f});
    context->Draw(0);
    EXPECT_EQ(frameBuffer.DynamicCast<Dx11FrameBuffer>()->GetColorView(0), nullptr);
    EXPECT_TRUE(D3D11Fake::CallsOf("ID3D11DeviceContext::ClearRenderTargetView").empty())
        << "no clear of a back buffer that is gone";
}

TEST_F(PresenterTest, CreationFailures)
{
    // The method is the one to fail, and the error is the whole chain, outermost message first,
    // with each cause after BECAUSE.
    struct Case
    {
        const char* method;
        const char* error;
    };
    const Case cases[] = {
        {"IDXGIFactory::CreateSwapChain", "Can't create DirectX 11 window presenter BECAUSE Can't create DirectX 11 "
                                          "swap chain presenter BECAUSE Can't create swap chain"},
        {"IDXGIFactory::MakeWindowAssociation",
         "Can't create DirectX 11 window presenter BECAUSE Can't create "
         "DirectX 11 swap chain presenter BECAUSE Can't make window association"},
        {"IDXGISwapChain::ResizeTarget", "Can't create DirectX 11 window presenter BECAUSE Can't create DirectX 11 "
                                         "swap chain presenter BECAUSE Can't set mode BECAUSE Can't resize target"},
    };
    for (const Case& test : cases)
    {
        // A constructor that throws half way must release what it has made: when
        // MakeWindowAssociation fails, the swap chain already exists. An equal count of live
        // objects shows that nothing leaked.
        int live = D3D11Fake::LiveObjects();
        D3D11Fake::FailCall(test.method, E_FAIL);
        EXPECT_EQ(ErrorOf([&] { device->CreatePresenter(window, nullptr); }), test.error);
        EXPECT_EQ(D3D11Fake::LiveObjects(), live) << test.method;
    }
    // Wrong types are caught before the swap chain stage, so the messages lack the "swap chain
    // presenter" layer seen above.
    EXPECT_EQ(ErrorOf([&] { device->CreatePresenter(new ForeignWindow(), nullptr); }),
              "Can't create DirectX 11 window presenter BECAUSE Only Win32 window is allowed");
    EXPECT_EQ(ErrorOf([&] { device->CreatePresenter(window, new ForeignMode()); }),
              "Can't create DirectX 11 window presenter BECAUSE Only DXGI monitor mode allowed");

    ptr<Presenter> presenter = device->CreatePresenter(window, nullptr);
    // Creating a presenter fetches no back buffer, so a failure armed now is met by GetBackBuffer.
    // It gets the texture first and then makes the view, and the two failures are tried in that
    // order.
    D3D11Fake::FailCall("IDXGISwapChain::GetBuffer", E_FAIL);
    EXPECT_EQ(ErrorOf([&] { presenter.DynamicCast<Dx11Presenter>()->GetBackBuffer(); }),
              "Can't get back buffer texture");
    D3D11Fake::FailCall("ID3D11Device::CreateRenderTargetView", E_FAIL);
    EXPECT_EQ(ErrorOf([&] { presenter.DynamicCast<Dx11Presenter>()->GetBackBuffer(); }),
              "Can't create back buffer render target view");
}
} // namespace
} // namespace Corvane::Graphics
