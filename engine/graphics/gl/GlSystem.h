#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/System.h"
#include "engine/graphics/gl/GlCaps.h"

#include <vector>

namespace Corvane::Graphics
{
// The OpenGL backend: the machine's display devices as adapters, the device and its context.
class GlSystem : public System
{
public:
    // Devices made by this system use only the features the mask keeps.
    explicit GlSystem(const GlCapsMask& capsMask = {}) : capsMask(capsMask) {}

    const std::vector<ptr<Adapter>>& GetAdapters() override;
    // Raises "Can't create OpenGL device" around "Wrong adapter type" or the device's failure.
    ptr<Device> CreateDevice(const ptr<Adapter>& adapter) override;
    // Raises "Can't create OpenGL context" around "Wrong device type" or the context's failure.
    ptr<Context> CreateContext(const ptr<Device>& device) override;

private:
    GlCapsMask capsMask;
    std::vector<ptr<Adapter>> adapters;
    bool adaptersEnumerated = false;
};
} // namespace Corvane::Graphics
