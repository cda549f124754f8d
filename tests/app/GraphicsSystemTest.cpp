/*
 * Checks which graphics system the program picks and that the adapter and device come with it. The
 * first test passes in its own backends as three callbacks (is Direct3D 11 supported, make it,
 * make OpenGL), so that support and failure can be set case by case. It then compares the chosen
 * system, the number of Direct3D 11 attempts and the log with the case. The other two tests run
 * the built-in backends and tell the result by its class.
 */
#include "app/GraphicsSystem.h"

#include "common/Log.h"
#include "engine/base/Exception.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/dx11/Dx11System.h"
#include "engine/graphics/gl/GlSystem.h"
#include "tests/game/support/DataFolder.h"
#include "tests/support/graphics/RecordingSystem.h"

#include <D3D11Fake.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace
{
using Corvane::ptr;
using Corvane::Graphics::RecordingSystem;
using Corvane::Graphics::System;

std::string ReadLog()
{
    // The log is closed before it is read, so that everything written to it is in the file. This
    // ends logging for the case, and the next one opens a log again.
    Common::CloseLog();
    std::ifstream file("Log.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST(GraphicsSystem, Direct3D11IsTriedOnlyWhenSupportedAndNotForcedAndFallsBackToOpenGl)
{
    enum Dx11
    {
        Unsupported,
        Works,
        Fails
    };
    struct Case
    {
        bool forceOpenGl;
        Dx11 dx11;
        bool expectDx11;
        bool expectFailureLine;
    };
    // Forcing OpenGL wins over a working Direct3D 11, and with a failing one it also keeps the
    // failure line out of the log, since no attempt is made.
    const Case cases[] = {
        {false, Works, true, false}, {true, Works, false, false}, {false, Unsupported, false, false},
        {false, Fails, false, true}, {true, Fails, false, false},
    };
    for (const Case& test : cases)
    {
        Vermora::Testing::DataFolder folder;
        ASSERT_TRUE(Common::OpenLog("Log.txt"));
        // Both systems are of the same recording class, so the checks below tell them apart by
        // identity, not by type.
        ptr<System> dx11System = new RecordingSystem();
        ptr<System> openGlSystem = new RecordingSystem();
        int dx11Attempts = 0;
        Vermora::GraphicsBackends backends{[&] { return test.dx11 != Unsupported; },
                                           [&]() -> ptr<System>
                                           {
                                               ++dx11Attempts;
                                               // The exception is thrown as a pointer, so only a
                                               // handler that catches a pointer stops it; one that
                                               // takes a reference would let it pass and there
                                               // would be no fallback.
                                               if (test.dx11 == Fails)
                                                   throw new Corvane::Exception("Can't create DXGI factory");
                                               return dx11System;
                                           },
                                           [&] { return openGlSystem; }};
        Vermora::GraphicsObjects made = Vermora::CreateGraphicsSystem(test.forceOpenGl, backends);
        EXPECT_EQ(made.system, test.expectDx11 ? dx11System : openGlSystem);
        ASSERT_NE(made.adapter, nullptr);
        ASSERT_NE(made.device, nullptr);
        EXPECT_EQ(made.device->GetSystem(), made.system);
        // A failed attempt counts as well: not forced and Fails gives 1 attempt, while forced or
        // Unsupported gives 0.
        EXPECT_EQ(dx11Attempts, !test.forceOpenGl && test.dx11 != Unsupported ? 1 : 0);
        EXPECT_EQ(ReadLog().find("Failed to initialize DirectX 11") != std::string::npos, test.expectFailureLine);
    }
}

// The program's own backends: OpenGL without the Direct3D 11 libraries (the DLL cache keeps a failed load,
// so each case runs in a process of its own), Direct3D 11 with the recording stand-in registered.
TEST(GraphicsSystem, WithoutTheDirect3D11LibrariesTheProgramTakesOpenGl)
{
    Vermora::GraphicsObjects made = Vermora::CreateGraphicsSystem(false, Vermora::BuiltInGraphicsBackends());
    EXPECT_NE(made.system.DynamicCast<Corvane::Graphics::GlSystem>(), nullptr);
    EXPECT_NE(made.device, nullptr);
}

TEST(GraphicsSystem, WithTheDirect3D11LibrariesTheProgramTakesThemUnlessOpenGlIsForced)
{
    D3D11Fake::Install();
    Vermora::GraphicsBackends backends = Vermora::BuiltInGraphicsBackends();
    Vermora::GraphicsObjects made = Vermora::CreateGraphicsSystem(false, backends);
    EXPECT_NE(made.system.DynamicCast<Corvane::Graphics::Dx11System>(), nullptr);
    EXPECT_NE(made.device, nullptr);
    // The same backends serve both calls, so the flag alone makes the difference here.
    EXPECT_NE(Vermora::CreateGraphicsSystem(true, backends).system.DynamicCast<Corvane::Graphics::GlSystem>(), nullptr);
}
} // namespace
