#pragma once

#include <cstdint>

namespace Corvane::Graphics
{
// What the driver reports: the version as major x 100 + minor and the extensions that stand in for it.
struct GlDriverFeatures
{
    int32_t version = 0;
    bool uniformBufferObject = false;
    bool samplerObjects = false;
    bool vertexAttribBinding = false;
    bool textureStorage = false;
    bool instancedArrays = false;
    bool drawInstanced = false;
    // Largest texture sides: 1D and 2D, 3D, and layers of an array.
    int32_t maxTextureSize = 0;
    int32_t max3DTextureSize = 0;
    int32_t maxArrayLayers = 0;
};

// Bits a device may use; a test clears some to run the fallback paths on a driver that has everything.
struct GlCapsMask
{
    uint32_t caps = ~0u;
    uint32_t instancingCaps = ~0u;
};

// GlDevice::Caps bits offered by the driver.
uint32_t DecideGlCaps(const GlDriverFeatures& features);
// Device::InstancingCaps bits offered by the driver.
uint32_t DecideGlInstancingCaps(const GlDriverFeatures& features);
// The features of the context current on this thread, read through GLEW.
GlDriverFeatures ReadGlDriverFeatures();
} // namespace Corvane::Graphics
