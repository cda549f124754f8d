/*
 * Renders two frames through the plain presentation onto a recording graphics system and compares
 * the recorded clears and presents with the expected sequence. The device and window come from the
 * same adapter, and the recorder stands in for a real screen.
 */
#include "app/PlainPresentation.h"

#include "engine/graphics/Device.h"
#include "engine/platform/Window.h"
#include "tests/support/graphics/RecordingSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using Corvane::ptr;

TEST(PlainPresentation, EachFrameClearsTheWindowToBlackAndPresentsIt)
{
    ptr<Corvane::Graphics::RecordingSystem> system(new Corvane::Graphics::RecordingSystem());
    ptr<Corvane::Graphics::Adapter> adapter = system->GetAdapters().front();
    ptr<Corvane::Graphics::Device> device = system->CreateDevice(adapter);
    ptr<Corvane::Platform::Window> window = adapter->CreateOptimizedWindow("Vermora", 100, 100, 1024, 650);
    Vermora::PlainPresentation presentation(*system, device, window);
    // The result is dropped on purpose: calls recorded during set-up must not be counted with the
    // frames.
    system->GetLog()->TakeCalls();

    presentation.Render();
    presentation.Render();
    std::vector<std::string> calls = system->GetLog()->TakeCalls();
    std::vector<std::string> drawn;
    // Other recorded calls may come in between; copy_if keeps the order, so a present ahead of its
    // clear would still show.
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(drawn),
                 [](const std::string& call) { return call == "Present" || call.starts_with("ClearColor"); });
    EXPECT_EQ(drawn, (std::vector<std::string>{"ClearColor 0 0 0 0 1", "Present", "ClearColor 0 0 0 0 1", "Present"}));
}
} // namespace
