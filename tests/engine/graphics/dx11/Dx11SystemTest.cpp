/*
 * Checks how the DirectX 11 system finds adapters, monitors and display modes and creates devices,
 * all against a fake DXGI and Direct3D 11 whose adapter list the tests edit before they create a
 * system. Adapters are enumerated at the first request and kept after a success, so edits and
 * armed failures have to be in place before that request. Errors are compared as whole message
 * chains. Mode names and window centring are plain calculations and need no calls recorded.
 */
#include "engine/graphics/MonitorMode.h"
#include "engine/graphics/dx11/DxgiMonitor.h"
#include "engine/graphics/dx11/DxgiMonitorMode.h"
#include "tests/engine/graphics/dx11/Dx11Fixture.h"
#include "tests/support/graphics/RecordingSystem.h"

#include <Win32ShimModules.h>

#include <cstdlib>

namespace Corvane::Graphics
{
namespace
{
using SystemTest = Dx11Fixture;

// Does without the fixture, under which the DLLs count as present. The threadsafe style starts the
// test program anew for the child process, so no DLL cache is inherited, and the child exits with
// 0 when IsSupported is false.
TEST(Dx11SystemSupport, WithoutTheDllsIsSupportedIsFalse)
{
    // A fresh process: the DLL cache of this one may already hold the fake.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(Dx11System::IsSupported() ? 1 : 0), ::testing::ExitedWithCode(0), "");
}

TEST_F(SystemTest, WithTheFakeIsSupportedIsTrue)
{
    EXPECT_TRUE(Dx11System::IsSupported());
}

TEST_F(SystemTest, ListsEveryAdapterOnceWithIdAndName)
{
    // The id pair is given low part first, while the id text puts the high part first: {7, -2}
    // becomes "-2.7". The accented name checks the conversion from UTF-16.
    D3D11Fake::Adapters().push_back({u"Second \u00e9", {7, -2}, {}});
    ptr<Dx11System> dx11(new Dx11System());
    const auto& adapters = dx11->GetAdapters();
    ASSERT_EQ(adapters.size(), 2u);
    EXPECT_EQ(adapters[0]->GetId(), "0.5");
    EXPECT_EQ(adapters[1]->GetId(), "-2.7");
    EXPECT_EQ(adapters[1]->GetName(), "Second \u00e9");
    // The same list object comes back, so it was kept. Two adapters take 3 EnumAdapters calls, the
    // third of which finds the end, and the repeated request adds none.
    EXPECT_EQ(&dx11->GetAdapters(), &adapters);
    EXPECT_EQ(D3D11Fake::CountOf("IDXGIFactory::EnumAdapters"), 3u);
    EXPECT_EQ(LastDetail("CreateDXGIFactory"), "Factory=yes");
}

TEST_F(SystemTest, NoAdaptersGivesAnEmptyList)
{
    // The very first EnumAdapters call now reports the end of the list, which counts as a valid
    // empty result and not as an error.
    D3D11Fake::Adapters().clear();
    ptr<Dx11System> dx11(new Dx11System());
    EXPECT_TRUE(dx11->GetAdapters().empty());
}

TEST_F(SystemTest, FailuresAreWrappedAndTheListIsMadeAgainNextTime)
{
    // nth picks which call of the method fails. EnumAdapters fails at its second call, when one
    // adapter has already been found.
    struct Case
    {
        const char* method;
        int nth;
        const char* error;
    };
    const Case cases[] = {
        {"CreateDXGIFactory", 1, "Can't get adapters of DirectX 11 system BECAUSE Can't create DXGI Factory"},
        {"IDXGIFactory::EnumAdapters", 2, "Can't get adapters of DirectX 11 system BECAUSE Error enumerating adapters"},
        {"IDXGIAdapter::GetDesc", 1,
         "Can't get adapters of DirectX 11 system BECAUSE Can't create DXGI Adapter BECAUSE Can't get adapter desc"},
    };
    for (const Case& test : cases)
    {
        D3D11Fake::Adapters().push_back({u"Second", {1, 0}, {}});
        ptr<Dx11System> dx11(new Dx11System());
        D3D11Fake::FailCall(test.method, E_FAIL, test.nth);
        EXPECT_EQ(ErrorOf([&] { dx11->GetAdapters(); }), test.error) << test.method;
        // The failed attempt leaves nothing behind: the next request enumerates afresh and finds
        // both adapters, not a partial list.
        EXPECT_EQ(dx11->GetAdapters().size(), 2u) << test.method;
        // Takes the added adapter away again; without this the second round would find three.
        D3D11Fake::Reset();
    }
}

TEST_F(SystemTest, CreatesTheDeviceWithTheSpecifiedArguments)
{
    Open();
    EXPECT_EQ(device->GetInstancingCaps(), 3u);
    EXPECT_EQ(device->GetColorBufferLimit(), 8);
    EXPECT_EQ(device->GetSystem(), system);
    ptr<Dx11System> dx11(new Dx11System());
    dx11->CreateDevice(dx11->GetAdapters()[0]);
    // The text before the first space of the detail is left out of the comparison.
    EXPECT_EQ(LastDetail("D3D11CreateDevice").substr(LastDetail("D3D11CreateDevice").find(' ')),
              " Driver=0 Software=none Flags=1 Levels=[a000] SDK=7");
}

TEST_F(SystemTest, DeviceAndContextFailures)
{
    ptr<Dx11System> dx11(new Dx11System());
    // Supplies an adapter and a device that fit the interfaces but belong to another system, so
    // the DirectX 11 system has to refuse them by type.
    ptr<RecordingSystem> other(new RecordingSystem());
    EXPECT_EQ(ErrorOf([&] { dx11->CreateDevice(other->GetAdapters()[0]); }),
              "Can't create DirectX 11 device BECAUSE Wrong adapter type");
    D3D11Fake::FailCall("D3D11CreateDevice", E_FAIL);
    EXPECT_EQ(ErrorOf([&] { dx11->CreateDevice(dx11->GetAdapters()[0]); }),
              "Can't create DirectX 11 device BECAUSE Can't create device and context");
    ptr<Device> otherDevice = other->CreateDevice(other->GetAdapters()[0]);
    EXPECT_EQ(ErrorOf([&] { dx11->CreateContext(otherDevice); }),
              "Can't create DirectX 11 context BECAUSE Wrong device type");
}

TEST_F(SystemTest, AMissingEntryPointNamesFunctionAndDll)
{
    // The DLL is there but exports nothing. Listing adapters still works, since it does not need
    // this DLL, and the lookup of D3D11CreateDevice fails. Install restores the fake before the
    // check.
    Win32Shim::RegisterModule(u"d3d11.dll", {});
    ptr<Dx11System> dx11(new Dx11System());
    std::string error = ErrorOf([&] { dx11->CreateDevice(dx11->GetAdapters()[0]); });
    D3D11Fake::Install();
    EXPECT_EQ(error, "Can't create DirectX 11 device BECAUSE Can't initialize DLL function D3D11CreateDevice from "
                     "d3d11.dll BECAUSE Function was not found");
}

TEST_F(SystemTest, MonitorsAndModes)
{
    // A refresh rate of 60/0 has no value; the name and GetRefreshRate below give 0 rather than
    // divide by zero. The unspecified scanline order adds nothing to the name.
    D3D11Fake::Adapters()[0].outputs[0].modes.push_back(
        {800, 600, {60, 0}, DXGI_FORMAT_B5G6R5_UNORM, DXGI_MODE_SCANLINE_ORDER_UNSPECIFIED, DXGI_MODE_SCALING_CENTERED});
    D3D11Fake::Adapters().push_back({u"No outputs", {1, 0}, {}});
    ptr<Dx11System> dx11(new Dx11System());
    EXPECT_TRUE(dx11->GetAdapters()[1]->GetMonitors().empty());
    const auto& monitors = dx11->GetAdapters()[0]->GetMonitors();
    ASSERT_EQ(monitors.size(), 1u);
    EXPECT_EQ(monitors[0]->GetId(), "1A2B3C4D");
    EXPECT_EQ(monitors[0]->GetName(), "\\\\.\\DISPLAY1");
    const auto& modes = monitors[0]->GetModes();
    ASSERT_EQ(modes.size(), 3u);
    EXPECT_EQ(modes[0]->GetName(), "1920x1080, 32 bit, 60 Hz, progressive");
    EXPECT_EQ(modes[1]->GetName(), "1280x720, 32 bit, 59.94 Hz, progressive");
    EXPECT_EQ(modes[2]->GetName(), "800x600, 16 bit, 0 Hz, centered");
    EXPECT_EQ(modes[2]->GetRefreshRate(), 0.0f);
    // DXGI lists modes in two steps. This is the first, which passes no array and asks for the
    // count; the array is sized from the answer.
    EXPECT_EQ(D3D11Fake::CallsOf("IDXGIOutput::GetDisplayModeList")[0].detail, "Format=28 Flags=0 Count=0 Array=no");

    // 1300 x 700 is not in the list, so the nearest mode, 1280 x 720, is returned. When DXGI finds
    // no match the result is null, not an exception.
    ptr<MonitorMode> closest = monitors[0]->TryCreateMode(1300, 700);
    ASSERT_TRUE(closest);
    EXPECT_EQ(closest->GetWidth(), 1280);
    EXPECT_EQ(LastDetail("IDXGIOutput::FindClosestMatchingMode"), "1300x700 0/0 Format=28 Scanline=0 Scaling=0 Device=-");
    D3D11Fake::FailCall("IDXGIOutput::FindClosestMatchingMode", DXGI_ERROR_NOT_FOUND);
    EXPECT_FALSE(monitors[0]->TryCreateMode(1300, 700));
}

TEST_F(SystemTest, ModeNames)
{
    struct Case
    {
        DXGI_MODE_DESC mode;
        const char* name;
    };
    // The rate is numerator over denominator: 59940 / 1000 gives 59.94 and 599402 / 10000 gives
    // 59.9402. R16_FLOAT gets no bit depth in its name, and unspecified scaling is left out.
    const Case cases[] = {
        {{1920, 1080, {59940, 1000}, DXGI_FORMAT_R8G8B8A8_UNORM, DXGI_MODE_SCANLINE_ORDER_PROGRESSIVE,
          DXGI_MODE_SCALING_UNSPECIFIED},
         "1920x1080, 32 bit, 59.94 Hz, progressive"},
        {{640, 480, {599402, 10000}, DXGI_FORMAT_R16_FLOAT, DXGI_MODE_SCANLINE_ORDER_UPPER_FIELD_FIRST,
          DXGI_MODE_SCALING_STRETCHED},
         "640x480, 59.9402 Hz, interlaced upper-first, stretched"},
        {{320, 200, {75, 1}, DXGI_FORMAT_B5G6R5_UNORM, DXGI_MODE_SCANLINE_ORDER_LOWER_FIELD_FIRST,
          DXGI_MODE_SCALING_UNSPECIFIED},
         "320x200, 16 bit, 75 Hz, interlaced lower-first"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(ptr<DxgiMonitorMode>(new DxgiMonitorMode(test.mode))->GetName(), test.name);
}

TEST(DxgiMonitor, CentresTheWindowInTheRectangle)
{
    int32_t left = 0;
    int32_t top = 0;
    // Half the spare room goes on each side: (1920 - 1024) / 2 = 448 and (1080 - 650) / 2 = 215.
    DxgiMonitor::CenterIn({0, 0, 1920, 1080}, 1024, 650, left, top);
    EXPECT_EQ(left, 448);
    EXPECT_EQ(top, 215);
    // The rectangle is 1280 x 1024 and starts at (1920, -100). A window one pixel larger each way
    // lands on that corner, not to the left of it or above it.
    DxgiMonitor::CenterIn({1920, -100, 3200, 924}, 1281, 1025, left, top);
    EXPECT_EQ(left, 1920);
    EXPECT_EQ(top, -100);
}
} // namespace
} // namespace Corvane::Graphics
