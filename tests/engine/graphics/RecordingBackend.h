#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/VertexLayout.h"
#include "tests/support/graphics/RecordingContext.h"
#include "tests/support/graphics/RecordingDevice.h"
#include "tests/support/graphics/RecordingResources.h"
#include "tests/support/graphics/RecordingSystem.h"

#include <string>
#include <vector>

namespace Corvane::Graphics
{
// A recording system, device and context with what every draw needs: a frame buffer, an attribute
// binding and 4096 vertices of 48 bytes.
struct RecordingBackend
{
    RecordingBackend()
        : system(new RecordingSystem()), log(system->GetLog()), device(system->CreateDevice(system->GetAdapters()[0])),
          context(system->CreateContext(device).DynamicCast<RecordingContext>()),
          frameBuffer(device->CreateFrameBuffer()), binding(new RecordingAttributeBinding(device, log)),
          vertices(device->CreateDynamicVertexBuffer(196608, new VertexLayout(48)))
    {
    }

    // The device calls of one draw.
    std::vector<std::string> Draw(int32_t count = -1)
    {
        log->TakeCalls();
        context->Draw(count);
        return log->TakeCalls();
    }

    ptr<RecordingSystem> system;
    ptr<RecordingLog> log;
    ptr<Device> device;
    ptr<RecordingContext> context;
    ptr<FrameBuffer> frameBuffer;
    ptr<AttributeBinding> binding;
    ptr<VertexBuffer> vertices;
};
} // namespace Corvane::Graphics
